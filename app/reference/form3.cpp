/*
 * Shows reference texts in a text pane, with a pop-up panel of sections over it. The constructor
 * creates the controls, sizes the window and calls Form_Load for the first layout; later size and
 * state changes come through Form_Resize. The sections button opens the panel, a click on a
 * section loads its text into the pane, and Esc, a choice or the pointer leaving all end in
 * hidePanel. The hover detectors only report the pointer, and the handlers here recolour the rows
 * or hide the panel. Design positions are in twips and become pixels through the helper methods.
 */
#include "reference/form3.h"

#include "reference/reference_texts.h"
#include "reference/reference_widgets.h"
#include "services/failure.h"
#include "services/qt/cdlgex.h"
#include "services/qt/chosen_font_print.h"
#include "services/qt/colors.h"
#include "services/qt/pane_text.h"
#include "services/qt/twips.h"
#include "skimmet.h"
#include "window/program.h"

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

// The design's window sizes count the border and caption; the formulas of the
// resize handler take them off again. On our side they are the client area.
constexpr int BorderTwipsX = 125;
constexpr int BorderTwipsY = 385;
// Twips kept free above the pane for the picture buttons, the tallest of which is 240 high.
constexpr int TextTop = 240;

// The lowest byte is red, the order fromBgr takes: 0x000000FF is pure red, and 0x0000FFFF adds
// green to make yellow.
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Yellow = 0x0000FFFF;
constexpr std::array<std::uint32_t, 2> RowColors{0x0080FFFF, 0x000080FF};

// Hands every detector the one pointer the window was given.
class SharedPointer : public PointerSource {
public:
    explicit SharedPointer(const PointerSource* source) : source_(source) {}
    QPoint position() const override { return source_->position(); }
    Qt::MouseButtons buttons() const override { return source_->buttons(); }

private:
    const PointerSource* source_;
};

// A detector owns the source it is given, but the window's pointer belongs to the caller. So a
// caller's pointer is wrapped in a SharedPointer that never deletes it, and with null each
// detector gets a CursorPointerSource of its own.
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

Form3::Form3(Program& program, const PointerSource* pointer)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      program_(program) {
    // No control box and no taskbar button: the picture buttons stand in for both.
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Доплнительные справочные данные"));
    // The window deletes itself once closed, so it must be created with new, and a pointer to it
    // is dead after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    // The title-bar text colour of the classic desktop: white.
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Must come before Form_Load, which moves Text1 without checking it for null.
    buildControls(pointer);
    // Border twips come off first, as resize() takes the client area: at 15 twips per pixel, 9915
    // - 125 = 9790 gives 653 pixels and 8490 - 385 = 8105 gives 540.
    resize(pixelsX(DesignWidth - BorderTwipsX), pixelsY(DesignHeight - BorderTwipsY));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Qt holds back the resize event of a window not yet shown, so the first layout is asked for
    // directly.
    Form_Load();
}

Form3::~Form3() = default;

