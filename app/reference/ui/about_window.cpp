#include "reference/ui/about_window.h"

#include "program/program.h"
#include "reference/maker_info.h"
#include "reference/reference_texts.h"
#include "services/cdlgex.h"
#include "services/platform.h"
#include "services/qt/click_label.h"
#include "services/qt/colors.h"
#include "services/qt/guarded_slot.h"
#include "services/qt/pane_text.h"
#include "services/qt/stay_restored.h"
#include "services/qt/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// The client area that holds every control of the window.
constexpr int ClientWidth = 9300; // twips
// The rightmost button ends at 7560 + 1725 = 9285 and the lower edge of both buttons is at 5160 +
// 345 = 5505, so they just fit. The window can't be resized, so anything placed further out would
// be cut off.
constexpr int ClientHeight = 5550;

// The size is set as a fraction because the design uses values such as 8.25 and 13.5, which the
// integer setter can't hold.
QFont designFont(double points, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The window keeps its white whatever the desktop's palette.
const QColor WindowBack(Qt::white);

// The links rest in the desktop's button-text colour, unless a dark palette's
// would vanish on the window's white.
QColor buttonText() {
    return readableOn(QApplication::palette().color(QPalette::ButtonText), WindowBack);
}

} // namespace

AboutWindow::AboutWindow(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      program_(program) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(QIcon(QStringLiteral(":/korvel/korvel_icon.svg")));
    QPalette pal = palette();
    fixWindowColours(pal, WindowBack, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);

    buildControls();
    setFixedSize(px(ClientWidth), px(ClientHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    load();
}

AboutWindow::~AboutWindow() = default;

int AboutWindow::px(int twips) const {
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel and the width of 9300 comes to
    // 620. The horizontal ratio serves for tops and heights too.
    return twipsPerPixel(this).pixelsX(twips);
}

void AboutWindow::buildControls() {
    // Whatever escapes a command of the window goes to error.txt under its name.
    const auto guarded = [this](const char* procedure, auto command) {
        return guardedSlot([this]() -> CdlgEx& { return program_.dialogs(); },
                           QString::fromLatin1(procedure), std::move(command));
    };
    const auto place = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };
    const auto track = [this](QWidget* w) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    };

    // Pages first, so the headers, notice and buttons of the window stay above them.
    for (int i = 0; i < 3; ++i) {
        auto* page = new QFrame(this);
        page->setObjectName(QStringLiteral("frm_%1").arg(i));
        page->setAutoFillBackground(true);
        place(page, 0, 360, 9255, 4695);
        track(page);
        pages_[static_cast<std::size_t>(i)] = page;
    }

    static const std::array<const char*, 3> headers{"О программе", "Основные функции",
                                                    "Клавиши быстрого доступа"};
    static const std::array<std::array<int, 2>, 3> headerPlaces{
        {{0, 2295}, {2400, 2775}, {5280, 3975}}};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* header = new ClickLabel(QString::fromUtf8(headers[k]), this, QAccessible::PageTab);
        header->setFocusPolicy(Qt::TabFocus);
        header->setObjectName(QStringLiteral("Label1_%1").arg(i));
        header->setFont(designFont(12, true));
        header->setAlignment(Qt::AlignCenter);
        header->setTextColor(Qt::black);
        place(header, headerPlaces[k][0], 0, headerPlaces[k][1], 375);
        track(header);
        connect(header, &ClickLabel::clicked, this,
                guarded("frmabout_label1_click", [this, i] { showPage(i); }));
        headers_[k] = header;
    }

    // Page 0: the logo, the title and version, the links and the description.
    QFrame* page0 = pages_[0];
    auto* logoFrame = new QFrame(page0);
    logoFrame->setObjectName(QStringLiteral("Frame1"));
    logoFrame->setFrameShape(QFrame::Box);
    place(logoFrame, 120, 120, 1575, 1695);
    auto* logo = new QSvgWidget(QStringLiteral(":/korvel/korvel_logo.svg"), logoFrame);
    logo->setObjectName(QStringLiteral("Image1"));
    place(logo, 30, 120, 1500, 1530);

    title_ = new QLabel(page0);
    title_->setObjectName(QStringLiteral("lblTitle"));
    title_->setFont(designFont(13.5, true));
    title_->setAlignment(Qt::AlignCenter);
    place(title_, 2520, 360, 2445, 360);

    version_ = new QLabel(page0);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setFont(designFont(13.5, true));
    version_->setAlignment(Qt::AlignCenter);
    place(version_, 6120, 360, 2445, 345);

    const auto link = [&](const char* name, const QString& text, int left, int width) {
        auto* l = new ClickLabel(text, page0, QAccessible::Link);
        l->setFocusPolicy(Qt::TabFocus);
        l->setObjectName(QLatin1String(name));
        l->setFont(designFont(13.5, true));
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        l->setTextColor(buttonText());
        place(l, left, 1080, width, 360);
        // Sized to its text, from its left edge as designed.
        l->adjustSize();
        track(l);
        return l;
    };
    webLink_ = link("Label3", maker::WebAddress, 1920, 3675);
    mailLink_ = link("Label4", maker::Mail, 5880, 3135);
    connect(webLink_, &ClickLabel::clicked, this,
            guarded("frmabout_label3_click", [this] { openWebPage(); }));
    connect(mailLink_, &ClickLabel::clicked, this,
            guarded("frmabout_label4_click", [this] { writeMail(); }));

    description_ = new QLabel(aboutDescriptionText(), page0);
    description_->setObjectName(QStringLiteral("Label2"));
    description_->setFont(designFont(12, true));
    description_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    description_->setWordWrap(true);
    QPalette black = description_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    description_->setPalette(black);
    place(description_, 120, 1920, 9045, 2520);
    fitDescription();
    track(description_);

    // Pages 1 and 2: the two read-only lists.
    const auto list = [&](int page, const char* name, const QString& text, int height) {
        auto* t = new QPlainTextEdit(pages_[static_cast<std::size_t>(page)]);
        t->setObjectName(QLatin1String(name));
        // A screen reader names each list after its page header.
        t->setAccessibleName(headers_[static_cast<std::size_t>(page)]->text());
        t->setReadOnly(true);
        // Only a vertical scroll bar: long lines wrap.
        t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setFont(designFont(9.75, false));
        setPaneText(t, text);
        place(t, 120, 240, 9015, height);
        return t;
    };
    QPlainTextEdit* functions = list(1, "Text1", aboutFunctionsText(), 4335);
    QPlainTextEdit* shortcuts = list(2, "Text2", aboutShortcutsText(), 4320);

    auto* disclaimer = new QLabel(maker::AboutDisclaimer, this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setFont(designFont(8.25, true));
    disclaimer->setAlignment(Qt::AlignCenter);
    disclaimer->setWordWrap(true);
    place(disclaimer, 0, 5040, 6135, 435);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    place(okButton_, 6240, 5160, 1260, 345);
    connect(okButton_, &QPushButton::clicked, this,
            guarded("frmabout_cmdok_click", [this] { close(); }));

    auto* sysInfoButton = new QPushButton(QStringLiteral("&System Info..."), this);
    sysInfoButton->setObjectName(QStringLiteral("cmdSysInfo"));
    place(sysInfoButton, 7560, 5160, 1725, 345);
    connect(sysInfoButton, &QPushButton::clicked, this,
            guarded("frmabout_cmdsysinfo_click", [this] { startSystemInformation(); }));

    showPage(0);
    // Tab: the headers, what the page in front holds, then the buttons.
    const QList<QWidget*> tabOrder{headers_[0], headers_[1], headers_[2], webLink_,     mailLink_,
                                   functions,   shortcuts,   okButton_,   sysInfoButton};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Enter presses OK unless another button has the focus.
    okButton_->setFocus();
}

