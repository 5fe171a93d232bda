/*
 * Builds a fixed-size About dialog whose mail line acts as a link. The mouse position decides its
 * colour: moves over the label turn it blue, moves over the frame or the dialog turn it black.
 * Both widgets send their events through eventFilter, and the dialog's own moves come to
 * mouseMoveEvent. A left click hands a mailto URL to the opener given at construction, so the
 * dialog does not open it itself.
 */
#include "pennic_about.h"

#include "pennic.h"
#include "pennic_about_texts.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QUrl>

namespace korvel {

PennicAbout::PennicAbout(UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(pennic_about::Caption);
    setFixedSize(620, 360);
    // Without tracking, moves arrive only while a button is held, and the link would stay blue
    // after the pointer left it.
    setMouseTracking(true);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(Pennic::defaultIcon().pixmap(32, 32));
    image1->setGeometry(12, 14, 32, 32);

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(56, 6, 552, 70);
    frame1_->setMouseTracking(true);
    frame1_->installEventFilter(this);

    // Two copies of the author line, one a pixel off in grey: a raised look.
    for (int i = 0; i < 2; ++i) {
        auto* label2 = new QLabel(pennic_about::AuthorLine, frame1_);
        label2->setObjectName(QStringLiteral("Label2_%1").arg(i));
        // The grey copy sits at (11, 13) and the black one at (10, 12); created second, the black
        // one is drawn on top.
        label2->setGeometry(11 - i, 13 - i, 370, 20);
        QPalette palette = label2->palette();
        palette.setColor(QPalette::WindowText, i == 0 ? QColor(Qt::gray) : QColor(Qt::black));
        label2->setPalette(palette);
    }

    lblMail_ = new QLabel(pennic_about::AuthorMail, frame1_);
    lblMail_->setObjectName(QStringLiteral("LblMail"));
    lblMail_->setGeometry(10, 40, 370, 20);
    lblMail_->setCursor(Qt::PointingHandCursor);
    lblMail_->setMouseTracking(true);
    lblMail_->installEventFilter(this);
    setMailColor(Qt::black);

    auto* text1 = new QPlainTextEdit(pennic_about::SampleHandler, this);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setReadOnly(true);
    text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text1->setGeometry(12, 86, 596, 262);
}

void PennicAbout::setMailColor(const QColor& color) {
    QPalette palette = lblMail_->palette();
    palette.setColor(QPalette::WindowText, color);
    lblMail_->setPalette(palette);
}

bool PennicAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblMail_) {
        if (event->type() == QEvent::Enter) {
            setMailColor(Qt::blue);
        } else if (event->type() == QEvent::MouseMove) {
            // Taken here, or the frame beneath would turn the link black again.
            setMailColor(Qt::blue);
            return true;
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // An empty opener is allowed: the click is then taken without effect.
            if (openUrl_)
                openUrl_(QUrl(QStringLiteral("mailto:") + pennic_about::AuthorMail));
            return true;
        }
    } else if (watched == frame1_ && event->type() == QEvent::MouseMove) {
        setMailColor(Qt::black);
    }
    // Enter also ends up here, so the label still gets it after the colour change.
    return QDialog::eventFilter(watched, event);
}

void PennicAbout::mouseMoveEvent(QMouseEvent* event) {
    setMailColor(Qt::black);
    QDialog::mouseMoveEvent(event);
}

} // namespace korvel
