#include "window/ui/main_window.h"

#include "calc/evaluation.h"
#include "document/clock_face.h"
#include "document/document_file.h"
#include "engine/engine.h"
#include "services/qt/cdlgex.h"
#include "services/qt/twips.h"
#include "text/date_text.h"
#include "window/ui/main_window_adapters.h"
#include "services/qt/guarded_slot.h"
#include "window/ui/menu_shortcut_filter.h"
#include "services/qt/pane_text.h"
#include "window/ui/settings_dialog_launcher.h"
#include "window/window_geometry.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace korvel {

namespace {

QPlainTextEdit* pane(QWidget* frame, const char* name) {
    auto* p = new QPlainTextEdit(frame);
    p->setObjectName(QLatin1String(name));
    p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    p->setTabChangesFocus(false);
    wrapLongLinesAnywhere(p);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(p);
    return p;
}

// What the window manager draws around a window's client area, as Qt knows it:
// nothing before the window is first mapped, and nothing without a window manager.
QMargins qtFrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

} // namespace

Form1::Form1(Program& program, QWidget* parent, std::unique_ptr<TrayBackend> trayArea,
             std::unique_ptr<PennicPrompts> trayPrompts)
    : QMainWindow(parent), program_(program) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Калькулятор"));

    engine_ = std::make_unique<engine::Engine>(QRandomGenerator::system()->generate());
    evaluator_ = std::make_unique<Evaluator>(*engine_, program_.folder, program_.regional);
    documentCommands_ = std::make_unique<DocumentCommands>(*this, program_.platform,
                                                           program_.regional, program_.folder);
    resultsSink_ = std::make_unique<ResultsPane>(*this);
    busy_ = std::make_unique<Busy>(*this);

    buildControls();
    menu = buildForm1Menu(this);
    connectMenu();
    buildTray(std::move(trayArea), std::move(trayPrompts));

    // The menu keeps its keys while either pane has the focus.
    auto* filter = new MenuShortcutFilter([this] { return menu.shortcutActions(); }, this);
    Text1->installEventFilter(filter);
    Text2->installEventFilter(filter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this,
            guarded(QStringLiteral("form1.Timer1_timer"), [this] { Timer1_Timer(); }));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this,
            guarded(QStringLiteral("Timer2_Timer"), [this] { Timer2_Timer(); }));
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this,
            guarded(QStringLiteral("Timer3_Timer"), [this] { documentCommands_->timer3_tick(); }));

    // Design size, centred on the screen; the settings application sizes it.
    setOuterSize(QSize(pixelsX(Form1DesignWidth), pixelsY(Form1DesignHeight)));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    Form_Load();

    Timer1->start();
    Timer2->start();
    Timer3->start();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("Form1Body"));
    setCentralWidget(body_);
    body_->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("SAVING..."), body_);
    Label1->setObjectName(QStringLiteral("Label1"));
    {
        QFont f = Label1->font();
        f.setPointSize(24);
        f.setBold(true);
        Label1->setFont(f);
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label1->setPalette(pal);
        Label1->setAttribute(Qt::WA_TranslucentBackground);
        Label1->adjustSize();
        Label1->move(pixelsX(1320), pixelsY(240));
        // Out of sight behind the frames is not enough: a screen reader would report it.
        Label1->hide();
    }

    Frame2 = frame(body_, "Frame2", QStringLiteral("Окно результатов вычислений"));
    Text2 = pane(Frame2, "Text2");
    Text2->setAccessibleName(Frame2->title());
    Text3 = new QLabel(Frame2);
    Text3->setObjectName(QStringLiteral("Text3"));
    {
        Text3->setAlignment(Qt::AlignCenter);
        Text3->setAutoFillBackground(true);
        QPalette pal = Text3->palette();
        pal.setColor(QPalette::Window, Qt::yellow);
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::Highlight));
        Text3->setPalette(pal);
        QFont f = Text3->font();
        f.setPointSize(24);
        f.setBold(true);
        Text3->setFont(f);
        Text3->setFrameShape(QFrame::Box);
        Text3->setGeometry(pixelsX(480), pixelsY(840), pixelsX(3855), pixelsY(735));
        Text3->hide();
    }

    Frame1 = frame(body_, "Frame1", QStringLiteral("Главное окно"));
    Text1 = pane(Frame1, "Text1");
    Text1->setAccessibleName(Frame1->title());

    Picture1 = new ClockFace(body_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(pixelsX(1080), 0, pixelsX(2295), pixelsY(2295));
    Picture1->hide();

    connect(Text1, &QPlainTextEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QPlainTextEdit::textChanged, this, &Form1::Text2_Change);
}