void AboutWindow::load() {
    CdlgEx& d = program_.dialogs();
    d.MsgBeep(64);
    // The link handlers pass only the window, so both addresses are put here before a link can be
    // clicked. They belong to the program's dialogs object, not to this window.
    d.Url = maker::WebPage;
    d.Mail = maker::Mail;
    setWindowTitle(QStringLiteral("About ") + ProgramTitle);
    version_->setText(ProgramVersionText);
    title_->setText(ProgramTitle);
}

// The index must be 0 to 2, as it is used on the arrays unchecked. With 1, pages 0 and 2 are
// hidden and only the middle header is marked selected.
void AboutWindow::showPage(int index) {
    currentPage_ = index;
    // The pages behind are hidden, not only covered, so Tab never goes into them.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        pages_[k]->setVisible(i == index);
        headers_[k]->setSelected(i == index);
    }
    pages_[static_cast<std::size_t>(index)]->raise();
}

void AboutWindow::openWebPage() {
    program_.dialogs().ShowUrl(this);
}

void AboutWindow::writeMail() {
    program_.dialogs().ShowMail(this);
}

// Esc arrives here. Going through close() makes closeEvent run; otherwise the main window might
// stay hidden.
void AboutWindow::reject() {
    close();
}

void AboutWindow::startSystemInformation() {
    // A missing shell, a refusal and an exception all end in the same message. The exception is
    // caught here so that the user gets that message and it does not escape to the guard around
    // the click. The shell may be null, but prompts is used untested and must be set.
    bool started = false;
    try {
        Shell* shell = program_.platform.shell;
        started = shell && shell->startSystemInformation();
    } catch (...) {
        started = false;
    }
    if (!started)
        program_.platform.prompts->messageBox(
            QStringLiteral("System Information Is Unavailable At This Time"), MsgButtons::Ok);
}

