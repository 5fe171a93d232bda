/*
 * Works the real settings dialog through clicks, keys and control values, and checks what reaches
 * the settings record, the options file, the router and the prompts. A test prepares
 * program->settings, calls open(), changes controls by their object names and leaves through
 * "Command1" (save) or "Command2" (cancel). Saving must change the record, write options.calc and
 * tell the router; cancelling must write no file. The system dialogs are fakes that hand out
 * prepared answers, so the record has to be filled before open() and the answers before the click.
 */
#include "settings/ui/settings_dialog.h"

#include "common/usable_settings.h"
#include "fakes/fake_platform.h"
#include "fakes/recording_router.h"
#include "program/program.h"
#include "services/cdlgex.h"
#include "settings/ui/colour_swatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace korvel;
using korvel::testing::FakePlatform;
using korvel::testing::FakeSystemDialogs;
using korvel::testing::RecordingRouter;
using korvel::testing::usableSettings;

namespace {

// There are 1440 twips to an inch, so a screen of 96 dots per inch has 15 twips per pixel and one
// of 120 has 12. Expected values are worked out from the real screen, because the tests may run at
// another density.
double twipsPerPixelX() {
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}
double twipsPerPixelY() {
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// nearbyint() rounds halves to even in the default rounding mode, as pixelsToTwips() does. The
// product must fit 16 bits: 600 pixels at 15 twips are 9000.
std::int16_t twips(int pixels, double perPixel) {
    return static_cast<std::int16_t>(std::nearbyint(pixels * perPixel));
}

// Colour and font dialogs that fail as a broken system dialog would.
class FailingDialogs : public FakeSystemDialogs {
public:
    // Throws the program's own kind of error, which carries a number and a text; both must appear
    // in the message and the number in the log.
    std::optional<std::uint32_t> chooseColor(const ColorRequest&) override {
        throw Failure(failures::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
    }
    std::optional<FontChoice> chooseFont(QObject*, const FontChoice&) override {
        throw Failure(failures::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
    }
};

// Colour and font dialogs broken beyond a reported failure: they throw what no
// command expects.
class ThrowingDialogs : public FakeSystemDialogs {
public:
    // A runtime_error is no Failure, so a handler that catches only Failure would let it through.
    // That is the case this class is there to provoke.
    std::optional<std::uint32_t> chooseColor(const ColorRequest&) override {
        throw std::runtime_error("colour dialog broke");
    }
    std::optional<FontChoice> chooseFont(QObject*, const FontChoice&) override {
        throw std::runtime_error("font dialog broke");
    }
};

class SettingsDialogTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works without its
    // directory or its program.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        makeProgram(fake.platform());
    }

    // Also called by tests that need other services than the fakes. The settings live in the
    // program, so savedRecord() has to come after this call, and a dialog still open on the old
    // program has to be closed before it.
    void makeProgram(Platform platform) {
        program = std::make_unique<Program>(platform, Regional::russian(), dir.path());
        program->setRouter(&router);
    }

    // A record as a previous "Сохранить" left it.
    void savedRecord() {
        SettingsRecord& s = program->settings;
        s = usableSettings();
        // 5 letters and 45 spaces fill the 50 characters of the field, the form in which a saved
        // name is kept.
        s.PaneFontName = QStringLiteral("Arial") + QString(45, ' ');
        // Built from whole pixels of this screen, so that showing the size and saving it again can
        // give back the same number.
        s.WindowHeight = twips(400, twipsPerPixelY());
        s.WindowWidth = twips(600, twipsPerPixelX());
        s.PaneTextColor = 0x00000080;
    }

    // Each call builds a new dialog in place of the old one, so it shows the record as it is now.
    // Changes made to program->settings afterwards need another open() to be seen.
    SettingsDialog& open() {
        form = std::make_unique<SettingsDialog>(*program);
        form->show();
        return *form;
    }

    // Searches by type and object name together: a control that has the name but another type
    // counts as missing as well and is reported under that name.
    template <class T> T* child(const char* name) {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* lineEdit) { return child<QLineEdit>(lineEdit)->text(); }
    // Works for check boxes and option buttons alike. A grey check box counts as checked here too,
    // so tests that care about grey ask for checkState().
    bool checked(const char* button) { return child<QAbstractButton>(button)->isChecked(); }
    int bar(const char* name) { return child<QScrollBar>(name)->value(); }
    std::uint32_t swatch(const char* name) { return child<ColourSwatch>(name)->color(); }
    // Without a position QTest clicks the middle of the widget.
    void click(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }

    QString optionsPath() const { return dir.filePath(QStringLiteral("options.calc")); }
    // A file that cannot be opened reads as empty. Tests therefore assert the full record size
    // before they look at single bytes.
    QByteArray optionsBytes() const {
        QFile f(optionsPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    // Joins two bytes, low byte first: DC 05 becomes 0x05DC, which is 1500. Each byte is made
    // unsigned first, since a negative char would otherwise fill the upper bits with ones; the
    // outer cast brings the sign of the whole number back.
    static int int16At(const QByteArray& b, int offset) {
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[offset]) |
                                         (static_cast<std::uint8_t>(b[offset + 1]) << 8));
    }

    // Members are destroyed from the last to the first, so the dialog goes before the program it
    // was built on, and the directory goes last, when nobody writes to it any more.
    QTemporaryDir dir;
    FakePlatform fake;
    RecordingRouter router; // outlives the program and the dialog
    std::unique_ptr<Program> program;
    std::unique_ptr<SettingsDialog> form;
};

TEST_F(SettingsDialogTest, ControlsCarryTheirNamesTextsAndPlaces) {
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Настройки"));
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    // The size is laid down in twips: at 15 per pixel, 5535 by 5925 gives 369 by 395 pixels.
    EXPECT_EQ(form->size(), QSize(std::lround(5535 / tx), std::lround(5925 / ty)));

    struct Row {
        const char* name;
        const char* text;
    };
    // The text is compared only for labels and buttons. For text boxes, scroll bars, swatches and
    // the combo box the empty string is a filler; their values are checked by other tests.
    const Row rows[] = {
        {"Label1", "Высота основного окна в пикселах"},
        {"Text1", ""},
        {"HScroll1", ""},
        {"Label2", "Ширина экрана в пикселах"},
        {"HScroll2", ""},
        {"Option3", "Минимизировать окно при загрузке"},
        {"Option4", "Максимизировать окно при загрузке"},
        {"Option5", "Нормальные размеры окна"},
        {"Label9", "Координаты верхнего правого угла окна"},
        {"Label10", "X"},
        {"Text10", ""},
        {"HScroll4", ""},
        {"Label11", "Y"},
        {"Text9", ""},
        {"HScroll3", ""},
        {"Check1", "Центрирование основного окна"},
        {"Check3", "Всегда сворачивать в трей"},
        {"Check4", "Сохранение размеров и позиции окна"},
        {"Label8", "Цвет текста"},
        {"Shape1", ""},
        {"Image2", ""},
        {"Label7", "Цвет текстового поля"},
        {"Shape2", ""},
        {"Image1", ""},
        {"Label3", "Шрифт текстового поля"},
        {"Text3", ""},
        {"Image3", ""},
        {"Label12", "Размер шрифта"},
        {"Combo1", ""},
        {"Label6", "Стиль текстового поля"},
        {"Option1", "Flat"},
        {"Option2", "3D"},
        {"Check2", "Автосохранение каждые"},
        {"Text11", ""},
        {"HScroll5", ""},
        {"Label13", "Секунд"},
        {"Command1", "Сохранить"},
        {"Command2", "Отмена"},
    };
    const QRect inside = form->rect();
    std::vector<QWidget*> controls;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* w = child<QWidget>(r.name);
        ASSERT_NE(w, nullptr);
        const QString expected = QString::fromUtf8(r.text);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), expected);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(button->text(), expected);
        }
        // Whole inside the dialog and inside the frame that holds it.
        const QRect onDialog(w->mapTo(form.get(), QPoint()), w->size());
        EXPECT_TRUE(inside.contains(onDialog)) << onDialog.x() << "," << onDialog.y();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
        EXPECT_GT(w->width(), 0);
        EXPECT_GT(w->height(), 0);
        // The invisible click areas lie over or under their rows on purpose.
        const bool clickArea =
            w->inherits("korvel::ClickLabel") && qobject_cast<QLabel*>(w)->text().isEmpty();
        if (!clickArea)
            controls.push_back(w);
    }
    // No visible control covers another: where neighbours meet (a text box is a
    // little taller than its row) they share at most a sliver of a few pixels.
    const int sliver = static_cast<int>(std::lround(75 / twipsPerPixelY()));
    // Starting j after i takes each pair once and never compares a control with itself.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(form.get(), QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapTo(form.get(), QPoint()), controls[j]->size());
            // Only the thinner side of the shared area counts. A strip 100 wide and 4 high is two
            // neighbours touching and passes at a limit of 5; a patch of 10 by 10 is a real
            // overlap and fails.
            const QRect both = a.intersected(b);
            EXPECT_TRUE(both.isEmpty() || std::min(both.width(), both.height()) <= sliver)
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
        }
    // The colour areas cover their swatches exactly; the font area its rows' captions.
    for (auto [area, swatch] : {std::pair{"Image2", "Shape1"}, std::pair{"Image1", "Shape2"}})
        EXPECT_EQ(child<QWidget>(area)->geometry(), child<QWidget>(swatch)->geometry()) << area;
    // The font area has to contain these rows but may be larger, unlike the colour areas, which
    // must match their swatches exactly.
    for (const char* row : {"Label3", "Text3", "Label12"})
        EXPECT_TRUE(child<QWidget>("Image3")->geometry().contains(child<QWidget>(row)->geometry()))
            << row;
    // Check boxes and option buttons show their whole captions.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            // sizeHint() grows with the caption and the font in use, so a width below it would cut
            // the text.
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        }
    }

    // The size rows sit in their own captionless group; everything else in the settings frame.
    EXPECT_EQ(child<QWidget>("Option5")->parentWidget(), child<QWidget>("Label1")->parentWidget());
    // Option buttons under one parent switch each other off. The start options and the Flat/3D
    // pair need different parents, or choosing a style would clear the start option.
    EXPECT_NE(child<QWidget>("Option5")->parentWidget(), child<QWidget>("Option1")->parentWidget());
    auto* settingsFrame = qobject_cast<QGroupBox*>(child<QWidget>("Option1")->parentWidget());
    ASSERT_NE(settingsFrame, nullptr);
    EXPECT_EQ(settingsFrame->title(), QStringLiteral("Настройки основного окна"));

    EXPECT_TRUE(child<QLineEdit>("Text1")->isReadOnly());
    // The name can be changed only through the font dialog, not by typing, whereas the size box
    // below takes free text.
    EXPECT_TRUE(child<QLineEdit>("Text3")->isReadOnly());
    EXPECT_TRUE(child<QComboBox>("Combo1")->isEditable());
    QStringList items;
    for (int i = 0; i < child<QComboBox>("Combo1")->count(); ++i)
        items << child<QComboBox>("Combo1")->itemText(i);
    EXPECT_EQ(items, QStringList({"8", "10", "12", "14", "16", "32", "48", "72"}));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Range {
        const char* name;
        int min, max;
    };
    // The upper ends of the two size bars are the screen in twips divided by 15, not its plain
    // pixel count: 1080 rows give 1080 at 96 dots per inch, but 1080 * 12 / 15 = 864 at 120.
    const Range ranges[] = {
        {"HScroll1", 200, static_cast<int>(screen.height() * ty) / 15},
        {"HScroll2", 333, static_cast<int>(screen.width() * tx) / 15},
        {"HScroll3", 0, 600},
        {"HScroll4", 0, 800},
        {"HScroll5", 0, 600},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(child<QScrollBar>(r.name)->minimum(), r.min);
        EXPECT_EQ(child<QScrollBar>(r.name)->maximum(), r.max);
        EXPECT_EQ(child<QScrollBar>(r.name)->pageStep(), 100);
    }
}