// The procedure name a menu item's failures are reported under: the handler's name.
QString Form1::procedureOf(const QAction* action) {
    const QString name = action->objectName();
    if (name == QLatin1String("mnueval"))
        return QStringLiteral("Mnueval_click");
    if (name == QLatin1String("mnuopen"))
        return QStringLiteral("mnuopen_Click");
    return name + QStringLiteral("_click");
}

std::function<void()> Form1::guarded(const QString& procedure, std::function<void()> body) {
    return guardedSlot([this]() -> CdlgEx& { return windowDialogs(); }, procedure, std::move(body));
}

void Form1::connectMenu() {
    // Checkable items toggle themselves before they report; the handlers decide
    // the marks, so the automatic toggle is undone first.
    auto click = [this](QAction* action, void (Form1::*handler)()) {
        connect(action, &QAction::triggered, this,
                guarded(procedureOf(action), [this, action, handler] {
                    if (action->isCheckable())
                        action->setChecked(!action->isChecked());
                    (this->*handler)();
                }));
    };
    DocumentCommands* doc = documentCommands_.get();
    auto command = [this, doc](QAction* action, void (DocumentCommands::*handler)()) {
        connect(action, &QAction::triggered, this,
                guarded(procedureOf(action), [doc, handler] { (doc->*handler)(); }));
    };

    command(menu.mnunew, &DocumentCommands::mnunew_click);
    command(menu.mnuopen, &DocumentCommands::mnuopen_click);
    command(menu.mnusave, &DocumentCommands::mnusave_click);
    command(menu.mnusaveas, &DocumentCommands::mnusaveas_click);
    command(menu.mnuprint, &DocumentCommands::mnuprint_click);
    click(menu.mnuexit, &Form1::mnuexit_click);
    click(menu.mnuend, &Form1::mnuend_click);

    command(menu.mnucut, &DocumentCommands::mnucut_click);
    command(menu.mnucopy, &DocumentCommands::mnucopy_click);
    command(menu.mnupaste, &DocumentCommands::mnupaste_click);
    command(menu.mnuclearbuf, &DocumentCommands::mnuclearbuf_click);
    command(menu.mnurefresh, &DocumentCommands::mnurefresh_click);
    command(menu.mnutime, &DocumentCommands::mnutime_click);
    command(menu.mnudate, &DocumentCommands::mnudate_click);

    click(menu.mnueval, &Form1::mnueval_click);
    click(menu.mnucopyresulttoclipboard, &Form1::mnucopyresulttoclipboard_click);
    click(menu.mnucopyvichtowind, &Form1::mnucopyvichtowind_click);
    click(menu.mnudeg, &Form1::mnudeg_click);
    click(menu.mnurad, &Form1::mnurad_click);
    click(menu.mnucalccvadr, &Form1::mnucalccvadr_click);
    click(menu.mnucalcbicvadr, &Form1::mnucalcbicvadr_click);
    click(menu.mnusolvecvadrnerav, &Form1::mnusolvecvadrnerav_click);
    click(menu.mnurazlogenie, &Form1::mnurazlogenie_click);
    click(menu.mnuoptions, &Form1::mnuoptions_click);

    click(menu.mnumainwindow, &Form1::mnumainwindow_click);
    click(menu.mnuresultwindow, &Form1::mnuresultwindow_click);
    click(menu.mnuclock, &Form1::mnuclock_click);
    click(menu.mnusprav, &Form1::mnusprav_click);

    click(menu.pasteinnext, &Form1::pasteinnext_click);
    click(menu.pasteoutof, &Form1::pasteoutof_click);
    click(menu.mnudeletefromyach, &Form1::mnudeletefromyach_click);
    for (int k = 0; k < MemoryCellCount; ++k)
        connect(menu.mnuyach[static_cast<std::size_t>(k)], &QAction::triggered, this,
                guarded(QStringLiteral("mnuyach_click"), [this, k] { mnuyach_click(k); }));
    click(menu.mnuaddconst, &Form1::mnuaddconst_click);
    click(menu.mnudeleteconst, &Form1::mnudeleteconst_click);

    click(menu.mnuabout, &Form1::mnuabout_click);
    click(menu.mnudopmaterial, &Form1::mnudopmaterial_click);

    click(menu.mnupopmax, &Form1::mnupopmax_click);
    click(menu.mnupopnorm, &Form1::mnupopnorm_click);
    click(menu.mnupopopt, &Form1::mnupopopt_click);
    click(menu.mnupophelp, &Form1::mnupophelp_click);
    click(menu.mnupopexit, &Form1::mnupopexit_click);
}