void Form3::buildControls(const PointerSource* pointer) {
    struct ButtonDesign {
        const char* picture;
        int left, width, height;
        const char* tip;
    };
    // The position in this table is the index passed to Image1_Click, so its order must match the
    // switch there. The left values of the last three are only starting points: Form_Resize moves
    // those buttons to the right edge.
    static const std::array<ButtonDesign, 5> buttons{{
        {"reference_sections", 0, 240, 240, "Разделы справки"},
        {"reference_print", 240, 240, 240, "Печать текущего содержания текстового поля"},
        {"reference_close", 8400, 165, 210, "Закрыть окно"},
        {"reference_minimize", 7920, 240, 240, "Свернуть окно"},
        {"reference_maximize", 8160, 240, 240, "Изменение размеров окна"},
    }};

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(designFont(12));
    Text1->setAccessibleName(QStringLiteral("Справочный материал"));
    // Tab leaves the pane for the buttons instead of typing a tab.
    Text1->setTabChangesFocus(true);

    for (int i = 0; i < 5; ++i) {
        const ButtonDesign& b = buttons[static_cast<std::size_t>(i)];
        auto* button =
            new ImageButton(QStringLiteral(":/korvel/%1.svg").arg(QLatin1String(b.picture)), this);
        button->setObjectName(QStringLiteral("Image1_%1").arg(i));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setAccessibleName(button->toolTip());
        button->setGeometry(pixelsX(b.left), 0, pixelsX(b.width), pixelsY(b.height));
        connect(button, &ImageButton::clicked, this, [this, i] { Image1_Click(i); });
        Image1[static_cast<std::size_t>(i)] = button;
    }

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setAutoFillBackground(true);
    Frame1->setGeometry(pixelsX(360), 0, pixelsX(2655), pixelsY(1155));
    Frame1->hide();

    static const std::array<const char*, 2> captions{"Тригонометрические тождества",
                                                     "Ф-лы дифференцирования"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int top = i == 0 ? 120 : 600;
        // Created before its label, so the label is stacked above the coloured row and its text
        // stays visible.
        auto* shape = new FilledShape(Frame1);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        shape->setFillColor(fromBgr(RowColors[k]));
        shape->setGeometry(pixelsX(60), pixelsY(top), pixelsX(2535), pixelsY(495));
        Shape1[k] = shape;

        auto* label = new ClickLabel(QString::fromUtf8(captions[k]), Frame1, QAccessible::Button);
        label->setFocusPolicy(Qt::TabFocus);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(designFont(9.75));
        label->setGeometry(pixelsX(120), pixelsY(top), pixelsX(2415), pixelsY(495));
        connect(label, &ClickLabel::clicked, this, [this, i] { Label1_Click(i); });
        Label1[k] = label;

        auto* detector = new Skimmet(pointerFor(pointer), Frame1);
        detector->setObjectName(QStringLiteral("Skimmet2_%1").arg(i));
        // Shape and detector share the parent Frame1, so the same rectangle covers the same spot.
        detector->setGeometry(shape->geometry());
        detector->setTestimer(200);
        connect(detector, &Skimmet::MouseOver, this, [this, i] { Skimmet2_MouseOver(i); });
        connect(detector, &Skimmet::MouseOut, this, [this, i] { Skimmet2_MouseOut(i); });
        Skimmet2[k] = detector;
    }
    // Invisible in the design; a hidden detector still watches its rectangle.
    Skimmet2[1]->hide();

    Skimmet1 = new Skimmet(pointerFor(pointer), this);
    Skimmet1->setObjectName(QStringLiteral("Skimmet1"));
    // A child of the window rather than of Frame1, it starts at the panel's corner and reaches 60
    // twips below it (1215 against 1155), so the pointer may slip slightly past the lower edge
    // before the panel closes.
    Skimmet1->setGeometry(pixelsX(360), 0, pixelsX(2655), pixelsY(1215));
    connect(Skimmet1, &Skimmet::MouseOut, this, &Form3::Skimmet1_MouseOut);

    // Keys go to the widget with the focus, so the labels need the filter as well as the frame.
    Frame1->installEventFilter(this);
    for (ClickLabel* label : Label1)
        label->installEventFilter(this);

    // Tab goes as the eye does: the two left buttons, the pane, then the right ones.
    setTabOrder(Image1[0], Image1[1]);
    // While the panel is hidden Qt skips its labels, and Tab goes from the print button straight
    // to the pane.
    setTabOrder(Image1[1], Label1[0]);
    setTabOrder(Label1[0], Label1[1]);
    setTabOrder(Label1[1], Text1);
    setTabOrder(Text1, Image1[3]);
    setTabOrder(Image1[3], Image1[4]);
    setTabOrder(Image1[4], Image1[2]);

    setPaneText(Text1, referenceInitialNote());
}

// Esc in the sections panel closes it, as moving the pointer off it does.
bool Form3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && Frame1->isVisible() &&
        (watched == Frame1 || watched == Label1[0] || watched == Label1[1])) {
        hidePanel();
        // Esc is used up here and goes no further.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A hidden panel takes no focus with it: the sections button gets it back.
void Form3::hidePanel() {
    // Read before hide(), because hiding the panel moves the focus away from its labels. With no
    // focus widget at all, the answer is false.
    const bool focusInPanel = Frame1->isAncestorOf(QApplication::focusWidget());
    Frame1->hide();
    if (focusInPanel)
        Image1[0]->setFocus(Qt::OtherFocusReason);
}

// Rounds to the nearest pixel, so a trip there and back can shift a value: at 15 twips per pixel,
// 125 becomes 8 pixels, which is 120 twips.
int Form3::pixelsX(int twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel(this).x));
}
int Form3::pixelsY(int twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel(this).y));
}
int Form3::twipsX(int pixels) const {
    return static_cast<int>(std::lround(pixels * twipsPerPixel(this).x));
}
int Form3::twipsY(int pixels) const {
    return static_cast<int>(std::lround(pixels * twipsPerPixel(this).y));
}

QString Form3::text() const {
    return paneText(Text1);
}

// Works from the actual pixels, so it can differ a little from the design: the starting width of
// 653 pixels reads as 9795 + 125 = 9920, not 9915.
QSize Form3::designSize() const {
    return QSize(twipsX(width()) + BorderTwipsX, twipsY(height()) + BorderTwipsY);
}

void Form3::Form_Load() {
    Text1->move(0, pixelsY(TextTop));
    Form_Resize();
}

