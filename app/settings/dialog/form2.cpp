/*
 * Builds a fixed-size settings form in code, fills it from the shared settings record and writes
 * that record back on save. The constructor reads the screen scale, creates and connects the
 * controls, then loads the record, so the bars already update their number boxes while loading.
 * Colour and font choices go through the program's shared dialogs object into the swatches and
 * boxes. Saving checks the font size first, then fills the record, writes the file, shows the main
 * window and closes. Both buttons close through one method that raises a flag; without it a close
 * request is ignored.
 */
#include "settings/dialog/form2.h"

#include "services/failure.h"
#include "services/qt/cdlgex.h"
#include "services/qt/stay_restored.h"
#include "services/qt/twips.h"
#include "settings/dialog/click_area.h"
#include "settings/dialog/colour_swatch.h"
#include "settings/dialog/focus_scroll_bar.h"
#include "settings/dialog/form2_values.h"
#include "settings/settings_file.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

// prepareDialogs gives this title and filter to the colour and the font dialog alike.
const QString DialogTitleText = QStringLiteral("Загрузка цвета");
const QString FilterText = QStringLiteral("Text files|*.txt");
const QString FontSizeMessage =
    QStringLiteral("Размер шрифта должен быть целым числом от 1 до 255. Введите другой размер.");

// The form's design speaks twips; widgets are placed in pixels of this screen.
class Twips {
public:
    // The factors are divisors: the more twips a pixel takes, the smaller the control. They are
    // kept per axis because a screen may differ in the two directions.
    Twips(double perPixelX, double perPixelY) : x_(perPixelX), y_(perPixelY) {}

    // Edges are rounded, not sizes, so neighbouring controls keep their gaps.
    QRect rect(int left, int top, int width, int height) const {
        // At 10 twips a pixel, a control at 14 that is 14 wide runs from pixel 1 to pixel 3 and
        // gets width 2. Rounding the width alone would give 1 and leave a gap before a neighbour
        // that starts at 28.
        const int l = px(left, x_), t = px(top, y_);
        return QRect(l, t, px(left + width, x_) - l, px(top + height, y_) - t);
    }
    // A size without a place has no neighbour to meet, so it is rounded directly: at 15 twips a
    // pixel 5535 by 5925 becomes 369 by 395.
    QSize size(int width, int height) const { return QSize(px(width, x_), px(height, y_)); }

private:
    static int px(int twips, double perPixel) {
        return static_cast<int>(std::lround(twips / perPixel));
    }
    double x_, y_;
};

// A bar refuses a value outside its range and keeps the one it has.
bool assignBar(QScrollBar* bar, int value) {
    // setValue would clamp instead: a stored period of 700 on a bar of 0 to 600 would turn into
    // 600. With this test the bar stays where it was, and the caller learns of it from the result.
    if (value < bar->minimum() || value > bar->maximum())
        return false;
    bar->setValue(value);
    return true;
}

// An unknown flag leaves the box in the state buildControls gave it. The flag 2 gives the grey
// state, and Qt then makes the box three-state by itself; the clicked handlers in buildControls
// undo that.
void assignCheck(QCheckBox* box, int flag) {
    if (const auto state = form2::checkStateForFlag(flag))
        box->setCheckState(*state);
}

void showField(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0); // a padded name would otherwise scroll out of sight
}

// A caption wider than its designed place may use free room to its right, so
// the system's font never cuts it while the place is kept where it fits.
void widenToCaption(QAbstractButton* button) {
    // The size hint depends on the font and the style, so the dialog font must be set before this
    // is asked.
    const int wanted = button->sizeHint().width();
    QWidget* parent = button->parentWidget();
    if (wanted <= button->width() || !parent)
        return;
    QRect r = button->geometry();
    // The new width is capped at the parent's inner edge, so the caption may still end up narrower
    // than it wants to be.
    r.setWidth(std::min(wanted, parent->contentsRect().right() - r.left()));
    // Widening is all or nothing: one newly covered sibling cancels it. A sibling that overlapped
    // the button before does not count, nor does a click area, which paints nothing but its focus
    // frame.
    for (const QObject* o : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling && sibling != button && !qobject_cast<const ClickArea*>(sibling) &&
            sibling->geometry().intersects(r) &&
            !sibling->geometry().intersects(button->geometry()))
            return;
    }
    // The cap above can yield less than the present width, and a button must not shrink here.
    if (r.width() > button->width())
        button->setGeometry(r);
}