TEST_F(SettingsDialogTest, FreshRecordShowsZerosAndFlat) {
    open();
    // 0 is not in the list of sizes; the box can show it only because it is editable.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("0"));
    EXPECT_EQ(text("Text3"), QString());
    EXPECT_EQ(swatch("Shape1"), 0u);
    EXPECT_EQ(swatch("Shape2"), 0u);
    EXPECT_TRUE(checked("Option1"));
    EXPECT_FALSE(checked("Option2"));
    for (const char* box : {"Check1", "Check2", "Check3", "Check4"})
        EXPECT_FALSE(checked(box)) << box;
    EXPECT_TRUE(checked("Option5"));
    EXPECT_FALSE(checked("Option3"));
    EXPECT_FALSE(checked("Option4"));
    EXPECT_EQ(text("Text1"), QStringLiteral("0"));
    EXPECT_EQ(text("Text2"), QStringLiteral("0"));
    // The bars cannot go below their minimum, so they stand at 200 and 333 while the text boxes
    // show the stored 0. The next test shows which of the two is saved.
    EXPECT_EQ(bar("HScroll1"), 200);
    EXPECT_EQ(bar("HScroll2"), 333);
    EXPECT_EQ(text("Text10"), QStringLiteral("0"));
    EXPECT_EQ(text("Text9"), QStringLiteral("0"));
    EXPECT_EQ(text("Text11"), QStringLiteral("0"));
}

