/*
 * Shows the About window: three pages under clickable headers, two links, a notice and two
 * buttons. The constructor builds the controls, fixes the size and then runs Form_Load, which
 * fills in the title and version and stores the link targets on the program's shared dialogs
 * object. Label1_Click is the one place that switches pages. Mouse moves over tracked children are
 * caught by eventFilter, which sends each to a handler that turns text red or back to its resting
 * colour. OK, Esc and the caption button all lead to closeEvent, which asks for the main window.
 */
#include "reference/frm_about.h"

#include "reference/maker_info.h"
#include "reference/reference_texts.h"
#include "reference/reference_widgets.h"
#include "services/platform.h"
#include "services/qt/cdlgex.h"
#include "services/qt/pane_text.h"
#include "services/qt/stay_restored.h"
#include "services/qt/twips.h"
#include "window/program.h"
#include "window/ui/splash_window.h"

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
#include <cmath>

namespace korvel {

namespace {

// The client area that holds every control of the design.
constexpr int ClientWidth = 9300; // twips
// The furthest control, the System Info button, ends at 7560 + 1725 = 9285 across and 5160 + 345 =
// 5505 down, just inside. At 15 twips per pixel the area is 620 by 370 pixels.
constexpr int ClientHeight = 5550;

QFont designFont(double points, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    // The fractional setter matters: sizes such as 8.25 and 9.75 would be cut to whole points by
    // setPointSize.
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Read from the application palette at each call, so a link going back to its resting colour
// follows the current theme.
QColor buttonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}

} // namespace

frmAbout::frmAbout(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      program_(program) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the window, so it must be created with new and not used by its owner
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(QIcon(QStringLiteral(":/korvel/korvel_icon.svg")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a button is held, and hovering would change
    // nothing.
    setMouseTracking(true);

    buildControls();
    setFixedSize(px(ClientWidth), px(ClientHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Comes after buildControls because it writes into lblTitle and lblVersion.
    Form_Load();
}

frmAbout::~frmAbout() = default;

// One ratio, the horizontal one, serves widths and heights alike, so the design keeps its
// proportions.
int frmAbout::px(int twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel(this).x));
}

void frmAbout::buildControls() {
    const auto place = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };
    // Tracking is set for each widget separately, so a child that should react to hovering needs
    // it in addition to the window. The filter then brings its moves to eventFilter.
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
        frm[static_cast<std::size_t>(i)] = page;
    }

    static const std::array<const char*, 3> headers{"О программе", "Основные функции",
                                                    "Клавиши быстрого доступа"};
    // Left edge and width of each header, in twips. Between neighbours lies a strip of 105 (2295
    // to 2400, 5175 to 5280) where the bare window receives the moves and turns the headers black
    // again.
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
        connect(header, &ClickLabel::clicked, this, [this, i] { Label1_Click(i); });
        Label1[k] = header;
    }

    // Page 0: the logo, the title and version, the links and the description.
    QFrame* page0 = frm[0];
    Frame1 = new QFrame(page0);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    place(Frame1, 120, 120, 1575, 1695);
    auto* logo = new QSvgWidget(QStringLiteral(":/korvel/korvel_logo.svg"), Frame1);
    logo->setObjectName(QStringLiteral("Image1"));
    place(logo, 30, 120, 1500, 1530);
    Image1 = logo;