void AboutWindow::lightHeader(int index) {
    // Lights one header without dimming the rest. A strip of 105 twips lies between neighbours
    // (the first ends at 2295, the next starts at 2400), and a move seen there reaches the bare
    // window, which dims them all.
    headers_[static_cast<std::size_t>(index)]->setTextColor(Qt::red);
}

void AboutWindow::dimHeaders() {
    for (ClickLabel* header : headers_)
        header->setTextColor(Qt::black);
}

void AboutWindow::dimLinks() {
    webLink_->setTextColor(buttonText());
    mailLink_->setTextColor(buttonText());
}

void AboutWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only the headers are reset: the links lie on a page, and the page's own branch in
    // eventFilter dims them.
    dimHeaders();
    QDialog::mouseMoveEvent(event);
}

// The description is sized to its text as the desktop's fonts lay it out: the
// designed height was measured for one face, and a wider stand-in needs more
// lines. Where even the rest of the page is not enough, the font steps down.
void AboutWindow::fitDescription() {
    if (fitting_)
        return;
    fitting_ = true;
    const int room = pages_[0]->height() - description_->y();
    const int width = description_->width();
    QFont font = description_->font();
    int needed = description_->heightForWidth(width);
    while (needed > room && font.pointSizeF() > 8) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        description_->setFont(font);
        needed = description_->heightForWidth(width);
    }
    description_->resize(width, std::max(px(2520), std::min(needed, room)));
    fitting_ = false;
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == description_ && event->type() == QEvent::FontChange)
        fitDescription();
    if (event->type() != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    // Each part answers for itself; the window behind it does not hear the move too.
    for (int i = 0; i < 3; ++i) {
        if (watched == headers_[static_cast<std::size_t>(i)]) {
            lightHeader(i);
            return true;
        }
        if (watched == pages_[static_cast<std::size_t>(i)]) {
            dimHeaders();
            dimLinks();
            return true;
        }
    }
    if (watched == description_)
        dimLinks();
    else if (watched == webLink_ || watched == mailLink_)
        static_cast<ClickLabel*>(watched)->setTextColor(Qt::red);
    else
        return QDialog::eventFilter(watched, event);
    return true;
}

// No minimize button and no taskbar button: a window manager that minimizes it
// anyway would leave nothing to click while the main window is hidden.
void AboutWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    restoreIfMinimized(this, event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // Not QDialog's: that one would only reject, and reject closes.
    event->accept();
    // Accepting the event lets Qt hide the window and then delete it because of WA_DeleteOnClose.
    // The deletion comes after this handler, so program_ is still valid here.
    program_.router().showMainWindow();
}

} // namespace korvel