void Form3::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Form3::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising, maximising and restoring change which branch of Form_Resize applies, so the
    // layout is run again.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form3::Form_Resize() {
    // The resize() below can call this method again through resizeEvent, and the flag stops that
    // inner call. The null test covers events that arrive before buildControls has made the pane.
    if (inResize_ || !Text1)
        return;
    inResize_ = true;
    // A minimised window has no size to keep; its steps would only fail.
    if (!isMinimized()) {
        const QSize design = designSize();
        // The minimum is enforced only in the normal state; a maximised or full-screen window
        // keeps the size it was given.
        if (!isMaximized() && !isFullScreen() &&
            (design.width() < MinimumWidth || design.height() < MinimumHeight)) {
            // Rounded up: never a pixel below the minimum.
            const TwipsPerPixel tpp = twipsPerPixel(this);
            // At 15 twips per pixel the minimum width leaves (1260 - 125) / 15 = 75.67, so 76
            // pixels; 75 would read back as 1250 and be too small again. The tiny subtraction
            // keeps an exact quotient with floating-point noise from gaining a pixel.
            const auto up = [](int twips, double per) {
                return static_cast<int>(std::ceil(twips / per - 1e-9));
            };
            resize(up(std::max(design.width(), MinimumWidth) - BorderTwipsX, tpp.x),
                   up(std::max(design.height(), MinimumHeight) - BorderTwipsY, tpp.y));
        }
        // Measured again, since the size may just have been raised.
        const QSize now = designSize();
        // 625 is the 385 of border and caption plus the 240 of TextTop, so the pane ends at the
        // bottom of the client area.
        Text1->resize(std::max(0, pixelsX(now.width() - BorderTwipsX)),
                      std::max(0, pixelsY(now.height() - 625)));
        // The three right-hand buttons keep to the right edge.
        const auto keepRight = [&](int index, double widths) {
            // The left edge lies the given number of button widths in from the design width. At
            // width 9915 and 15 twips per pixel, close (165 wide) lands at 9915 - 330 = 9585,
            // maximise (240) at 9315 and minimise at 9075, side by side in that order.
            ImageButton* b = Image1[static_cast<std::size_t>(index)];
            const int w = twipsX(b->width());
            b->move(pixelsX(now.width() - static_cast<int>(std::lround(widths * w))), 0);
        };
        keepRight(2, 2.0);
        keepRight(4, 2.5);
        keepRight(3, 3.5);
    }
    inResize_ = false;
}

// A Failure thrown by an action, printing for instance, is reported through writeerror here and
// does not travel on into Qt's event loop, which does not support exceptions from handlers.
void Form3::Image1_Click(int index) {
    try {
        switch (index) {
        case 0:
            Frame1->show();
            // Puts the panel above the siblings it overlaps, the text pane among them.
            Frame1->raise();
            // From the keyboard, the first section is next.
            if (Image1[0]->hasFocus())
                Label1[0]->setFocus(Qt::TabFocusReason);
            break;
        case 1:
            printText();
            break;
        case 2:
            close();
            break;
        case 3:
            showMinimized();
            break;
        case 4:
            // A minimised window stays as it is; otherwise the button switches between maximised
            // and normal.
            if (isMinimized())
                break;
            if (isMaximized())
                showNormal();
            else
                showMaximized();
            break;
        default:
            break;
        }
    } catch (const Failure& f) {
        program_.dialogs().writeerror(f.number, f.description,
                                      QStringLiteral("form3_image1_click"));
    }
}

void Form3::printText() {
    printWithChosenFont(program_.dialogs(), program_.platform, this, text());
}

void Form3::Label1_Click(int index) {
    // A click counts only while the panel is open; otherwise the pane keeps its text.
    if (Frame1->isHidden())
        return;
    setPaneText(Text1, referenceSectionText(index));
    hidePanel();
}

void Form3::Skimmet2_MouseOver(int index) {
    Shape1[static_cast<std::size_t>(index)]->setFillColor(fromBgr(Red));
}

// Leaving sets the same yellow on both rows, so the RowColors shades last only until a row is
// first left.
void Form3::Skimmet2_MouseOut(int index) {
    Shape1[static_cast<std::size_t>(index)]->setFillColor(fromBgr(Yellow));
}

// May arrive with the panel already hidden; hidePanel then changes nothing.
void Form3::Skimmet1_MouseOut() {
    hidePanel();
}

void Form3::closeEvent(QCloseEvent* event) {
    // Sent while the window still exists, since WA_DeleteOnClose deletes it only after the close
    // is accepted.
    if (program_.referenceOpenChanged)
        program_.referenceOpenChanged(false);
    event->accept();
}

} // namespace korvel