    lblTitle = new QLabel(page0);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(designFont(13.5, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    place(lblTitle, 2520, 360, 2445, 360);

    lblVersion = new QLabel(page0);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(designFont(13.5, true));
    lblVersion->setAlignment(Qt::AlignCenter);
    place(lblVersion, 6120, 360, 2445, 345);

    // The font has to be set before adjustSize(), which measures the text with it. The width
    // passed in is therefore only provisional, and hovering and clicking react on the text rather
    // than on the whole designed box.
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
    Label3 = link("Label3", maker::WebAddress, 1920, 3675);
    Label4 = link("Label4", maker::Mail, 5880, 3135);
    connect(Label3, &ClickLabel::clicked, this, &frmAbout::Label3_Click);
    connect(Label4, &ClickLabel::clicked, this, &frmAbout::Label4_Click);

    Label2 = new QLabel(aboutDescriptionText(), page0);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(designFont(12, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    QPalette black = Label2->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(black);
    place(Label2, 120, 1920, 9045, 2520);
    track(Label2);

    // Pages 1 and 2: the two read-only lists.
    const auto list = [&](int page, const char* name, const QString& text, int height) {
        auto* t = new QPlainTextEdit(frm[static_cast<std::size_t>(page)]);
        t->setObjectName(QLatin1String(name));
        // A screen reader names each list after its page header.
        t->setAccessibleName(Label1[static_cast<std::size_t>(page)]->text());
        t->setReadOnly(true);
        // Only a vertical scroll bar: long lines wrap.
        t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setFont(designFont(9.75, false));
        setPaneText(t, text);
        place(t, 120, 240, 9015, height);
        return t;
    };
    Text1 = list(1, "Text1", aboutFunctionsText(), 4335);
    Text2 = list(2, "Text2", aboutShortcutsText(), 4320);

    lblDisclaimer = new QLabel(maker::AboutDisclaimer, this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setFont(designFont(8.25, true));
    lblDisclaimer->setAlignment(Qt::AlignCenter);
    lblDisclaimer->setWordWrap(true);
    place(lblDisclaimer, 0, 5040, 6135, 435);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    place(cmdOK, 6240, 5160, 1260, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    place(cmdSysInfo, 7560, 5160, 1725, 345);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Child widgets would otherwise all appear with the window, so this first call leaves only
    // page 0 visible. It needs all pages and headers in place.
    Label1_Click(0);
    // Tab: the headers, what the page in front holds, then the buttons.
    const QList<QWidget*> tabOrder{Label1[0], Label1[1], Label1[2], Label3,    Label4,
                                   Text1,     Text2,     cmdOK,     cmdSysInfo};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Enter presses OK unless another button has the focus.
    cmdOK->setFocus();
}

// The link handlers pass on nothing but this window, so the targets must already be on the dialogs
// object when a link is clicked. That object is shared by the whole program, so the values stay
// there after this window has gone.
void frmAbout::Form_Load() {
    CdlgEx& d = program_.dialogs();
    d.MsgBeep(64);
    d.Url = maker::WebPage;
    d.Mail = maker::Mail;
    setWindowTitle(QStringLiteral("About ") + ProgramTitle);
    lblVersion->setText(ProgramVersionText);
    lblTitle->setText(ProgramTitle);
}

// The index must be 0 to 2, as it is used on the arrays unchecked. Exactly one page is visible and
// one header selected afterwards, and choosing the current page again is harmless.
void frmAbout::Label1_Click(int index) {
    currentPage_ = index;
    // The pages behind are hidden, not only covered, so Tab never goes into them.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        frm[k]->setVisible(i == index);
        Label1[k]->setSelected(i == index);
    }
    frm[static_cast<std::size_t>(index)]->raise();
}

void frmAbout::Label3_Click() {
    program_.dialogs().ShowUrl(this);
}

void frmAbout::Label4_Click() {
    program_.dialogs().ShowMail(this);
}

void frmAbout::cmdOK_Click() {
    close();
}

// QDialog calls this for Esc. Going through close() gives Esc the same ending as OK: closeEvent
// runs, the main window is asked for, and this window is deleted.
void frmAbout::reject() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

// A missing shell, a refusal and any exception all count as not started, and the user sees the
// same message for each. Nothing is thrown to the button's handler for a failed start.
void frmAbout::StartSysInfo() {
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

// Only this header changes. It stays red until the pointer moves over a page or the bare window.
void frmAbout::Label1_MouseMove(int index) {
    Label1[static_cast<std::size_t>(index)]->setTextColor(Qt::red);
}

// Leaves the links alone: they lie inside page 0, so the page's own handler resets them.
void frmAbout::Form_MouseMove() {
    for (ClickLabel* header : Label1)
        header->setTextColor(Qt::black);
}

void frmAbout::frm_MouseMove() {
    Form_MouseMove();
    linksToButtonText();
}

// The description sits just below the links, so a pointer leaving them downwards may reach it
// next. The headers are not touched here.
void frmAbout::Label2_MouseMove() {
    linksToButtonText();
}

void frmAbout::Label3_MouseMove() {
    Label3->setTextColor(Qt::red);
}

void frmAbout::Label4_MouseMove() {
    Label4->setTextColor(Qt::red);
}

void frmAbout::linksToButtonText() {
    Label3->setTextColor(buttonText());
    Label4->setTextColor(buttonText());
}

// Receives moves over the bare window, such as the strips between the headers.
void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    // Each part answers for itself; the window behind it does not hear the move too.
    for (int i = 0; i < 3; ++i) {
        // Returning true matters most here: a move the header left unhandled would travel up to
        // the window, whose handler would at once turn the header black again.
        if (watched == Label1[static_cast<std::size_t>(i)]) {
            Label1_MouseMove(i);
            return true;
        }
        if (watched == frm[static_cast<std::size_t>(i)]) {
            frm_MouseMove();
            return true;
        }
    }
    if (watched == Label2)
        Label2_MouseMove();
    else if (watched == Label3)
        Label3_MouseMove();
    else if (watched == Label4)
        Label4_MouseMove();
    else
        return QDialog::eventFilter(watched, event);
    return true;
}

// No minimize button and no taskbar button: a window manager that minimizes it
// anyway would leave nothing to click while the main window is hidden.
void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    restoreIfMinimized(this, event);
}

void frmAbout::closeEvent(QCloseEvent* event) {
    // Not QDialog's: that one would only reject, and reject closes.
    event->accept();
    // Runs on every accepted close, whichever way it was started, but only if showMainWindow is
    // set. This window still exists at that point, as its deletion follows the close event.
    if (program_.showMainWindow)
        program_.showMainWindow();
}

} // namespace korvel
