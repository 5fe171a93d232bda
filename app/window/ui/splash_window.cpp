#include "window/ui/splash_window.h"

#include "program/program.h"
#include "reference/maker_info.h"
#include "services/platform.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QSvgWidget>
#include <QTimer>

namespace korvel {

namespace {

// Places and sizes are given in twips; the splash keeps 15 twips a pixel.
constexpr int px(int twips) {
    return twips / 15;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QString& family,
              double points, int leftTwips, int topTwips) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    // Where the named face is missing, a metric twin or the desktop's own sans
    // serif stands in, rather than whatever the font configuration aliases to it.
    QFont f;
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(true);
    l->setFont(f);
    l->move(px(leftTwips), px(topTwips));
    l->adjustSize();
    return l;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    // A fixed border without a title bar, kept out of the taskbar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setModal(true);
    setCursor(Qt::ArrowCursor);
    // No caption shows, but the window manager and screen readers need a name.
    setWindowTitle(ProgramTitle);
    setAccessibleName(ProgramTitle);
    setAccessibleDescription(QStringLiteral("Click to unload"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(px(7140), px(3180));

    QPalette pal = palette();
    // White, as the logo's frame expects.
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Panel);
    border->setFrameShadow(QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(rect());

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(px(150), px(60), px(6825), px(2955));

    auto* logo = new QSvgWidget(QStringLiteral(":/korvel/korvel_logo.svg"), frame);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(px(120), px(240), px(2160), px(2160));

    label(frame, "lblCompanyProduct", QStringLiteral("Brellow presents:"), QStringLiteral("Arial"),
          18, 2640, 240);
    label(frame, "lblProductName", QString(), QStringLiteral("Arial"), 32.25, 2640, 720);
    QLabel* platform = label(frame, "lblPlatform", QStringLiteral("For Microsoft Windows"),
                             QStringLiteral("Arial"), 15.75, 2640, 1440);
    platform->setAlignment(Qt::AlignRight);
    QLabel* version =
        label(frame, "lblVersion", QString(), QStringLiteral("Arial"), 12, 3960, 1920);
    version->setAlignment(Qt::AlignCenter);

    notice_ = label(frame, "Label1", QStringLiteral("Click to unload"),
                    QStringLiteral("MS Sans Serif"), 9.75, 3840, 2280);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setFixedSize(px(2655), px(255) + 2);

    QLabel* notice1 =
        label(frame, "lblNotice1", maker::SplashNotice1, QStringLiteral("Arial"), 8.25, 120, 2400);
    QLabel* notice2 =
        label(frame, "lblNotice2", maker::SplashNotice2, QStringLiteral("Arial"), 8.25, 120, 2640);
    for (QLabel* n : {notice1, notice2}) {
        QFont f = n->font();
        f.setBold(false);
        n->setFont(f);
        n->adjustSize();
    }

    // Clicks on the logo and the labels close the splash as clicks on the window do.
    for (QWidget* w : frame->findChildren<QWidget*>())
        w->installEventFilter(this);
    frame->installEventFilter(this);

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setObjectName(QStringLiteral("Timer1"));
    blinkTimer_->setInterval(500);
    connect(blinkTimer_, &QTimer::timeout, this, &SplashWindow::blink);

    load();

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::load() {
    auto* version = findChild<QLabel*>(QStringLiteral("lblVersion"));
    version->setText(ProgramVersionText);
    version->adjustSize();
    auto* name = findChild<QLabel*>(QStringLiteral("lblProductName"));
    name->setText(ProgramTitle);
    name->adjustSize();
    QPalette pal = notice_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    notice_->setPalette(pal);
    blinkTimer_->start();
}

void SplashWindow::blink() {
    QPalette pal = notice_->palette();
    const bool black = pal.color(QPalette::WindowText) == QColor(Qt::black);
    pal.setColor(QPalette::WindowText, black ? QColor(Qt::red) : QColor(Qt::black));
    notice_->setPalette(pal);
}

void SplashWindow::unload() {
    clicked_ = true;
    blinkTimer_->stop();
    accept();
    // A click handled while the window was still being shown comes before the
    // modal loop runs; ending it once more from the loop closes it all the same.
    QTimer::singleShot(0, this, &QDialog::accept);
}

// A keyboard user starts the program too: Enter, Space or Esc.
void SplashWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        event->accept();
        unload();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void SplashWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A splash window is not always given the focus; it asks, so the keys reach it.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    unload();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        unload();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SplashWindow::reject() {}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // Only a click or a key unloads the splash; Alt+F4 and the like do nothing.
    if (clicked_)
        event->accept();
    else
        event->ignore();
}

} // namespace korvel