// ---- twips and the outer size ----

int Form1::pixelsX(int twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel(this).x));
}
int Form1::pixelsY(int twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel(this).y));
}
int Form1::twipsX(int pixels) const {
    return static_cast<int>(std::lround(pixels * twipsPerPixel(this).x));
}
int Form1::twipsY(int pixels) const {
    return static_cast<int>(std::lround(pixels * twipsPerPixel(this).y));
}

QMargins Form1::frameMargins() const {
    return frameSource ? frameSource() : qtFrameMargins(*this);
}

QSize Form1::outerSize() const {
    return size().grownBy(frameMargins());
}

void Form1::setOuterSize(const QSize& outer) {
    wantedOuter_ = outer;
    wantedFrame_ = frameMargins();
    wantedClient_ = clientSizeFor(outer, wantedFrame_);
    if (fixedBorder_)
        setFixedSize(wantedClient_);
    else
        resize(wantedClient_);
}

void Form1::followFrame() {
    // A window manager tells the frame only once the window is mapped (Qt sees it
    // with the move that follows): the outer size set before then is made good.
    if (!wantedOuter_ || !isVisible() || (windowState() & ~Qt::WindowActive) != Qt::WindowNoState)
        return;
    if (size() != wantedClient_) {
        wantedOuter_.reset(); // resized since, by the user or the window manager
        return;
    }
    if (frameMargins() != wantedFrame_)
        setOuterSize(*wantedOuter_);
}

void Form1::liftFixedBorder() {
    if (!fixedBorder_)
        return;
    fixedBorder_ = false;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form1::setStateUnlocked(Qt::WindowStates state) {
    // A fixed border holds the size; it does not forbid maximizing.
    if (state & Qt::WindowMaximized)
        liftFixedBorder();
    setWindowState(state);
}

void Form1::showAgain() {
    // Minimized and hidden (in the notification area, its icon gone) nothing
    // would be left to click.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// ---- the body: frames, banners, clock ----

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize)
        layoutBody();
    return QMainWindow::eventFilter(watched, event);
}

void Form1::layoutBody() {
    // The frames fill the client area under the menu bar, one on the other.
    const QRect area = body_->rect();
    Frame1->setGeometry(area);
    Frame2->setGeometry(area);
    Picture1->move((area.width() - Picture1->width()) / 2,
                   (area.height() - Picture1->height()) / 2);
    if (Picture1->isVisible())
        Picture1->raise();
}

QGroupBox* Form1::frontFrame() const {
    // The frame in front is the later of the two among the body's children.
    const QObjectList& kids = body_->children();
    return kids.indexOf(Frame1) > kids.indexOf(Frame2) ? Frame1 : Frame2;
}

void Form1::bringToFront(QGroupBox* frame) {
    QGroupBox* other = frame == Frame1 ? Frame2 : Frame1;
    QPlainTextEdit* pane = frame == Frame1 ? Text1 : Text2;
    QPlainTextEdit* otherPane = frame == Frame1 ? Text2 : Text1;
    const bool moveFocus = otherPane->hasFocus();
    frame->show();
    frame->raise();
    // The frame behind is hidden too, so keys never go to a pane nobody sees.
    other->hide();
    if (moveFocus)
        pane->setFocus();
}

QPlainTextEdit* Form1::currentPane() const {
    return mainPaneCurrent() ? Text1 : Text2;
}

// ---- load step ----

void Form1::Form_Load() {
    windowDialogs().MsgBeep(240);
    // The clock face sets its hands to twelve o'clock when it is made.
    showMainPaneUntitled();
    cells_ = MemoryCells();
    cells_.writeTo(program_.settings);
    updateCellItems();
    writeDateLine();
}

void Form1::repeatLoadSteps() {
    windowDialogs().MsgBeep(240);
    showMainPaneUntitled();
    writeDateLine();
}

void Form1::showMainPaneUntitled() {
    bringToFront(Frame1);
    menu.mnumainwindow->setChecked(true);
    menu.mnuresultwindow->setChecked(false);
    program_.settings.DocumentPath = documentPathField(UntitledDocument);
    setWindowCaption(documentCaption(program_.settings.DocumentPath));
}

void Form1::writeDateLine() {
    const QDateTime now = program_.platform.clock->now();
    setResultsText(shortDateText(now.date(), program_.regional) + QStringLiteral("  .  ") +
                   longTimeText(now.time(), program_.regional) + QStringLiteral("\r\n"));
}

// ---- DocumentHost ----