// The result can be null when there is no screen at all, so both callers test it before use.
QScreen* screenOf(const QWidget* w) {
    if (QScreen* s = w->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

// The order matters: buildControls converts the design with the two scale factors, and form_load
// writes into controls that must exist and be connected by then. CustomizeWindowHint drops the
// default title bar buttons, so the title is shown without a close box.
Form2::Form2(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Настройки"));
    const TwipsPerPixel tpp = twipsPerPixel(this);
    twipsPerPixelX_ = tpp.x;
    twipsPerPixelY_ = tpp.y;
    buildControls();
    form_load();
}

// Parents own the widgets, so nothing here is deleted by hand. Among siblings a later widget lies
// above an earlier one, which makes the order of creation part of the behaviour wherever click
// areas overlap other controls.
void Form2::buildControls() {
    const Twips tw(twipsPerPixelX_, twipsPerPixelY_);
    setFixedSize(tw.size(5535, 5925));
    setBackgroundRole(QPalette::Window);
    // The design's places were laid out for a narrow 8-point dialog font; a
    // condensed face keeps the longer captions inside them where the system has one.
    QFont designFont = font();
    // The children inherit this font, and widenToCaption measures the captions in it at the end of
    // this method.
    designFont.setPointSize(8);
    designFont.setStretch(QFont::SemiCondensed);
    setFont(designFont);

    // Coordinates are twips relative to the widget's parent, not to the window. A null name leaves
    // the object name unset.
    auto place = [&](QWidget* w, const char* name, int l, int t, int wd, int h) {
        if (name)
            w->setObjectName(QLatin1String(name));
        w->setGeometry(tw.rect(l, t, wd, h));
        return w;
    };
    auto label = [&](QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                     int h) {
        auto* lab = new QLabel(text, parent);
        lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(lab, name, l, t, w, h);
        return lab;
    };
    // The box starts with "0" because a new bar also stands at 0 and sends no valueChanged until
    // it moves. Read-only keeps the bar the one way to change the number.
    auto lockedBox = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
        auto* box = new QLineEdit(QStringLiteral("0"), parent);
        box->setReadOnly(true);
        place(box, name, l, t, w, h);
        return box;
    };
    auto bar = [&](QWidget* parent, const char* name, int l, int t, int w, int h, int min,
                   int max) {
        auto* b = new FocusScrollBar(parent);
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(100);
        place(b, name, l, t, w, h);
        return b;
    };
    // A screen reader speaks a control by the name given here; the label's buddy
    // ties the two together for it as well.
    auto name = [](QWidget* control, QLabel* caption, const QString& spoken = {}) {
        // A label has one buddy, and a second setBuddy would replace the first. That is why the
        // number boxes are named with a null caption and the text passed in: the label stays tied
        // to its bar.
        if (caption)
            caption->setBuddy(control);
        control->setAccessibleName(spoken.isEmpty() && caption ? caption->text() : spoken);
    };
    auto etchedLine = [&](QWidget* parent, const char* name, int top, int width) {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // The width leaves 60 twips free at both ends. The height is set in pixels below, since a
        // sunken line needs one dark and one light row at any scale.
        const QRect r = tw.rect(60, top, width - 120, 0);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(r.left(), r.top(), r.width(), 2);
    };

    // The captionless frame that fills the window, holding everything.
    auto* outer = new QGroupBox(this);
    place(outer, "FrameAll", 0, 0, 5535, 5925);

    constexpr int settingsWidth = 5295;
    auto* settings = new QGroupBox(QStringLiteral("Настройки основного окна"), outer);
    place(settings, "FrameSettings", 120, 120, settingsWidth, 5175);

    // Size and start state.
    auto* sizes = new QGroupBox(settings);
    place(sizes, "FrameSize", 120, 240, 5055, 1455);
    QLabel* label1 = label(sizes, "Label1", QStringLiteral("Высота основного окна в пикселах"), 120,
                           120, 2775, 255);
    Text1 = lockedBox(sizes, "Text1", 3120, 120, 495, 285);
    // This wide range is provisional; form_load narrows both size bars to the screen before it
    // assigns the stored values.
    HScroll1 = bar(sizes, "HScroll1", 3600, 120, 1335, 255, 0, 32767);
    name(HScroll1, label1);
    name(Text1, nullptr, label1->text());
    QLabel* label2 =
        label(sizes, "Label2", QStringLiteral("Ширина экрана в пикселах"), 120, 360, 2775, 255);
    Text2 = lockedBox(sizes, "Text2", 3120, 360, 495, 285);
    HScroll2 = bar(sizes, "HScroll2", 3600, 360, 1335, 255, 0, 32767);
    name(HScroll2, label2);
    name(Text2, nullptr, label2->text());
    Option3 = new QRadioButton(QStringLiteral("Минимизировать окно при загрузке"), sizes);
    place(Option3, "Option3", 120, 600, 3255, 255);
    Option4 = new QRadioButton(QStringLiteral("Максимизировать окно при загрузке"), sizes);
    place(Option4, "Option4", 120, 840, 3255, 255);
    Option5 = new QRadioButton(QStringLiteral("Нормальные размеры окна"), sizes);
    place(Option5, "Option5", 120, 1080, 3135, 255);
    // This is also what remains when the stored start state is none of the three values form_load
    // knows.
    Option5->setChecked(true);

    // Position and behaviour.
    QLabel* label9 =
        label(settings, "Label9", QStringLiteral("Координаты верхнего правого угла окна"), 360,
              1800, 2415, 495);
    label9->setWordWrap(true);
    QLabel* label10 = label(settings, "Label10", QStringLiteral("X"), 2880, 1800, 375, 255);
    Text10 = lockedBox(settings, "Text10", 3360, 1800, 495, 285);
    HScroll4 = bar(settings, "HScroll4", 3840, 1800, 1335, 255, 0, 800);
    QLabel* label11 = label(settings, "Label11", QStringLiteral("Y"), 2880, 2040, 375, 255);
    Text9 = lockedBox(settings, "Text9", 3360, 2040, 495, 285);
    HScroll3 = bar(settings, "HScroll3", 3840, 2040, 1335, 255, 0, 600);
    const QString corner = label9->text() + QStringLiteral(": ");
    name(HScroll4, label10, corner + label10->text());
    name(Text10, nullptr, corner + label10->text());
    name(HScroll3, label11, corner + label11->text());
    name(Text9, nullptr, corner + label11->text());
    Check1 = new QCheckBox(QStringLiteral("Центрирование основного окна"), settings);
    place(Check1, "Check1", 120, 2400, 2895, 255);
    Check1->setChecked(true);
    Check3 = new QCheckBox(QStringLiteral("Всегда сворачивать в трей"), settings);
    place(Check3, "Check3", 120, 2640, 2895, 255);
    Check4 = new QCheckBox(QStringLiteral("Сохранение размеров и позиции окна"), settings);
    place(Check4, "Check4", 120, 2880, 3255, 255);

    etchedLine(settings, "Line1", 3240, settingsWidth);

    // The font's click area lies under everything else of its rows, so the
    // text box and the combo box keep their own clicks.
    auto* image3 = new ClickArea(settings);
    place(image3, "Image3", 240, 3840, 4815, 495);

    // Pane colours, font and style.
    QLabel* label8 = label(settings, "Label8", QStringLiteral("Цвет текста"), 240, 3360, 2895, 255);
    Shape1 = new ColourSwatch(settings);
    place(Shape1, "Shape1", 3240, 3360, 1815, 255);
    // Created after the swatch with the same rectangle, so it lies above it and receives the
    // clicks. Creating it first would put the swatch on top.
    auto* image2 = new ClickArea(settings);
    place(image2, "Image2", 3240, 3360, 1815, 255);
    name(image2, label8);
    QLabel* label7 =
        label(settings, "Label7", QStringLiteral("Цвет текстового поля"), 240, 3600, 2895, 255);
    Shape2 = new ColourSwatch(settings);
    place(Shape2, "Shape2", 3240, 3600, 1815, 255);
    auto* image1 = new ClickArea(settings);
    place(image1, "Image1", 3240, 3600, 1815, 255);
    name(image1, label7);

    Label3 =
        label(settings, "Label3", QStringLiteral("Шрифт текстового поля"), 240, 3840, 2895, 255);
    Text3 = new QLineEdit(settings);
    Text3->setReadOnly(true);
    place(Text3, "Text3", 3240, 3840, 1815, 285);
    name(image3, Label3);
    name(Text3, nullptr, Label3->text());
    // The row's caption is what the font button shows as focused.
    image3->setFocusArea(Label3->geometry().translated(-image3->pos()));
    Label12 = label(settings, "Label12", QStringLiteral("Размер шрифта"), 240, 4080, 2895, 255);
    Combo1 = new QComboBox(settings);
    Combo1->setEditable(true);
    // A typed size stays in the edit field and is not added to the list when Enter is pressed.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                      QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("32"),
                      QStringLiteral("48"), QStringLiteral("72")});
    Combo1->setEditText(QStringLiteral("8"));
    place(Combo1, "Combo1", 3240, 4080, 615, 315);
    name(Combo1, Label12);
    // On this desktop a combo box speaks its text; its typing field carries the name.
    name(Combo1->lineEdit(), nullptr, Label12->text());

    QLabel* label6 =
        label(settings, "Label6", QStringLiteral("Стиль текстового поля"), 240, 4320, 2895, 255);
    Option1 = new QRadioButton(QStringLiteral("Flat"), settings);
    place(Option1, "Option1", 3840, 4320, 615, 255);
    Option2 = new QRadioButton(QStringLiteral("3D"), settings);
    place(Option2, "Option2", 4440, 4320, 615, 255);
    // This choice stands when the stored style is neither True nor False.
    Option2->setChecked(true);
    label6->setBuddy(Option1);
    for (QRadioButton* style : {Option1, Option2})
        style->setAccessibleDescription(label6->text());

    etchedLine(settings, "Line2", 4680, settingsWidth);

    // Autosave.
    Check2 = new QCheckBox(QStringLiteral("Автосохранение каждые"), settings);
    place(Check2, "Check2", 120, 4800, 2295, 255);
    Text11 = lockedBox(settings, "Text11", 2520, 4800, 495, 285);
    HScroll5 = bar(settings, "HScroll5", 3240, 4800, 1215, 255, 0, 600);
    QLabel* label13 = label(settings, "Label13", QStringLiteral("Секунд"), 4560, 4800, 615, 255);
    // No label is passed, since the check box caption serves as the name; the unit after the bar
    // is given as the description instead.
    name(HScroll5, nullptr, Check2->text());
    HScroll5->setAccessibleDescription(label13->text());
    name(Text11, nullptr, Check2->text());
    Text11->setAccessibleDescription(label13->text());

    Command1 = new QPushButton(QStringLiteral("Сохранить"), outer);
    place(Command1, "Command1", 2160, 5400, 1455, 375);
    Command2 = new QPushButton(QStringLiteral("Отмена"), outer);
    place(Command2, "Command2", 3720, 5400, 1695, 375);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in another
    // control could then press one of them. Enter is handled in keyPressEvent.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    // Tab follows the rows from top to bottom, the colour and font buttons included.
    const QList<QWidget*> tabOrder{Text1,  HScroll1, Text2,    HScroll2, Option3, Option4, Option5,
                                   Text10, HScroll4, Text9,    HScroll3, Check1,  Check3,  Check4,
                                   image2, image1,   image3,   Text3,    Combo1,  Option1, Option2,
                                   Check2, Text11,   HScroll5, Command1, Command2};
    // setTabOrder places the second widget right after the first, so the pairs must be linked from
    // the front of the list to its end. A new control that takes the focus needs its place in the
    // list.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Option buttons belong together by their frame.
    auto* startState = new QButtonGroup(this);
    startState->addButton(Option3);
    startState->addButton(Option4);
    startState->addButton(Option5);
    auto* paneStyle = new QButtonGroup(this);
    paneStyle->addButton(Option1);
    paneStyle->addButton(Option2);

    // The numbers do not run in parallel here: HScroll3 with Text9 is Y, HScroll4 with Text10 is
    // X. Swapping them would store the coordinates the wrong way round, because command1_click
    // reads the position from the boxes.
    const std::pair<QScrollBar*, QLineEdit*> shown[] = {{HScroll1, Text1},
                                                        {HScroll2, Text2},
                                                        {HScroll3, Text9},
                                                        {HScroll4, Text10},
                                                        {HScroll5, Text11}};
    for (const auto& [b, box] : shown)
        connect(b, &QScrollBar::valueChanged, box,
                [box](int value) { box->setText(QString::number(value)); });

    // toggled also fires for changes made by code, so form_load ticking the box runs check4_click
    // too. That merely writes back the True it has just read.
    connect(Check4, &QCheckBox::toggled, this, &Form2::check4_click);
    connect(image1, &ClickArea::clicked, this, &Form2::image1_click);
    connect(image2, &ClickArea::clicked, this, &Form2::image2_click);
    connect(image3, &ClickArea::clicked, this, &Form2::image3_click);
    // Labels send no clicked signal, and Text3 lies above the font's click area and takes the
    // mouse itself. The filter lets all three open the font dialog as the area does.
    Label3->installEventFilter(this);
    Label12->installEventFilter(this);
    Text3->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form2::command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form2::command2_click);

    // A grey check box becomes two-state once the user clicks it.
    for (QCheckBox* box : {Check1, Check2, Check3})
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });

    // This has to wait until the controls are placed, since widenToCaption tests the room against
    // the siblings' final rectangles. Push buttons and click areas are passed over.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            widenToCaption(b);

    // Centred on the screen, whoever the parent is.
    if (const QScreen* s = screenOf(this)) {
        // The fixed size set at the top is already in force, so size() is final here. The whole
        // screen counts, including any part under a task bar.
        QRect r(QPoint(), size());
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
}

