// The real Qt dialogs behind the requests: set-up, answers, cancels.
#include "common/when_modal.h"
#include "services/qt/colors.h"
#include "services/qt/font_color_dialog.h"
#include "services/qt/qt_platform.h"
#include "services/qt/qt_system_dialogs.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::testing::whenModal;

namespace {

// Tests the Qt dialogs at two levels. configureFileDialog and FontColorDialog are first checked on
// objects that are not opened, by reading their settings back. QtSystemDialogs is then called for
// real: whenModal is set up before the blocking call, its callback acts on the open dialog, and
// the call returns the choice, or nullopt after a cancel. The request built here, with two filters
// and a starting folder, is the base that the file dialog tests alter.
FileDialogRequest request(const QString& dir) {
    FileDialogRequest r;
    r.title = QStringLiteral("Открыть");
    r.filters = {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")};
    r.initialDir = dir;
    return r;
}

} // namespace

TEST(Colors, BgrValuesMeetQColor) {
    // The lowest byte is red and the third is blue, the reverse of the usual RGB order.
    EXPECT_EQ(fromBgr(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromBgr(0x00FF0000), QColor(0, 0, 255));
    // Read from the low end, 0x56 is red, 0x34 green and 0x12 blue.
    EXPECT_EQ(fromBgr(0xFF123456), QColor(0x56, 0x34, 0x12)) << "the top byte is not a colour";
    // The way back swaps the bytes again: red 0x12 ends up lowest, giving 0x00563412.
    EXPECT_EQ(toBgr(QColor(0x12, 0x34, 0x56)), 0x00563412u);
}

TEST(FileDialogSetup, RequestBecomesTheDialogsSettings) {
    QTemporaryDir dir;
    FileDialogRequest r = request(dir.path());
    // Counted from zero, so 1 selects the second filter, "All files".
    r.filterIndex = 1;
    r.defaultExt = QStringLiteral(".txt");
    QFileDialog d;
    // With Qt's own dialog the settings can be read back whatever the desktop; a native one may
    // not reflect them.
    d.setOption(QFileDialog::DontUseNativeDialog);
    configureFileDialog(d, r, false);
    EXPECT_EQ(d.windowTitle(), "Открыть");
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile) << "a name that does not exist is accepted";
    EXPECT_EQ(d.nameFilters(), r.filters);
    EXPECT_EQ(d.selectedNameFilter(), "All files (*.*)");
    // The request gives the extension with its dot, ".txt", and the dialog gets it without.
    EXPECT_EQ(d.defaultSuffix(), "txt");
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal.
    EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());

    // With this flag set, the name has to belong to an existing file. The same dialog is
    // configured a second time, so the new mode must replace the old one.
    r.flags = 0x1000;
    configureFileDialog(d, r, false);
    EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
}

TEST(FileDialogSetup, SaveAsksAboutExistingFilesOnlyWhenToldTo) {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogRequest r = request(QDir::tempPath());
    // The third argument chooses between saving and opening.
    configureFileDialog(d, r, true);
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    // Without the flag Qt's own question is switched off, which leaves asking to the caller.
    EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
    r.flags = 0x2;
    configureFileDialog(d, r, true);
    EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(FileDialogSetup, AFullPathInTheFileNameWinsOverTheInitialFolder) {
    QTemporaryDir a, b;
    const QString last = QDir(b.path()).filePath(QStringLiteral("итоги.txt"));
    // The temporary QFile creates an empty file and closes it at the end of this statement.
    QFile(last).open(QIODevice::WriteOnly);
    FileDialogRequest r = request(a.path());
    // The path is passed with the system's own separators and has to be understood in that form.
    r.fileName = QDir::toNativeSeparators(last);
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    configureFileDialog(d, r, false);
    EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(b.path()).canonicalPath());

    // A bare name carries no folder, so the initial one applies. A new dialog is used so that the
    // folder set above can't affect the result.
    r.fileName = QStringLiteral("новый.txt");
    QFileDialog d2;
    d2.setOption(QFileDialog::DontUseNativeDialog);
    configureFileDialog(d2, r, true);
    EXPECT_EQ(QDir(d2.directory()).canonicalPath(), QDir(a.path()).canonicalPath());
}

TEST(QtSystemDialogs, OpenAcceptsANewNameAndCancelGivesNothing) {
    QTemporaryDir dir;
    QtSystemDialogs dialogs;
    FileDialogRequest r = request(dir.path());
    r.fileName = QStringLiteral("новый.txt");
    // QFileDialog makes accept() protected, so it is called through QDialog; being virtual, it
    // still runs the file dialog's version.
    whenModal<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); });
    const auto chosen = dialogs.openFile(r);
    ASSERT_TRUE(chosen.has_value());
    // No such file exists in the folder, yet its name is accepted.
    EXPECT_EQ(QFileInfo(*chosen).fileName(), "новый.txt");
    EXPECT_EQ(QFileInfo(*chosen).absoluteDir().canonicalPath(), QDir(dir.path()).canonicalPath());

    whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.saveFile(r), std::nullopt);
}

