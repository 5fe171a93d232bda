/*
 * Builds the reference window: a text pane under a strip of picture buttons, and a drop-down panel
 * with two sections that fill the pane. The constructor creates the controls, sizes and centres
 * the window and runs the first layout; later resize events and window state changes go through
 * the same layout method. Button clicks and section clicks run guarded commands, while pointer
 * detectors recolour the section rows and close the panel once the pointer has left it. Sizes are
 * held in twips including border and caption, and become client-area pixels only when applied.
 * Closing tells the program's router, and the window then deletes itself.
 */
#include "reference/ui/reference_window.h"

#include "program/program.h"
#include "reference/reference_texts.h"
#include "reference/ui/reference_widgets.h"
#include "services/cdlgex.h"
#include "services/chosen_font_print.h"
#include "services/qt/click_label.h"
#include "services/qt/colors.h"
#include "services/qt/guarded_slot.h"
#include "services/qt/pane_text.h"
#include "services/qt/twips.h"
#include "skimmet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <cmath>

namespace korvel {

namespace {

// DesignWidth and DesignHeight count the border and caption; the layout takes them
// off again, since our sizes are those of the client area.
constexpr int BorderTwipsX = 125;
// Taken off every height given in design units: a design height of 6385 twips means a client
// height of 6000, or 400 pixels at 15 twips per pixel.
constexpr int BorderTwipsY = 385;
// The pane starts just below the 240-twip button strip. The 625 in keepLayout is this value plus
// BorderTwipsY, so the three must change together.
constexpr int TextTop = 240;

// Colours are written blue-green-red with red in the lowest byte, hence fromBgr wherever they are
// used: 0x000000FF is pure red and 0x0000FFFF is red plus green, which is yellow.
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Yellow = 0x0000FFFF;
// The rows' colours until the pointer first visits them; after that a row alternates between Red
// and Yellow and does not come back to these.
constexpr std::array<std::uint32_t, 2> RowColors{0x0080FFFF, 0x000080FF};

// Hands every detector the one pointer the window was given.
class SharedPointer : public PointerSource {
public:
    explicit SharedPointer(const PointerSource* source) : source_(source) {}
    QPoint position() const override { return source_->position(); }
    Qt::MouseButtons buttons() const override { return source_->buttons(); }

private:
    // Borrowed, not owned: whoever passes a pointer source to the window must keep it alive as
    // long as the detectors use it.
    const PointerSource* source_;
};

// Each detector gets an object of its own, so the caller's source is wrapped rather than handed
// over; with null, the detector follows the real cursor.
std::unique_ptr<PointerSource> pointerFor(const PointerSource* source) {
    if (source)
        return std::make_unique<SharedPointer>(source);
    return std::make_unique<CursorPointerSource>();
}

QFont designFont(double points) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

ReferenceWindow::ReferenceWindow(Program& program, const PointerSource* pointer)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program) {
    // No control box and no taskbar button: the picture buttons stand in for both.
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Доплнительные справочные данные"));
    // Once closed, the window is destroyed by Qt, so a plain pointer to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    // White behind the picture buttons, as the window was designed, with black
    // text on it (the section rows are yellow and red whatever the palette).
    fixWindowColours(pal, Qt::white, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Must come before the sizing below, since keepLayout works on the pane and the right-hand
    // buttons made here.
    buildControls(pointer);
    const TwipsPerPixel tw = twipsPerPixel(this);
    resize(tw.pixelsX(DesignWidth - BorderTwipsX), tw.pixelsY(DesignHeight - BorderTwipsY));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The only place that positions the pane; keepLayout changes its size but leaves its top-left
    // corner alone.
    pane_->move(0, tw.pixelsY(TextTop));
    // Called directly because Qt holds back the resize event of a window that has not been shown
    // yet.
    keepLayout();
}

ReferenceWindow::~ReferenceWindow() = default;

// Creation order matters in places: siblings made later lie on top of earlier ones, and the tab
// order at the end needs every control to exist.
void ReferenceWindow::buildControls(const PointerSource* pointer) {
    const TwipsPerPixel tw = twipsPerPixel(this);
    struct ButtonDesign {
        const char* picture;
        int left, width, height;
        const char* tip;
    };
    // One row per button, in the same order as the commands below and the button index constants.
    // The left positions of the last three are only starting values, as keepLayout moves those
    // buttons to the right edge.
    static const std::array<ButtonDesign, ButtonCount> designs{{
        {"reference_sections", 0, 240, 240, "Разделы справки"},
        {"reference_print", 240, 240, 240, "Печать текущего содержания текстового поля"},
        {"reference_close", 8400, 165, 210, "Закрыть окно"},
        {"reference_minimize", 7920, 240, 240, "Свернуть окно"},
        {"reference_maximize", 8160, 240, 240, "Изменение размеров окна"},
    }};

    pane_ = new QPlainTextEdit(this);
    pane_->setObjectName(QStringLiteral("Text1"));
    pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane_->setFont(designFont(12));
    pane_->setAccessibleName(QStringLiteral("Справочный материал"));
    // Tab leaves the pane for the buttons instead of typing a tab.
    pane_->setTabChangesFocus(true);

    // Whatever escapes a button's command goes to error.txt under this name.
    const auto dialogs = [this]() -> CdlgEx& { return program_.dialogs(); };
    // Matched to designs by position: reordering one array without the other would put a command
    // behind the wrong picture.
    const std::array<std::function<void()>, ButtonCount> commands{
        [this] { showSections(); }, [this] { printShownText(); }, [this] { close(); },
        [this] { showMinimized(); }, [this] { toggleMaximized(); }};
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        const ButtonDesign& b = designs[i];
        auto* button =
            new ImageButton(QStringLiteral(":/korvel/%1.svg").arg(QLatin1String(b.picture)), this);
        button->setObjectName(QStringLiteral("Image1_%1").arg(i));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setAccessibleName(button->toolTip());
        button->setGeometry(tw.pixelsX(b.left), 0, tw.pixelsX(b.width), tw.pixelsY(b.height));
        connect(button, &ImageButton::clicked, this,
                guardedSlot(dialogs, QStringLiteral("form3_image1_click"), commands[i]));
        buttons_[i] = button;
    }

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Frame1"));
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    panel_->setGeometry(tw.pixelsX(360), 0, tw.pixelsX(2655), tw.pixelsY(1155));
    panel_->hide();

    static const std::array<const char*, 2> captions{"Тригонометрические тождества",
                                                     "Ф-лы дифференцирования"};
    // Each section is three controls over one row: the coloured shape, the caption label above it
    // that takes clicks and focus, and a detector covering the shape's rectangle.
    for (std::size_t i = 0; i < 2; ++i) {
        const int top = i == 0 ? 120 : 600;
        auto* shape = new FilledShape(panel_);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        shape->setFillColor(fromBgr(RowColors[i]));
        shape->setGeometry(tw.pixelsX(60), tw.pixelsY(top), tw.pixelsX(2535), tw.pixelsY(495));

        auto* label = new ClickLabel(QString::fromUtf8(captions[i]), panel_, QAccessible::Button);
        label->setFocusPolicy(Qt::TabFocus);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(designFont(9.75));
        label->setGeometry(tw.pixelsX(120), tw.pixelsY(top), tw.pixelsX(2415), tw.pixelsY(495));
        const int section = static_cast<int>(i);
        connect(label, &ClickLabel::clicked, this,
                guardedSlot(dialogs, QStringLiteral("form3_label1_click"),
                            [this, section] { chooseSection(section); }));
        sections_[i] = label;

        auto* detector = new Skimmet(pointerFor(pointer), panel_);
        detector->setObjectName(QStringLiteral("Skimmet2_%1").arg(i));
        detector->setGeometry(shape->geometry());
        // A stored property, as the window stores it: reported as 200,
        // while the poll stays at the control's 10 ms.
        detector->ReadProperties({{QStringLiteral("Testimer"), 200}});
        connect(detector, &Skimmet::MouseOver, this,
                [shape] { shape->setFillColor(fromBgr(Red)); });
        connect(detector, &Skimmet::MouseOut, this,
                [shape] { shape->setFillColor(fromBgr(Yellow)); });
        // Kept by row index, so entry 1 below is the differentiation row.
        rowDetectors_[i] = detector;
    }
    // This row's detector is hidden, yet a hidden detector still watches its rectangle.
    rowDetectors_[1]->hide();

    // A child of the window, not of the panel, and 60 twips taller than the panel (1215 against
    // 1155, 4 pixels at 15 twips per pixel), so leaving the panel's bottom edge by a hair does not
    // close it.
    panelDetector_ = new Skimmet(pointerFor(pointer), this);
    panelDetector_->setObjectName(QStringLiteral("Skimmet1"));
    panelDetector_->setGeometry(tw.pixelsX(360), 0, tw.pixelsX(2655), tw.pixelsY(1215));
    connect(panelDetector_, &Skimmet::MouseOut, this, &ReferenceWindow::hidePanel);

    // Key presses go to the focused widget first, which inside the panel is a section label, so
    // the labels are filtered as well as the panel.
    panel_->installEventFilter(this);
    for (ClickLabel* label : sections_)
        label->installEventFilter(this);

    // Tab goes as the eye does: the two left buttons, the pane, then the right ones.
    const QList<QWidget*> tabOrder{buttons_[SectionsButton],
                                   buttons_[PrintButton],
                                   sections_[0],
                                   sections_[1],
                                   pane_,
                                   buttons_[MinimizeButton],
                                   buttons_[MaximizeButton],
                                   buttons_[CloseButton]};
    // The section labels stand in this chain even while the panel is hidden; Qt skips invisible
    // widgets when Tab is pressed.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    setPaneText(pane_, referenceInitialNote());
}

// Esc in the sections panel closes it, as moving the pointer off it does.
bool ReferenceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && panel_->isVisible() &&
        (watched == panel_ || watched == sections_[0] || watched == sections_[1])) {
        hidePanel();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A hidden panel takes no focus with it: the sections button gets it back.
void ReferenceWindow::hidePanel() {
    // Asked before hiding, because Qt moves the focus away from a widget that gets hidden. With no
    // focus widget at all the answer is false and the focus stays as it is.
    const bool focusInPanel = panel_->isAncestorOf(QApplication::focusWidget());
    panel_->hide();
    if (focusInPanel)
        buttons_[SectionsButton]->setFocus(Qt::OtherFocusReason);
}

QString ReferenceWindow::text() const {
    return paneText(pane_);
}

// The inverse of the constructor's sizing: a client area of 600 by 400 pixels at 15 twips per
// pixel gives 9125 by 6385.
QSize ReferenceWindow::designSize() const {
    const TwipsPerPixel tw = twipsPerPixel(this);
    return QSize(tw.twipsX(width()) + BorderTwipsX, tw.twipsY(height()) + BorderTwipsY);
}

void ReferenceWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepLayout();
}