// The record is only read here, but the connections are live: moving a bar rewrites its number box
// at once.
void Form2::form_load() {
    const SettingsRecord& s = program_.settings;

    // 1-2: font size and autosave period.
    Combo1->setEditText(QString::number(s.PaneFontSize));
    assignBar(HScroll5, s.AutosavePeriod);
    // Set by hand because a bar that refused the value, or already stood at it, sends no signal.
    // The box then shows what the bar really holds.
    Text11->setText(QString::number(HScroll5->value()));

    // 3: the size bars reach the screen's size.
    if (const QScreen* screen = screenOf(this)) {
        const QSize px = screen->geometry().size();
        // The width goes to twips by the screen's own scale and back to pixels by the fixed one:
        // 1920 pixels at 12 twips are 23040 twips, which are then divided by ShownTwipsPerPixel.
        // The fraction is dropped.
        HScroll2->setMaximum(static_cast<int>(px.width() * twipsPerPixelX_) /
                             form2::ShownTwipsPerPixel);
        HScroll1->setMaximum(static_cast<int>(px.height() * twipsPerPixelY_) /
                             form2::ShownTwipsPerPixel);
    }
    // Raising the minimum lifts a bar that stands at 0, and its box follows. It must come before
    // the sizes are assigned, as assignBar judges a value by the range in force.
    HScroll2->setMinimum(333);
    HScroll1->setMinimum(200);

    // 4-5: position and size; a value outside a bar's range leaves the bar where it is.
    assignBar(HScroll4, form2::shownPixels(s.WindowLeft));
    assignBar(HScroll3, form2::shownPixels(s.WindowTop));
    // The boxes are written before the bars, so a stored size that a bar refuses is still shown.
    // If the bar accepts it, the same number is written again.
    Text1->setText(QString::number(form2::shownPixels(s.WindowHeight)));
    Text2->setText(QString::number(form2::shownPixels(s.WindowWidth)));
    assignBar(HScroll1, form2::shownPixels(s.WindowHeight));
    assignBar(HScroll2, form2::shownPixels(s.WindowWidth));

    // 6-8: font name, centring, colours.
    showField(Text3, form2::shownField(s.PaneFontName));
    assignCheck(Check1, s.CenterWindow);
    Shape2->setColor(static_cast<std::uint32_t>(s.PaneBackColor));
    Shape1->setColor(static_cast<std::uint32_t>(s.PaneTextColor));

    // 9: pane style; a stored flat style shows "Flat".
    if (s.Style3D == False)
        Option1->setChecked(true);
    else if (s.Style3D == True)
        Option2->setChecked(true);

    // 10-13: autosave, tray, start state, geometry flag.
    assignCheck(Check2, s.AutosaveOn);
    assignCheck(Check3, s.AlwaysTray);
    if (s.StartState == 2)
        Option4->setChecked(true);
    else if (s.StartState == 1)
        Option3->setChecked(true);
    else if (s.StartState == 0)
        Option5->setChecked(true);
    if (s.SaveGeometry == True)
        Check4->setChecked(true);
}