TEST_F(SettingsDialogTest, SavingAFreshRecordUnchangedStoresTheDefaults) {
    open();
    click("Command1");

    const SettingsRecord& s = program->settings;
    // The size box showed 0, which is stored as the default 8, and the box itself is brought up to
    // date with the stored number.
    EXPECT_EQ(s.PaneFontSize, 8);
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("8"));
    EXPECT_EQ(s.Style3D, toFlag(false));
    EXPECT_EQ(s.PaneTextColor, 0);
    EXPECT_EQ(s.PaneBackColor, 0);
    // Width and height come from the bars, which stood at their minimum, and not from the 0 in the
    // text boxes.
    EXPECT_EQ(s.WindowWidth, twips(333, twipsPerPixelX()));
    EXPECT_EQ(s.WindowHeight, twips(200, twipsPerPixelY()));
    EXPECT_EQ(s.WindowLeft, 0);
    EXPECT_EQ(s.WindowTop, 0);
    EXPECT_EQ(s.AutosaveOn, toFlag(false));
    EXPECT_EQ(s.AutosavePeriod, 0);
    EXPECT_EQ(s.CenterWindow, toFlag(false));
    EXPECT_EQ(s.AlwaysTray, toFlag(false));
    EXPECT_EQ(s.StartState, 0);
    EXPECT_EQ(s.SavedMark, 123);
    // A name that was never chosen is stored as 50 spaces, no longer as the empty field of a fresh
    // record.
    EXPECT_EQ(s.PaneFontName, QString(50, ' '));

    const QByteArray file = optionsBytes();
    ASSERT_EQ(file.size(), SettingsRecordSize);
    // Places in the file are fixed: the font name takes bytes 4 to 53, height and width two bytes
    // each from 335 and 337, the saved mark 353 and the font size 358. A field that moves breaks
    // files already written.
    EXPECT_EQ(static_cast<std::uint8_t>(file[353]), 123);
    EXPECT_EQ(static_cast<std::uint8_t>(file[358]), 8);
    EXPECT_EQ(file.mid(4, 50), QByteArray(50, ' '));
    EXPECT_EQ(int16At(file, 337), twips(333, twipsPerPixelX()));
    EXPECT_EQ(int16At(file, 335), twips(200, twipsPerPixelY()));

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // A successful save shows the main window and applies the settings once each, also on a first
    // start, where cancelling would end the program instead.
    EXPECT_EQ(router.mainWindowShown, 1);
    EXPECT_EQ(router.settingsApplied, 1);
    EXPECT_EQ(router.quits, 0);
}

