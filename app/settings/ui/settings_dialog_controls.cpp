/*
 * Creates the dialog's widgets in one pass and leaves pointers to the controls in the struct. The
 * frames nest as dialog, outer, settings and sizes, and a place is given in twips from the corner
 * of its own parent, then turned into pixels by TwipsPerPixel. Small lambdas create, place and
 * name the controls; tab order, button groups and signal connections follow once the widgets
 * exist. Widening the captions and centring come last, because they work from the finished
 * geometry. Qt's parent links own the widgets, so the struct's pointers are good only while the
 * dialog lives.
 */
#include "settings/ui/settings_dialog_controls.h"

#include "services/qt/click_label.h"
#include "services/qt/twips.h"
#include "settings/ui/colour_swatch.h"
#include "settings/ui/focus_scroll_bar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace korvel {

namespace {

// A caption wider than its designed place may use free room to its right, so
// the system's font never cuts it while the place is kept where it fits.
void widenToCaption(QAbstractButton* button) {
    // The size hint depends on the font and style in force, so this has to run after the dialog's
    // font is set.
    const int wanted = button->sizeHint().width();
    QWidget* parent = button->parentWidget();
    if (wanted <= button->width() || !parent)
        return;
    // The new width stops at the parent's inner right edge: with that edge at 200, the left side
    // at 10 and 250 wanted, the button gets 190.
    QRect r = button->geometry();
    r.setWidth(std::min(wanted, parent->contentsRect().right() - r.left()));
    // A sibling that only the wider rectangle would touch cancels the widening altogether; the
    // button is not fitted into the gap before it. Siblings it already overlaps do not count, nor
    // do click labels, which draw no caption that could be covered.
    for (const QObject* o : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling && sibling != button && !qobject_cast<const ClickLabel*>(sibling) &&
            sibling->geometry().intersects(r) &&
            !sibling->geometry().intersects(button->geometry()))
            return;
    }
    // The limit at the parent's edge can come out smaller than the present width, and a button
    // must not shrink here.
    if (r.width() > button->width())
        button->setGeometry(r);
}