// The record changes at once, without waiting for the save button, and command2_click does not put
// the old value back. The file is written only in command1_click.
void Form2::check4_click(bool checked) {
    program_.settings.SaveGeometry = checked ? True : False;
}

// The dialogs object is shared through the program, so its common fields are set again before each
// use here. completeBaseName drops just the last suffix: "calc.one.exe" gives "calc.one".
void Form2::prepareDialogs() {
    CdlgEx& d = program_.dialogs();
    d.AppName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    d.CancelError = true;
    d.DialogTitle = DialogTitleText;
    d.Filter = FilterText;
    d.hOwner = this;
}

// RGBResult carries the colour both ways, the swatch's going in and the chosen one coming out. A
// cancel or a Failure leaves the swatch as it was, and `procedure` tells the error report which
// handler failed. The record gets the colour only on save.
void Form2::chooseColour(ColourSwatch* swatch, const QString& procedure) {
    try {
        CdlgEx& d = program_.dialogs();
        d.RGBResult = swatch->color();
        prepareDialogs();
        d.ShowColor();
        if (!d.Cancel)
            swatch->setColor(d.RGBResult);
    } catch (const Failure& f) {
        program_.dialogs().writeerror(f.number, f.description, procedure);
    }
}

// The numbers cross: Image1 lies over Shape2, the background colour, and Image2 over Shape1, the
// text colour.
void Form2::image1_click() {
    chooseColour(Shape2, QStringLiteral("image1_click"));
}
void Form2::image2_click() {
    chooseColour(Shape1, QStringLiteral("image2_click"));
}