TEST_F(SettingsDialogTest, ChoosingFourteenPointsStoresItAndAppliesTheSettings) {
    savedRecord();
    open();
    auto* combo = child<QComboBox>("Combo1");
    // The saved record holds size 10, so a 14 in the record and the file can only come from this
    // choice.
    combo->setCurrentIndex(combo->findText(QStringLiteral("14")));
    click("Command1");

    EXPECT_EQ(program->settings.PaneFontSize, 14);
    const QByteArray file = optionsBytes();
    ASSERT_EQ(file.size(), SettingsRecordSize);
    EXPECT_EQ(static_cast<std::uint8_t>(file[358]), 14);
    EXPECT_EQ(router.settingsApplied, 1);
    EXPECT_EQ(router.mainWindowShown, 1);
}

TEST_F(SettingsDialogTest, LeftAtOneHundredPixelsWithoutCentringStoresFifteenHundredTwips) {
    savedRecord();
    open();
    // The saved record has centring on, so the click that follows clears it. Without this check a
    // change in usableSettings() would make that click tick the box.
    ASSERT_TRUE(checked("Check1"));
    click("Check1");
    child<QScrollBar>("HScroll4")->setValue(100);
    EXPECT_EQ(text("Text10"), QStringLiteral("100"));
    // One page step is 100, so the bar moves from 0 to 100 the way a click beside its handle would
    // move it, and the text box has to follow.
    child<QScrollBar>("HScroll3")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(text("Text9"), QStringLiteral("100"));
    click("Command1");

    // 100 pixels times 15 twips.
    EXPECT_EQ(program->settings.WindowLeft, 1500);
    EXPECT_EQ(program->settings.WindowTop, 1500);
    EXPECT_EQ(program->settings.CenterWindow, toFlag(false));
    const QByteArray file = optionsBytes();
    ASSERT_EQ(file.size(), SettingsRecordSize);
    // The left edge is stored at byte 354 and the centring flag at 339, where two zero bytes mean
    // off.
    EXPECT_EQ(int16At(file, 354), 1500);
    EXPECT_EQ(int16At(file, 339), 0);
}