TEST(QtSystemDialogs, ColourPreselectsOnlyWhenAskedAndCustomColoursStartWhite) {
    QtSystemDialogs dialogs;
    // Qt keeps the custom colours for the whole program, so one left from an earlier dialog would
    // show up in the next. A red one is planted to prove that they are reset.
    QColorDialog::setCustomColor(3, Qt::red);
    for (bool preselect : {true, false}) {
        ColorRequest r;
        r.initial = 0x00336699;
        r.preselect = preselect;
        whenModal<QColorDialog>([&](QColorDialog* d) {
            // 0x00336699 means red 0x99, green 0x66 and blue 0x33. Without preselect the initial
            // value is ignored and the dialog starts at black.
            EXPECT_EQ(d->currentColor(), preselect ? QColor(0x99, 0x66, 0x33) : QColor(Qt::black));
            for (int i = 0; i < QColorDialog::customCount(); ++i)
                EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white)) << i;
            d->setCurrentColor(QColor(10, 20, 30));
            d->accept();
        });
        // Red 10, green 20 and blue 30 are 0x0A, 0x14 and 0x1E, which makes 0x001E140A with red
        // lowest.
        EXPECT_EQ(dialogs.chooseColor(r), std::optional<std::uint32_t>(0x001E140A));
    }
    whenModal<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.chooseColor(ColorRequest{}), std::nullopt);
}

TEST(FontColorDialog, ChoiceRoundTripsWithColourUnderTheRussianTexts) {
    // Qt's Russian style names once made the chooser lose the bold style.
    installRussianTranslation(*QCoreApplication::instance());
    FontColorDialog d;
    // In order: face, size in tenths of a point, bold, italic, underline, strike-out and colour.
    // Strike-out alone is false, so mixing it up with another style would show.
    FontChoice in{QStringLiteral("DejaVu Serif"), 140, true, true, true, false, 0x000080FF};
    d.setChoice(in);
    // The choice is read back from the dialog's widgets without opening it.
    const FontChoice out = d.choice();
    EXPECT_EQ(out.faceName, "DejaVu Serif");
    EXPECT_EQ(out.pointSizeTenths, 140);
    EXPECT_TRUE(out.bold);
    EXPECT_TRUE(out.italic);
    EXPECT_TRUE(out.underline);
    EXPECT_FALSE(out.strikeOut);
    EXPECT_EQ(out.color, 0x000080FFu);
    EXPECT_NE(d.colorButton(), nullptr);
    EXPECT_EQ(d.colorButton()->text(), "&Цвет...");
}

TEST(QtSystemDialogs, FontDialogAnswersWithTheChosenFontAndColour) {
    QtSystemDialogs dialogs;
    whenModal<FontColorDialog>([](FontColorDialog* d) {
        // Shows that the font passed to chooseFont is the one the dialog starts with.
        EXPECT_EQ(d->fontChooser()->currentFont().family(), "DejaVu Sans");
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSize(12); // the chooser offers whole sizes
        d->fontChooser()->setCurrentFont(f);
        // Set up before the click, because the click opens the colour dialog and comes back only
        // when that has closed. This second callback therefore runs inside the first.
        whenModal<QColorDialog>([](QColorDialog* c) {
            // The initial 0x00FF0000 has just its blue byte set.
            EXPECT_EQ(c->currentColor(), QColor(0, 0, 255));
            c->setCurrentColor(QColor(0, 128, 0));
            c->accept();
        });
        d->colorButton()->click();
        d->accept();
    });
    const auto chosen = dialogs.chooseFont(
        nullptr, FontChoice{"DejaVu Sans", 100, false, false, false, false, 0x00FF0000});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->faceName, "DejaVu Sans Mono");
    // 12 points come back as 120 tenths.
    EXPECT_EQ(chosen->pointSizeTenths, 120);
    EXPECT_FALSE(chosen->bold);
    // Green 128 is 0x80 in the second byte, which gives 0x00008000.
    EXPECT_EQ(chosen->color, 0x00008000u);

    whenModal<FontColorDialog>([](FontColorDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.chooseFont(nullptr, FontChoice{}), std::nullopt);
}

TEST(FontColorDialog, KeysInTheChooserAnswerForTheWholeDialog) {
    // The embedded chooser is a dialog of its own: Esc in one of its boxes
    // once hid only the chooser, leaving an empty window that stayed open.
    QtSystemDialogs dialogs;
    // Escape has to cancel the whole dialog and Enter has to accept it, whether the focus is in a
    // text box or in a list of the chooser.
    const struct {
        Qt::Key key;
        bool inList;
        bool chosen;
    } cases[] = {{Qt::Key_Escape, false, false},
                 {Qt::Key_Return, false, true},
                 {Qt::Key_Escape, true, false},
                 {Qt::Key_Return, true, true}};
    for (const auto& c : cases) {
        // Both start as true, so the test also fails if the callback stops before it has looked at
        // the dialog.
        bool leftOpen = true, chooserHidden = true;
        whenModal<FontColorDialog>([&](FontColorDialog* d) {
            QWidget* box = d->fontChooser()->findChild<QLineEdit*>();
            if (c.inList)
                box = d->fontChooser()->findChild<QAbstractItemView*>();
            ASSERT_NE(box, nullptr);
            // Keyboard focus goes to a widget in the active window, so the dialog is made active
            // before the box asks for it.
            QApplication::setActiveWindow(d);
            box->setFocus();
            QTest::keyClick(box, c.key);
            // Read straight after the key press, while chooseFont is still on the stack.
            leftOpen = d->isVisible();
            chooserHidden = d->fontChooser()->isHidden();
            if (leftOpen)
                d->reject(); // keep the test from hanging on the fault
        });
        const auto answer = dialogs.chooseFont(nullptr, FontChoice{"DejaVu Sans", 100});
        EXPECT_FALSE(leftOpen) << c.key << c.inList;
        // An accepted dialog gives a choice and a cancelled one gives none, so this also shows
        // which way the dialog closed.
        EXPECT_EQ(answer.has_value(), c.chosen) << c.key << c.inList;
        EXPECT_FALSE(leftOpen && chooserHidden) << c.key << c.inList;
    }
}