// Reached from the font's click area and from eventFilter. The name goes into the record at once,
// while size and colour only go into their controls and wait for the save.
void Form2::image3_click() {
    try {
        CdlgEx& d = program_.dialogs();
        prepareDialogs();
        d.ShowFont();
        if (d.Cancel)
            return;
        // The name is cut or padded with spaces to the field's length, the form in which
        // command1_click stores it as well.
        program_.settings.PaneFontName = form2::fixedField(d.FontName, form2::FontFieldLength);
        showField(Text3, program_.settings.PaneFontName);
        Combo1->setEditText(QString::number(d.FontSize));
        Shape1->setColor(d.RGBResult);
    } catch (const Failure& f) {
        program_.dialogs().writeerror(f.number, f.description, QStringLiteral("image3_click"));
    }
}

// The steps run in a fixed order: check, fill the record, write it, show the main window, apply,
// close. A refused font size returns before the record is touched.
void Form2::command1_click() {
    // An entry the panes cannot take keeps the dialog open instead of being stored.
    const auto fontSize = form2::fontSizeFromText(Combo1->currentText(), program_.regional.decimal);
    if (!fontSize) {
        program_.platform.prompts->messageBox(FontSizeMessage, MsgButtons::Ok,
                                              MsgIcon::Exclamation);
        // With the whole entry selected, typing replaces it straight away.
        Combo1->setFocus();
        Combo1->lineEdit()->selectAll();
        return;
    }

    SettingsRecord& s = program_.settings;
    // The bar's range of 0 to 600 fits 16 bits, so this cast loses nothing.
    s.AutosavePeriod = static_cast<std::int16_t>(HScroll5->value());
    s.PaneFontSize = *fontSize;
    // Shows the number as stored: an entry of "012" becomes 12.
    Combo1->setEditText(QString::number(*fontSize));
    // A size that does not fit the record keeps the stored one.
    if (const auto h = form2::pixelsToTwips(HScroll1->value(), twipsPerPixelY_))
        s.WindowHeight = *h;
    if (const auto w = form2::pixelsToTwips(HScroll2->value(), twipsPerPixelX_))
        s.WindowWidth = *w;
    // Position uses the fixed factor that shownPixels divides by, so the same pixel number comes
    // back when the dialog is next loaded.
    if (const auto left = form2::pixelsToTwips(Text10->text().toInt(), form2::ShownTwipsPerPixel))
        s.WindowLeft = *left;
    if (const auto top = form2::pixelsToTwips(Text9->text().toInt(), form2::ShownTwipsPerPixel))
        s.WindowTop = *top;
    // A grey box counts as set: flagForCheckState gives True for anything but unchecked, so a
    // loaded 2 does not survive a save.
    s.CenterWindow = form2::flagForCheckState(Check1->checkState());
    // The colour's 32 bits are kept as they are and only read as signed; form_load casts them
    // back.
    s.PaneBackColor = static_cast<std::int32_t>(Shape2->color());
    s.PaneTextColor = static_cast<std::int32_t>(Shape1->color());
    s.Style3D = Option2->isChecked() ? True : False;
    s.AutosaveOn = form2::flagForCheckState(Check2->checkState());
    s.PaneFontName = form2::fixedField(Text3->text(), form2::FontFieldLength);
    // command2_click takes a zero here for a record that was never saved. The mark is set before
    // writing so that it reaches the file.
    s.SavedMark = form2::SavedMarkValue;
    s.AlwaysTray = form2::flagForCheckState(Check3->checkState());
    // The codes match those form_load reads: 2 maximized, 1 minimized, 0 normal size.
    s.StartState = Option4->isChecked() ? 2 : Option3->isChecked() ? 1 : 0;

    Program& program = program_;
    try {
        writeSettings(program.folder, s);
    } catch (const Failure& f) {
        // The record stays in memory and still applies to this run.
        program.dialogs().writeerror(f.number, f.description, QStringLiteral("command1_click"));
    }
    // The main window is there before the dialog goes: were the dialog the last
    // window on screen, closing it first would end the program.
    if (program.showMainWindow)
        program.showMainWindow();
    // The callback may be unset. It runs after the record is complete, so it finds the new values
    // even when writing the file failed.
    if (program.startSettingsApplication)
        program.startSettingsApplication();
    leave(QDialog::Accepted);
}