TEST_F(SettingsDialogTest, SavedRecordShowsItsValuesAndSavesBackUnchanged) {
    savedRecord();
    SettingsRecord& s = program->settings;
    // Whole multiples of 15 twips, so no fraction is lost on the way through the dialog: 1500
    // shows as 100, 300 as 20, and both come back the same.
    s.WindowLeft = 1500;
    s.WindowTop = 300;
    s.AutosavePeriod = 120;
    s.AutosaveOn = toFlag(true);
    s.StartState = 2;
    s.SaveGeometry = toFlag(true);
    s.AlwaysTray = toFlag(true);
    // A copy, since s refers to the program's own record, which the save below overwrites.
    const SettingsRecord before = s;
    open();

    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(text("Text1"), QString::number(before.WindowHeight / 15));
    EXPECT_EQ(bar("HScroll1"), before.WindowHeight / 15);
    EXPECT_EQ(text("Text2"), QString::number(before.WindowWidth / 15));
    EXPECT_EQ(text("Text10"), QStringLiteral("100"));
    EXPECT_EQ(text("Text9"), QStringLiteral("20"));
    EXPECT_EQ(text("Text11"), QStringLiteral("120"));
    EXPECT_EQ(text("Text3"), before.PaneFontName);
    // The name is padded to 50 characters. With the cursor at the end a narrow box would scroll to
    // the spaces and hide the name.
    EXPECT_EQ(child<QLineEdit>("Text3")->cursorPosition(), 0);
    EXPECT_EQ(swatch("Shape2"), 0x00FFFFFFu);
    EXPECT_EQ(swatch("Shape1"), 0x00000080u);
    EXPECT_TRUE(checked("Option2"));
    EXPECT_FALSE(checked("Option1"));
    EXPECT_TRUE(checked("Option4"));
    for (const char* box : {"Check1", "Check2", "Check3", "Check4"})
        EXPECT_TRUE(checked(box)) << box;

    click("Command1");
    const SettingsRecord& after = program->settings;
    EXPECT_EQ(after.PaneFontName, before.PaneFontName);
    EXPECT_EQ(after.PaneFontSize, before.PaneFontSize);
    EXPECT_EQ(after.WindowHeight, before.WindowHeight);
    EXPECT_EQ(after.WindowWidth, before.WindowWidth);
    EXPECT_EQ(after.WindowLeft, before.WindowLeft);
    EXPECT_EQ(after.WindowTop, before.WindowTop);
    EXPECT_EQ(after.CenterWindow, toFlag(true));
    EXPECT_EQ(after.PaneBackColor, before.PaneBackColor);
    EXPECT_EQ(after.PaneTextColor, before.PaneTextColor);
    EXPECT_EQ(after.Style3D, toFlag(true));
    EXPECT_EQ(after.AutosaveOn, toFlag(true));
    EXPECT_EQ(after.AutosavePeriod, 120);
    EXPECT_EQ(after.AlwaysTray, toFlag(true));
    EXPECT_EQ(after.StartState, 2);
    EXPECT_EQ(after.SaveGeometry, toFlag(true));
}