// May still return null when the application has no screen at all, so the caller has to check.
QScreen* screenOf(const QWidget* w) {
    if (QScreen* s = w->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

void SettingsDialogControls::build(QDialog& dialog, const TwipsPerPixel& tw) {
    // The controls have fixed places and no layout, so a resized dialog would not rearrange them.
    // At 15 twips per pixel this is 369 by 395 pixels.
    dialog.setFixedSize(tw.size(5535, 5925));
    dialog.setBackgroundRole(QPalette::Window);
    // The places below are laid out for a narrow 8-point dialog font; a condensed
    // face keeps the longer captions inside them where the system has one.
    QFont designFont = dialog.font();
    // Child widgets inherit this font, and the caption widths measured at the end of build depend
    // on it.
    designFont.setPointSize(8);
    designFont.setStretch(QFont::SemiCondensed);
    dialog.setFont(designFont);

    // Sets the place relative to the widget's parent, so the widget must already have its final
    // parent. A null name leaves the object name unset.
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
    auto lockedBox = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
        // The text matches a new bar's value of 0. A bar emits valueChanged only on a change, so
        // setting it to 0 later would not fill an empty box.
        auto* box = new QLineEdit(QStringLiteral("0"), parent);
        box->setReadOnly(true);
        place(box, name, l, t, w, h);
        return box;
    };
    auto bar = [&](QWidget* parent, const char* name, int l, int t, int w, int h, int min,
                   int max) {
        auto* b = new FocusScrollBar(parent);
        // The bar clamps whatever is set later to this range; with a maximum of 600, a value of
        // 700 becomes 600.
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(100);
        place(b, name, l, t, w, h);
        return b;
    };
    // A screen reader speaks a control by the name given here; the label's buddy
    // ties the two together for it as well.
    auto name = [](QWidget* control, QLabel* caption, const QString& spoken = {}) {
        // A label has a single buddy, so a second control described by the same label is named
        // with a null caption and the text passed in `spoken`.
        if (caption)
            caption->setBuddy(control);
        control->setAccessibleName(spoken.isEmpty() && caption ? caption->text() : spoken);
    };
    auto etchedLine = [&](QWidget* parent, const char* name, int top, int width) {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // The line keeps 60 twips free on both sides: for a width of 5295 it runs from 60 to 5235.
        // Its height is set below in pixels, since the zero height given here leaves nothing to
        // draw the sunken edge in.
        const QRect r = tw.rect(60, top, width - 120, 0);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(r.left(), r.top(), r.width(), 2);
    };

    // An invisible button over (or under) a row; Tab reaches it like any button.
    auto clickArea = [](QWidget* parent) {
        auto* area = new ClickLabel(QString(), parent);
        // Tab focus alone means that a click on the area does not take the keyboard focus away
        // from another control.
        area->setFocusPolicy(Qt::TabFocus);
        return area;
    };

    // The captionless frame that fills the window, holding everything.
    auto* outer = new QGroupBox(&dialog);
    place(outer, "FrameAll", 0, 0, 5535, 5925);

    constexpr int settingsWidth = 5295;
    auto* settings = new QGroupBox(QStringLiteral("Настройки основного окна"), outer);
    place(settings, "FrameSettings", 120, 120, settingsWidth, 5175);

    // Size and start state.
    auto* sizes = new QGroupBox(settings);
    place(sizes, "FrameSize", 120, 240, 5055, 1455);
    QLabel* label1 = label(sizes, "Label1", QStringLiteral("Высота основного окна в пикселах"), 120,
                           120, 2775, 255);
    // The box ends at 3120 + 495 = 3615 and the bar starts at 3600, so the two overlap by 15 twips
    // and look joined. The other box and bar pairs of this frame and of the corner repeat this.
    heightBox = lockedBox(sizes, "Text1", 3120, 120, 495, 285);
    heightBar = bar(sizes, "HScroll1", 3600, 120, 1335, 255, 0, 32767);
    name(heightBar, label1);
    // Box and bar speak the same caption, because both take part in the tab order and show one
    // value.
    name(heightBox, nullptr, label1->text());
    QLabel* label2 =
        label(sizes, "Label2", QStringLiteral("Ширина экрана в пикселах"), 120, 360, 2775, 255);
    widthBox = lockedBox(sizes, "Text2", 3120, 360, 495, 285);
    widthBar = bar(sizes, "HScroll2", 3600, 360, 1335, 255, 0, 32767);
    name(widthBar, label2);
    name(widthBox, nullptr, label2->text());
    startMinimized = new QRadioButton(QStringLiteral("Минимизировать окно при загрузке"), sizes);
    place(startMinimized, "Option3", 120, 600, 3255, 255);
    startMaximized = new QRadioButton(QStringLiteral("Максимизировать окно при загрузке"), sizes);
    place(startMaximized, "Option4", 120, 840, 3255, 255);
    startNormal = new QRadioButton(QStringLiteral("Нормальные размеры окна"), sizes);
    place(startNormal, "Option5", 120, 1080, 3135, 255);
    // Gives the group a checked button from the start, before any record is shown.
    startNormal->setChecked(true);

    // Position and behaviour.
    QLabel* label9 =
        label(settings, "Label9", QStringLiteral("Координаты верхнего правого угла окна"), 360,
              1800, 2415, 495);
    // The caption is too long for one line of its 2415 twips; the height of 495 leaves room for a
    // second.
    label9->setWordWrap(true);
    QLabel* label10 = label(settings, "Label10", QStringLiteral("X"), 2880, 1800, 375, 255);
    leftBox = lockedBox(settings, "Text10", 3360, 1800, 495, 285);
    // The corner's bars end at 800 across and 600 down, whatever the size of the screen.
    leftBar = bar(settings, "HScroll4", 3840, 1800, 1335, 255, 0, 800);
    QLabel* label11 = label(settings, "Label11", QStringLiteral("Y"), 2880, 2040, 375, 255);
    topBox = lockedBox(settings, "Text9", 3360, 2040, 495, 285);
    topBar = bar(settings, "HScroll3", 3840, 2040, 1335, 255, 0, 600);
    // "X" or "Y" alone would tell a listener little, so the spoken name puts the caption of the
    // whole row before the letter.
    const QString corner = label9->text() + QStringLiteral(": ");
    name(leftBar, label10, corner + label10->text());
    name(leftBox, nullptr, corner + label10->text());
    name(topBar, label11, corner + label11->text());
    name(topBox, nullptr, corner + label11->text());
    centreWindow = new QCheckBox(QStringLiteral("Центрирование основного окна"), settings);
    place(centreWindow, "Check1", 120, 2400, 2895, 255);
    centreWindow->setChecked(true);
    alwaysTray = new QCheckBox(QStringLiteral("Всегда сворачивать в трей"), settings);
    place(alwaysTray, "Check3", 120, 2640, 2895, 255);
    saveGeometry = new QCheckBox(QStringLiteral("Сохранение размеров и позиции окна"), settings);
    place(saveGeometry, "Check4", 120, 2880, 3255, 255);

    etchedLine(settings, "Line1", 3240, settingsWidth);

    // The font's click area lies under everything else of its rows, so the
    // text box and the combo box keep their own clicks.
    fontArea = clickArea(settings);
    // Qt stacks siblings in the order of their creation, so the area has to be created before the
    // boxes of its rows. It spans 3840 to 4335 and so covers both the font name row and the size
    // row.
    place(fontArea, "Image3", 240, 3840, 4815, 495);

    // Pane colours, font and style.
    QLabel* label8 = label(settings, "Label8", QStringLiteral("Цвет текста"), 240, 3360, 2895, 255);
    textColour = new ColourSwatch(settings);
    place(textColour, "Shape1", 3240, 3360, 1815, 255);
    // Created after the swatch and given the same rectangle, the area lies on top of it and
    // receives the clicks. The background colour below is built the same way.
    textColourArea = clickArea(settings);
    place(textColourArea, "Image2", 3240, 3360, 1815, 255);
    name(textColourArea, label8);
    QLabel* label7 =
        label(settings, "Label7", QStringLiteral("Цвет текстового поля"), 240, 3600, 2895, 255);
    backColour = new ColourSwatch(settings);
    place(backColour, "Shape2", 3240, 3600, 1815, 255);
    backColourArea = clickArea(settings);
    place(backColourArea, "Image1", 3240, 3600, 1815, 255);
    name(backColourArea, label7);

    fontCaption =
        label(settings, "Label3", QStringLiteral("Шрифт текстового поля"), 240, 3840, 2895, 255);
    fontName = new QLineEdit(settings);
    fontName->setReadOnly(true);
    place(fontName, "Text3", 3240, 3840, 1815, 285);
    name(fontArea, fontCaption);
    name(fontName, nullptr, fontCaption->text());
    // The row's caption is what the font button shows as focused.
    fontArea->setFocusArea(fontCaption->geometry().translated(-fontArea->pos()));
    fontSizeCaption =
        label(settings, "Label12", QStringLiteral("Размер шрифта"), 240, 4080, 2895, 255);
    fontSize = new QComboBox(settings);
    // The user may type a size that is not in the list; NoInsert then keeps Enter from adding the
    // typed text to the list.
    fontSize->setEditable(true);
    fontSize->setInsertPolicy(QComboBox::NoInsert);
    fontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                        QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("32"),
                        QStringLiteral("48"), QStringLiteral("72")});
    fontSize->setEditText(QStringLiteral("8"));
    place(fontSize, "Combo1", 3240, 4080, 615, 315);
    name(fontSize, fontSizeCaption);
    // On this desktop a combo box speaks its text; its typing field carries the name.
    name(fontSize->lineEdit(), nullptr, fontSizeCaption->text());

    QLabel* label6 =
        label(settings, "Label6", QStringLiteral("Стиль текстового поля"), 240, 4320, 2895, 255);
    flatStyle = new QRadioButton(QStringLiteral("Flat"), settings);
    place(flatStyle, "Option1", 3840, 4320, 615, 255);
    style3D = new QRadioButton(QStringLiteral("3D"), settings);
    place(style3D, "Option2", 4440, 4320, 615, 255);
    style3D->setChecked(true);
    label6->setBuddy(flatStyle);
    // Both buttons already speak their own captions, "Flat" and "3D", so the row's caption goes
    // into the description instead of replacing the name.
    for (QRadioButton* style : {flatStyle, style3D})
        style->setAccessibleDescription(label6->text());

    etchedLine(settings, "Line2", 4680, settingsWidth);

    // Autosave.
    autosave = new QCheckBox(QStringLiteral("Автосохранение каждые"), settings);
    place(autosave, "Check2", 120, 4800, 2295, 255);
    autosaveBox = lockedBox(settings, "Text11", 2520, 4800, 495, 285);
    // The value counts seconds, so the longest interval the bar offers is 600, or ten minutes.
    autosaveBar = bar(settings, "HScroll5", 3240, 4800, 1215, 255, 0, 600);
    QLabel* label13 = label(settings, "Label13", QStringLiteral("Секунд"), 4560, 4800, 615, 255);
    // The bar has no label of its own and borrows the check box's caption; the unit is added as
    // its description.
    name(autosaveBar, nullptr, autosave->text());
    autosaveBar->setAccessibleDescription(label13->text());
    name(autosaveBox, nullptr, autosave->text());
    autosaveBox->setAccessibleDescription(label13->text());

    saveButton = new QPushButton(QStringLiteral("Сохранить"), outer);
    place(saveButton, "Command1", 2160, 5400, 1455, 375);
    cancelButton = new QPushButton(QStringLiteral("Отмена"), outer);
    place(cancelButton, "Command2", 3720, 5400, 1695, 375);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in
    // another control could then press one of them.
    saveButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    // Tab follows the rows from top to bottom, the colour and font buttons included.
    const QList<QWidget*> tabOrder{
        heightBox,   heightBar,    widthBox,       widthBar,       startMinimized, startMaximized,
        startNormal, leftBox,      leftBar,        topBox,         topBar,         centreWindow,
        alwaysTray,  saveGeometry, textColourArea, backColourArea, fontArea,       fontName,
        fontSize,    flatStyle,    style3D,        autosave,       autosaveBox,    autosaveBar,
        saveButton,  cancelButton};
    // Every call puts the second widget right after the first, so the pairs must be chained from
    // front to back. A control added to the dialog needs its place in this list too.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Option buttons belong together by their frame.
    auto* startState = new QButtonGroup(&dialog);
    // A button group is exclusive by default, so checking one button clears the others. The groups
    // are children of the dialog and go away with it.
    startState->addButton(startMinimized);
    startState->addButton(startMaximized);
    startState->addButton(startNormal);
    auto* paneStyle = new QButtonGroup(&dialog);
    paneStyle->addButton(flatStyle);
    paneStyle->addButton(style3D);

    const std::pair<QScrollBar*, QLineEdit*> shown[] = {{heightBar, heightBox},
                                                        {widthBar, widthBox},
                                                        {topBar, topBox},
                                                        {leftBar, leftBox},
                                                        {autosaveBar, autosaveBox}};
    // The link runs one way, from bar to box, which suffices because the boxes are read-only. The
    // box is also the connection's context, so the connection ends when the box is destroyed.
    for (const auto& [b, box] : shown)
        QObject::connect(b, &QScrollBar::valueChanged, box,
                         [box](int value) { box->setText(QString::number(value)); });

    // A grey check box becomes two-state once the user clicks it.
    for (QCheckBox* box : {centreWindow, autosave, alwaysTray})
        QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });

    // The search goes through the nested frames as well, and push buttons keep their designed
    // size. All controls must be placed by now, since the siblings' geometry decides how far a
    // caption may grow.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            widenToCaption(b);

    // Centred on the screen, whoever the parent is.
    if (const QScreen* s = screenOf(&dialog)) {
        // Uses the full screen, task bar included, and the dialog's size without its window frame.
        // On a 1920 by 1080 screen at the origin, a dialog of 369 by 395 gets its top left corner
        // at 775, 342.
        QRect r(QPoint(), dialog.size());
        r.moveCenter(s->geometry().center());
        dialog.move(r.topLeft());
    }
}

} // namespace korvel