// keepLayout skips a minimised window, so coming back from that state has to run it again even if
// the size is unchanged.
void ReferenceWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepLayout();
}

// Enforces the minimum size, then fits the pane and the right-hand buttons to whatever size
// results.
void ReferenceWindow::keepLayout() {
    if (inResize_ || !pane_)
        return;
    // The resize below can bring resizeEvent back here at once; the flag turns that nested call
    // away, and this call finishes the layout with the new size.
    inResize_ = true;
    // A minimised window has no size to keep.
    if (!isMinimized()) {
        const TwipsPerPixel tw = twipsPerPixel(this);
        const QSize design = designSize();
        // A maximised or full-screen window has its size set by the desktop, so the minimum
        // applies only to the normal state.
        if (!isMaximized() && !isFullScreen() &&
            (design.width() < MinimumWidth || design.height() < MinimumHeight)) {
            // Rounded up: never a pixel below the minimum.
            const auto up = [](int twips, double per) {
                // At 15 twips per pixel, 4880 twips is 325.33 and becomes 326. The tiny
                // subtraction keeps a quotient that should be whole, such as 325, from being
                // pushed to 326 by floating-point error.
                return static_cast<int>(std::ceil(twips / per - 1e-9));
            };
            resize(up(std::max(design.width(), MinimumWidth) - BorderTwipsX, tw.x),
                   up(std::max(design.height(), MinimumHeight) - BorderTwipsY, tw.y));
        }
        // Measured again, since the resize above may have changed it.
        const QSize now = designSize();
        // Border and top strip come off: a design height of 6385 less 625 leaves 5760 twips, the
        // 6000-twip client area without its top 240. The clamp covers a client area smaller than
        // the strip.
        pane_->resize(std::max(0, tw.pixelsX(now.width() - BorderTwipsX)),
                      std::max(0, tw.pixelsY(now.height() - 625)));
        // The three right-hand buttons keep to the right edge.
        const auto keepRight = [&](std::size_t index, double widths) {
            ImageButton* b = buttons_[index];
            const int w = tw.twipsX(b->width());
            // The distance is counted from the design width, which includes the 125-twip border.
            // For the close button 2.0 times 165 is 330, so its left side lies 205 twips inside
            // the client's right edge and a 40-twip gap remains.
            b->move(tw.pixelsX(now.width() - static_cast<int>(std::lround(widths * w))), 0);
        };
        keepRight(CloseButton, 2.0);
        keepRight(MaximizeButton, 2.5);
        // With 240-twip buttons, 3.5 and 2.5 widths differ by exactly one width, so minimize ends
        // where maximize begins.
        keepRight(MinimizeButton, 3.5);
    }
    inResize_ = false;
}

void ReferenceWindow::showSections() {
    panel_->show();
    // The panel's detector was created after the panel and would otherwise lie above it.
    panel_->raise();
    // From the keyboard, the first section is next.
    if (buttons_[SectionsButton]->hasFocus())
        sections_[0]->setFocus(Qt::TabFocusReason);
}

void ReferenceWindow::toggleMaximized() {
    if (isMinimized())
        return;
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void ReferenceWindow::printShownText() {
    // Prints what the pane holds at the moment of the click, be it the opening note or a chosen
    // section.
    printWithChosenFont(program_.dialogs(), program_.platform, this, text());
}

void ReferenceWindow::chooseSection(int index) {
    // A click that arrives after the panel has closed must not replace the pane's text.
    if (panel_->isHidden())
        return;
    setPaneText(pane_, referenceSectionText(index));
    hidePanel();
}

void ReferenceWindow::closeEvent(QCloseEvent* event) {
    // Reported for every close, whether it came from the picture button or from a caller's
    // close().
    program_.router().referenceOpenChanged(false);
    event->accept();
}

} // namespace korvel