TEST_F(SettingsDialogTest, ValuesTheControlsRefuseAreSkipped) {
    savedRecord();
    SettingsRecord& s = program->settings;
    s.AutosavePeriod = 700;  // beyond 600
    s.WindowLeft = 900 * 15; // beyond 800 pixels
    s.WindowTop = -150;      // below 0
    s.WindowHeight = 30000;  // 2000 pixels, beyond any test screen
    s.CenterWindow = 5;      // not a check box value: stays as the dialog starts (checked)
    s.AutosaveOn = 2;        // grey
    s.StartState = 7; // no option: the dialog's own "Нормальные размеры окна"
    s.Style3D = 3;    // not -1 or 0: the dialog's own "3D"
    open();

    // For the autosave period, left and top edges a refused value leaves bar and text box both at
    // 0, so the two agree.
    EXPECT_EQ(bar("HScroll5"), 0);
    EXPECT_EQ(text("Text11"), QStringLiteral("0"));
    EXPECT_EQ(bar("HScroll4"), 0);
    EXPECT_EQ(text("Text10"), QStringLiteral("0"));
    EXPECT_EQ(bar("HScroll3"), 0);
    // The height differs: its box shows the stored 30000 / 15 = 2000 although the bar refuses that
    // and stays at 200. Saving takes the bar, which is why the record ends up with 200 pixels.
    EXPECT_EQ(text("Text1"), QStringLiteral("2000"));
    EXPECT_EQ(bar("HScroll1"), 200);
    // checkState() is needed here, because isChecked() is true for a grey box as well and could
    // not tell these two apart.
    EXPECT_EQ(child<QCheckBox>("Check1")->checkState(), Qt::Checked);
    EXPECT_EQ(child<QCheckBox>("Check2")->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(checked("Option5"));
    EXPECT_TRUE(checked("Option2"));

    // A grey box counts as ticked when saved.
    click("Command1");
    EXPECT_EQ(program->settings.AutosaveOn, toFlag(true));
    EXPECT_EQ(program->settings.WindowHeight, twips(200, twipsPerPixelY()));
}

TEST_F(SettingsDialogTest, TrayClearAndAutosaveTickedShowAsStored) {
    savedRecord();
    program->settings.AlwaysTray = 0;
    program->settings.AutosaveOn = -1;
    open();
    // One flag on and the other off show that each box reads its own field.
    EXPECT_TRUE(checked("Check2"));
    EXPECT_FALSE(checked("Check3"));
}

TEST_F(SettingsDialogTest, GeometryFlagChangesAtOnceAndSurvivesCancel) {
    savedRecord();
    open();
    click("Check4");
    // This box writes to the record at the click, without waiting for "Сохранить". The other check
    // boxes wait.
    EXPECT_EQ(program->settings.SaveGeometry, toFlag(true));
    click("Command2");

    EXPECT_EQ(program->settings.SaveGeometry, toFlag(true));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(router.mainWindowShown, 1);
    // Cancelling neither applies the settings nor writes the file, so the changed flag is so far
    // only in memory.
    EXPECT_EQ(router.settingsApplied, 0);
    EXPECT_EQ(router.quits, 0);
    EXPECT_FALSE(QFile::exists(optionsPath()));

    // Sets the start value for the second half explicitly, so that it does not rest on the outcome
    // of the first.
    program->settings.SaveGeometry = toFlag(true);
    open();
    ASSERT_TRUE(checked("Check4"));
    click("Check4");
    EXPECT_EQ(program->settings.SaveGeometry, toFlag(false));
}

TEST_F(SettingsDialogTest, CancelOnFirstStartEndsTheProgramWritingNothing) {
    open();
    // An entry that could be saved, to show that cancelling drops it: the size in the record stays
    // 0.
    child<QComboBox>("Combo1")->setEditText(QStringLiteral("14"));
    click("Command2");
    // With no saved settings yet, cancelling ends the program and does not show the main window.
    // Once a record has been saved, the same button leads back to the main window.
    EXPECT_EQ(router.quits, 1);
    EXPECT_EQ(router.mainWindowShown, 0);
    EXPECT_EQ(router.settingsApplied, 0);
    EXPECT_FALSE(QFile::exists(optionsPath()));
    EXPECT_EQ(program->settings.SavedMark, 0);
    EXPECT_EQ(program->settings.PaneFontSize, 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SettingsDialogTest, OtherChangesAreLostOnCancel) {
    savedRecord();
    const SettingsRecord before = program->settings;
    open();
    // One change of each kind: size box, check box, scroll bar and option button. The geometry
    // flag and the font name are left out, since those two are written at once and do survive.
    child<QComboBox>("Combo1")->setEditText(QStringLiteral("14"));
    click("Check1");
    child<QScrollBar>("HScroll5")->setValue(60);
    click("Option1");
    click("Command2");
    EXPECT_EQ(program->settings.PaneFontSize, before.PaneFontSize);
    EXPECT_EQ(program->settings.CenterWindow, before.CenterWindow);
    EXPECT_EQ(program->settings.AutosavePeriod, before.AutosavePeriod);
    EXPECT_EQ(program->settings.Style3D, before.Style3D);
}

TEST_F(SettingsDialogTest, OnlyTheButtonsLeaveTheDialog) {
    open();
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Escape normally rejects a QDialog. Here the key, close() and a direct reject() must all
    // leave it open, so that the program always learns through a button whether to save or to
    // cancel.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    form->reject();
    EXPECT_TRUE(form->isVisible());
    // A window manager that minimizes it anyway (with its owner, say) gets it back:
    // minimized, it would block every window and the tray icon out of reach.
    form->setWindowState(Qt::WindowMinimized);
    // The dialog can answer the change of state only when events are handled, so the checks have
    // to wait for this.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());

    // Enter in a box saves nothing; Enter on a focused button presses it.
    child<QComboBox>("Combo1")->setFocus();
    // In a QDialog, Enter in a field can press a default button. Here that would save
    // half-finished entries.
    QTest::keyClick(child<QComboBox>("Combo1"), Qt::Key_Return);
    QTest::keyClick(child<QLineEdit>("Text1"), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    // The counters only go up, so a sum of zero means that none of the three calls was made.
    EXPECT_EQ(router.quits + router.mainWindowShown + router.settingsApplied, 0);
    EXPECT_FALSE(QFile::exists(optionsPath()));

    child<QPushButton>("Command1")->setFocus();
    // The button has the focus this time, so the same key must save and close.
    QTest::keyClick(child<QPushButton>("Command1"), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(router.settingsApplied, 1);
}

TEST_F(SettingsDialogTest, ColourSwatchesTakeTheChosenColour) {
    savedRecord();
    open();
    fake.dialogs.colorAnswers = {0x00112233u};
    // The numbers are crossed: Image1 lies over Shape2, the background colour, and Image2 over
    // Shape1, the text colour. Each click is followed by a look at both swatches to catch a
    // mix-up.
    click("Image1");
    EXPECT_EQ(swatch("Shape2"), 0x00112233u);
    EXPECT_EQ(swatch("Shape1"), 0x00000080u);
    fake.dialogs.colorAnswers = {0x00445566u};
    click("Image2");
    EXPECT_EQ(swatch("Shape1"), 0x00445566u);
    EXPECT_EQ(swatch("Shape2"), 0x00112233u);

    // The program keeps one dialogs object, so what the last click set on it can still be read
    // here.
    const CdlgEx& d = program->dialogs();
    EXPECT_TRUE(d.CancelError);
    EXPECT_EQ(d.DialogTitle, QStringLiteral("Загрузка цвета"));
    EXPECT_EQ(d.Filter, QStringLiteral("Text files|*.txt"));
    EXPECT_EQ(d.owner, form.get());
    EXPECT_FALSE(d.AppName.isEmpty());
    ASSERT_EQ(fake.dialogs.colorRequests.size(), 2u);
    // The second request must start from the text colour before the change, not from the colour
    // just chosen for the background.
    EXPECT_EQ(fake.dialogs.colorRequests[1].initial, 0x00000080u); // the swatch's own colour

    // Colours are stored only by "Сохранить".
    EXPECT_EQ(program->settings.PaneBackColor, 0x00FFFFFF);
    click("Command1");
    EXPECT_EQ(program->settings.PaneBackColor, 0x00112233);
    EXPECT_EQ(program->settings.PaneTextColor, 0x00445566);
}

TEST_F(SettingsDialogTest, CancelledColourDialogsLeaveTheSwatches) {
    savedRecord();
    open();
    // An empty answer means the user cancelled; there is one for each click.
    fake.dialogs.colorAnswers = {std::nullopt, std::nullopt};
    click("Image1");
    click("Image2");
    EXPECT_EQ(fake.dialogs.colorRequests.size(), 2u);
    EXPECT_EQ(swatch("Shape2"), 0x00FFFFFFu);
    EXPECT_EQ(swatch("Shape1"), 0x00000080u);
    // Cancelling is no error, so no message may appear.
    EXPECT_TRUE(fake.prompts.shown.empty());
}

TEST_F(SettingsDialogTest, FontChoiceChangesTheNameAtOnce) {
    struct Route {
        const char* clicked;
    };
    // A click on the area or on any of the rows it covers must open the same font dialog with the
    // same result.
    for (const Route r : {Route{"Image3"}, Route{"Label3"}, Route{"Label12"}, Route{"Text3"}}) {
        SCOPED_TRACE(r.clicked);
        // The dialog was built on the program that the next line replaces, so it has to go first.
        form.reset();
        makeProgram(fake.platform());
        savedRecord();
        open();
        FontChoice chosen;
        chosen.faceName = QStringLiteral("DejaVu Sans");
        // Sizes in a font choice are tenths of a point: 140 is shown as 14 in the size box.
        chosen.pointSizeTenths = 140;
        chosen.color = 0x000000FF;
        fake.dialogs.fontAnswers = {chosen};
        click(r.clicked);

        ASSERT_EQ(fake.dialogs.fontRequests.size(), 1u);
        // 11 characters and 39 spaces make up the 50 of the field.
        const QString field = QStringLiteral("DejaVu Sans") + QString(39, ' ');
        // Of the three parts of the choice only the name goes straight into the record. Size and
        // colour change their controls and wait for the save, so the cancel below loses them and
        // keeps the name.
        EXPECT_EQ(program->settings.PaneFontName, field);
        EXPECT_EQ(text("Text3"), field);
        EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("14"));
        EXPECT_EQ(swatch("Shape1"), 0x000000FFu);
        EXPECT_EQ(program->settings.PaneFontSize, 10); // the size waits for "Сохранить"

        // The name stays changed even when the dialog is then cancelled.
        click("Command2");
        EXPECT_EQ(program->settings.PaneFontName, field);
        EXPECT_EQ(program->settings.PaneTextColor, 0x00000080);
        // The fake collects requests over all passes; without clearing, the check for exactly one
        // request would fail on the second route.
        fake.dialogs.fontRequests.clear();
    }
}

TEST_F(SettingsDialogTest, CancelledFontDialogChangesNothing) {
    savedRecord();
    open();
    fake.dialogs.fontAnswers = {std::nullopt};
    click("Image3");
    EXPECT_EQ(fake.dialogs.fontRequests.size(), 1u);
    // The name is the part that would be written at once, so it is the first thing a cancelled
    // choice must leave alone.
    EXPECT_EQ(program->settings.PaneFontName, QStringLiteral("Arial") + QString(45, ' '));
    EXPECT_EQ(text("Text3"), program->settings.PaneFontName);
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(swatch("Shape1"), 0x00000080u);
    EXPECT_TRUE(fake.prompts.shown.empty());
}

TEST_F(SettingsDialogTest, DialogFailuresAreLoggedUnderTheirOwnNames) {
    FailingDialogs failing;
    // Only the dialogs are exchanged. Prompts still go to the fake, where the messages can be
    // counted.
    Platform platform = fake.platform();
    platform.dialogs = &failing;
    makeProgram(platform);
    savedRecord();
    open();

    struct Row {
        const char* clicked;
        const char* procedure;
    };
    // A click on a row's label is logged under the area's name, because both end in the same
    // procedure.
    const Row rows[] = {{"Image1", "image1_click"},
                        {"Image2", "image2_click"},
                        {"Image3", "image3_click"},
                        {"Label12", "image3_click"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clicked);
        // Leaves only this click's message to be counted.
        fake.prompts.shown.clear();
        click(r.clicked);
        ASSERT_EQ(fake.prompts.messages().size(), 1u);
        EXPECT_EQ(fake.prompts.messages()[0].text,
                  QStringLiteral("Error: 5\r\nInvalid procedure call or argument"));
        EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Critical);
        QFile log(dir.filePath(QStringLiteral("error.txt")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        ASSERT_GE(lines.size(), 2);
        // The log ends with a line break, so the last piece after splitting is empty and the
        // newest entry is the one before it. The number is written with five digits: 5 appears as
        // 00005.
        EXPECT_TRUE(lines[lines.size() - 2].contains(QByteArray("  ") + r.procedure + "  00005 . "))
            << lines[lines.size() - 2].constData();
    }
    // A failed dialog must leave both colours as they were and the settings dialog open.
    EXPECT_EQ(swatch("Shape1"), 0x00000080u);
    EXPECT_EQ(swatch("Shape2"), 0x00FFFFFFu);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SettingsDialogTest, AnExceptionFromAButtonIsLoggedAndTheDialogLivesOn) {
    // Before the guard such an exception left the slot and ended the program.
    ThrowingDialogs throwing;
    Platform platform = fake.platform();
    platform.dialogs = &throwing;
    makeProgram(platform);
    savedRecord();
    open();
    for (auto [clicked, procedure] :
         {std::pair{"Image1", "image1_click"}, std::pair{"Image2", "image2_click"},
          std::pair{"Label3", "image3_click"}}) {
        SCOPED_TRACE(clicked);
        fake.prompts.shown.clear();
        click(clicked);
        ASSERT_EQ(fake.prompts.messages().size(), 1u);
        // An exception that is not a Failure is reported as number 51 with a general text; the
        // exception's own wording does not reach the user.
        EXPECT_EQ(fake.prompts.messages()[0].text, QStringLiteral("Error: 51\r\nInternal error"));
        QFile log(dir.filePath(QStringLiteral("error.txt")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(QByteArray("  ") + procedure + "  00051 . "));
    }
    ASSERT_TRUE(form->isVisible());
    // The dialog still does its work afterwards.
    click("Command1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(router.mainWindowShown, 1);
    EXPECT_EQ(router.settingsApplied, 1);
}

TEST_F(SettingsDialogTest, AFontSizeWithAFractionIsStoredRoundedHalvesToEven) {
    savedRecord();
    const struct {
        const char* entry;
        int stored;
    } rows[] = {{"13,5", 14}, {"12,5", 12}, {"8,0", 8}, {" 10,6 ", 11}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entry);
        fake.prompts.shown.clear();
        // Saving closes the dialog, so every entry needs a new one. The record is the one the
        // previous pass saved.
        open();
        child<QComboBox>("Combo1")->setEditText(QString::fromUtf8(r.entry));
        click("Command1");
        EXPECT_TRUE(fake.prompts.messages().empty());
        EXPECT_FALSE(form->isVisible());
        // After saving, the box shows the rounded number and not what was typed: "12,5" has become
        // 12, " 10,6 " has become 11.
        EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QString::number(r.stored));
        EXPECT_EQ(program->settings.PaneFontSize, r.stored);
        const QByteArray file = optionsBytes();
        ASSERT_EQ(file.size(), SettingsRecordSize);
        EXPECT_EQ(static_cast<std::uint8_t>(file[358]), r.stored);
    }
}

TEST_F(SettingsDialogTest, FontSizesThePanesCannotTakeKeepTheDialogOpen) {
    savedRecord();
    const SettingsRecord before = program->settings;
    open();
    // All entries are tried on the same open dialog, so each refusal also has to leave it ready
    // for the next attempt.
    for (const char* entry : {"abc", "300", "-5", "10.5", "255,5", ""}) {
        SCOPED_TRACE(entry);
        fake.prompts.shown.clear();
        child<QComboBox>("Combo1")->setEditText(QString::fromUtf8(entry));
        click("Command1");
        ASSERT_EQ(fake.prompts.messages().size(), 1u);
        EXPECT_EQ(fake.prompts.messages()[0].text,
                  QStringLiteral("Размер шрифта должен быть целым числом от 1 до 255. "
                                 "Введите другой размер."));
        EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(form->isVisible());
        // The refused text stays in the box as typed, so the user can correct it.
        EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), QString::fromUtf8(entry));
    }
    // The size is checked before anything is stored, so the record, the file and the router must
    // all be untouched after six refusals.
    EXPECT_EQ(program->settings.PaneFontSize, before.PaneFontSize);
    EXPECT_EQ(program->settings.AutosavePeriod, before.AutosavePeriod);
    EXPECT_FALSE(QFile::exists(optionsPath()));
    EXPECT_EQ(router.mainWindowShown + router.settingsApplied + router.quits, 0);

    // The largest size allowed; it also shows that a good entry still goes through after the
    // refused ones.
    child<QComboBox>("Combo1")->setEditText(QStringLiteral("255"));
    click("Command1");
    EXPECT_EQ(program->settings.PaneFontSize, 255);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