QString Form1::mainText() const {
    return paneText(Text1);
}
void Form1::setMainText(const QString& text) {
    setPaneText(Text1, text);
}
QString Form1::resultsText() const {
    return paneText(Text2);
}
void Form1::setResultsText(const QString& text) {
    // Every write shows the results pane, also when the text stays the same.
    setPaneText(Text2, text);
    Text2_Change();
}
void Form1::appendResultsText(const QString& text) {
    // Through the document's cursor: the change handler runs once, on the change.
    if (text.isEmpty())
        Text2_Change();
    else
        appendPaneText(Text2, text);
}
bool Form1::mainPaneCurrent() const {
    return menu.mnumainwindow->isChecked();
}
int Form1::selectionStart(bool mainPane) const {
    return paneSelectionStart(mainPane ? Text1 : Text2);
}
int Form1::selectionLength(bool mainPane) const {
    return paneSelectionLength(mainPane ? Text1 : Text2);
}
QString Form1::selectedText(bool mainPane) const {
    return paneSelectedText(mainPane ? Text1 : Text2);
}
void Form1::setWindowCaption(const QString& caption) {
    setWindowTitle(caption);
}
void Form1::setClockCaptions(const QString& time, const QString& date) {
    menu.mnutime->setText(menuCaption(time));
    menu.mnudate->setText(menuCaption(date));
}
CdlgEx& Form1::windowDialogs() {
    if (!windowDialogs_)
        windowDialogs_ = std::make_unique<CdlgEx>(program_.platform, program_.folder);
    return *windowDialogs_;
}

// ---- change handlers and pane commands ----

void Form1::Text1_Change() {
    // The main pane is one line: any line break goes at once, typed or pasted.
    removePaneLineBreaks(Text1);
}

void Form1::Text2_Change() {
    bringToFront(Frame2);
    menu.mnuresultwindow->setChecked(true);
    menu.mnumainwindow->setChecked(false);
    if (menu.mnuclock->isChecked())
        Picture1->raise();
}

void Form1::mnumainwindow_click() {
    bringToFront(Frame1);
    menu.mnumainwindow->setChecked(true);
    menu.mnuresultwindow->setChecked(false);
    if (menu.mnuclock->isChecked())
        Picture1->raise();
}

void Form1::mnuresultwindow_click() {
    bringToFront(Frame2);
    menu.mnuresultwindow->setChecked(true);
    menu.mnumainwindow->setChecked(false);
    if (menu.mnuclock->isChecked())
        Picture1->raise();
}

void Form1::mnuclock_click() {
    if (!menu.mnuclock->isChecked()) {
        menu.mnuclock->setText(QStringLiteral("Скрыть часы"));
        menu.mnuclock->setChecked(true);
        Picture1->setTime(program_.platform.clock->now().time());
        Picture1->show();
        Picture1->raise();
    } else {
        menu.mnuclock->setText(QStringLiteral("Показать часы"));
        menu.mnuclock->setChecked(false);
        Picture1->hide();
    }
}

void Form1::mnuoptions_click() {
    showSettingsDialogModal(program_, this);
}

void Form1::mnuexit_click() {
    close();
}

void Form1::mnuend_click() {
    windowDialogs().ShowShutDown();
}

// ---- reference and About windows ----

void Form1::mnuabout_click() {
    if (!program_.showAbout)
        return;
    program_.showAbout();
    // The About window shows this one again however it is closed.
    hide();
}

void Form1::mnudopmaterial_click() {
    if (program_.showReference)
        program_.showReference();
}

void Form1::mnusprav_click() {
    // Only while the reference window is open: bring it back to its normal state.
    if (menu.mnusprav->isChecked() && program_.restoreReference)
        program_.restoreReference();
}

void Form1::setReferenceOpen(bool open) {
    menu.mnusprav->setChecked(open);
}

// ---- resize handler ----

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    followFrame();
    Form_Resize();
}

void Form1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    followFrame();
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    followFrame();
    Form_Resize();
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form1::Form_Resize() {
    if (inResize_)
        return;
    inResize_ = true;
    if (isMinimized()) {
        minimizeRule();
        if (program_.closeReference)
            program_.closeReference();
    } else if (!isMaximized() && !isFullScreen() && isVisible()) {
        const QSize outer = outerSize();
        const QSize smallest(pixelsX(Form1MinimumWidth), pixelsY(Form1MinimumHeight));
        if (outer.width() < smallest.width() || outer.height() < smallest.height()) {
            // Too small: back to the smallest size, and the border no longer drags.
            fixedBorder_ = true;
            setOuterSize(smallest);
        }
    }
    inResize_ = false;
}

} // namespace korvel