void Form2::command2_click() {
    // This reference does not go through the dialog, so it can still be used after leave has
    // closed it.
    Program& program = program_;
    const bool neverSaved = program.settings.SavedMark == 0;
    if (neverSaved) {
        // First start: end at once, nothing written.
        leave(QDialog::Rejected);
        if (program.quit)
            program.quit();
        return;
    }
    // As on save, the main window comes first, so that closing the dialog does not close the last
    // window.
    if (program.showMainWindow)
        program.showMainWindow();
    leave(QDialog::Rejected);
}

// The flag must be up before done runs, so that a close event arriving from then on is accepted by
// closeEvent. Calling done directly would skip that.
void Form2::leave(int result) {
    leaving_ = true;
    done(result);
}

// The inherited version would end the dialog with Rejected. leave calls done itself and so does
// not pass through here.
void Form2::reject() {}

// Esc does nothing and Enter presses only the button that has the focus, so a
// key in a box never saves or leaves by surprise.
void Form2::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // The keypad's Enter arrives with KeypadModifier and counts as plain. With Ctrl, Shift or
        // Alt held the key is swallowed and presses nothing. A focused ClickArea handles a first
        // Enter itself, before it could get here.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
            if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
                button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// No minimize button: a window manager that minimizes the dialog anyway (some
// do, with its owner) would leave it out of reach while it blocks every other
// window, the notification-area icon included.
void Form2::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    restoreIfMinimized(this, event);
}

// Ignoring the event keeps the dialog open, so a close request from the window system has no
// effect until leave has set the flag.
void Form2::closeEvent(QCloseEvent* event) {
    if (leaving_)
        event->accept();
    else
        event->ignore();
}

// Acts on release, as a button does: letting go outside the widget cancels the click. The event is
// passed on to the base class, so the text box still gets it.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == Label3 || watched == Label12 || watched == Text3)) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const auto* w = static_cast<QWidget*>(watched);
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()))
            image3_click();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvel
