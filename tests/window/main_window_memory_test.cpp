// The menu "Память": memory cells with their number prompt, and user constants.
#include "window_fixture.h"

#include "calc/constants_file.h"
#include "services/qt/pane_text.h"
#include "window/ui/cell_number_dialog.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace korvel::testing {
namespace {

// Runs the commands of the memory menu against a real main window and checks captions, pane texts,
// the settings record, the faked clipboard and the files in the test folder. A test queues its
// answers first and triggers the menu action afterwards, because the command asks its questions
// while trigger() is still running. Cell numbers are typed into the real number dialog, while the
// questions about constants take their answers from a list in the faked prompts. Cells start out
// empty with each new window; constants live in a file, so a test can prepare them before the
// window is created and read them back with a second file object.
class MemoryCellsMenu : public WindowTest {
protected:
    // Brings the main pane to the front first, since storing is refused while the results pane is
    // there. The anchor goes to the start and the caret to the end of the range; a length of 0
    // leaves a bare caret at that position.
    void select(const QString& text, int from, int length) {
        form->showPane(Pane::Main);
        form->setMainText(text);
        QTextCursor c = mainPane(*form)->textCursor();
        c.setPosition(from);
        c.setPosition(from + length, QTextCursor::KeepAnchor);
        mainPane(*form)->setTextCursor(c);
    }
    // Selects the whole text, so it must be at least two characters long or the command refuses it
    // and no cell is filled.
    void store(const QString& text) {
        select(text, 0, static_cast<int>(text.size()));
        trigger("pasteinnext");
    }
    // Cells are counted from 1 here, as in their captions, but cellItem counts from 0: cell 1
    // reads item 0.
    QString caption(int cell) const {
        return cellItem(*form, static_cast<std::size_t>(cell - 1))->text();
    }
    bool enabled(int cell) const {
        return cellItem(*form, static_cast<std::size_t>(cell - 1))->isEnabled();
    }
    // Answers the number prompt with a typed text and the given button.
    void answerPrompt(const QString& typed, const char* button = "OKButton") {
        // Typed text and button name are captured by value because the callback runs later, inside
        // the trigger() that follows, when this call has already returned.
        whenModal([typed, button](QWidget* w) {
            auto* prompt = qobject_cast<CellNumberDialog*>(w);
            // A failed ASSERT leaves just this callback; the test that queued it runs on.
            ASSERT_NE(prompt, nullptr);
            prompt->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(typed);
            prompt->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }
};

TEST_F(MemoryCellsMenu, ASelectionShorterThanTwoCharactersIsRefused) {
    mainWindow();
    // Selects "2" out of "2+3", one character below the minimum of two.
    select(QStringLiteral("2+3"), 0, 1);
    trigger("pasteinnext");
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text,
              QStringLiteral("Вам необходимо выделить текст длиной не менее 2 символов"));
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(caption(1), QStringLiteral("№1 - None"));
    EXPECT_FALSE(enabled(1));
}

TEST_F(MemoryCellsMenu, StoringFillsTheNextCellThroughTheClipboard) {
    mainWindow();
    store(QStringLiteral("2+3"));
    EXPECT_EQ(caption(1), QStringLiteral("№1 - 2+3"));
    EXPECT_TRUE(enabled(1));
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("2+3"));
    // The count and the flags change together; flags are indexed from 0, so the flag of cell 1 is
    // entry 0.
    EXPECT_EQ(program->settings.FilledCount, 1);
    EXPECT_EQ(program->settings.FilledFlags[0], toFlag(true));
    EXPECT_EQ(program->settings.FilledFlags[1], toFlag(false));
    // An ampersand is shown as it is, not as a mnemonic.
    store(QStringLiteral("a&b"));
    // The cell list keeps the plain caption. The menu item doubles the ampersand, because Qt takes
    // a single one as the mark of a mnemonic and would not draw it.
    EXPECT_EQ(form->cells().caption(2), QStringLiteral("№2 - a&b"));
    EXPECT_EQ(caption(2), QStringLiteral("№2 - a&&b"));
}

TEST_F(MemoryCellsMenu, TheTenthStoreDisablesTheCommandWithoutAMessage) {
    mainWindow();
    // One store more than there are cells: c0 to c8 fill cells 1 to 9, and c9 finds no room and
    // disables the command.
    for (int i = 0; i < 10; ++i)
        store(QStringLiteral("c%1").arg(i));
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(caption(cell), QStringLiteral("№%1 - c%2").arg(cell).arg(cell - 1));
    EXPECT_FALSE(menuItem(*form, "pasteinnext")->isEnabled());
    EXPECT_TRUE(fake.prompts.messages().empty());
    // Deleting a cell does not bring the command back.
    answerPrompt(QStringLiteral("4"));
    trigger("mnudeletefromyach");
    EXPECT_FALSE(menuItem(*form, "pasteinnext")->isEnabled());
}

TEST_F(MemoryCellsMenu, StoringWhileTheResultsPaneIsInFrontOnlyTellsTheUser) {
    mainWindow();
    // The selection is long enough, so the pane in front is the sole reason for the refusal.
    select(QStringLiteral("2+3"), 0, 3);
    form->showPane(Pane::Results);
    trigger("pasteinnext");
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text,
              QStringLiteral("Вставлять в память можно только из основного окна"));
    // This is a plain notice without an icon, unlike the critical message for a selection that is
    // too short.
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(caption(1), QStringLiteral("№1 - None"));
}

TEST_F(MemoryCellsMenu, DeletingMovesTheLaterCellsUp) {
    mainWindow();
    for (const char* t : {"aa", "bb", "cc"})
        store(QString::fromLatin1(t));
    // With aa, bb, cc stored, deleting cell 2 moves cc from 3 to 2 and leaves cell 3 empty.
    answerPrompt(QStringLiteral("2"));
    trigger("mnudeletefromyach");
    EXPECT_EQ(caption(1), QStringLiteral("№1 - aa"));
    EXPECT_EQ(caption(2), QStringLiteral("№2 - cc"));
    EXPECT_EQ(caption(3), QStringLiteral("№3 - None"));
    EXPECT_FALSE(enabled(3));
    // The count drops from 3 to 2 and the flag of the vacated last cell is cleared, which is what
    // lets the next store land in cell 3.
    EXPECT_EQ(program->settings.FilledCount, 2);
    EXPECT_EQ(program->settings.FilledFlags[2], toFlag(false));
    store(QStringLiteral("dd"));
    EXPECT_EQ(caption(3), QStringLiteral("№3 - dd"));
}

TEST_F(MemoryCellsMenu, DeletingFromAFullMemoryEmptiesTheLastCell) {
    mainWindow();
    // Nine stores fill every cell, so there is no tenth cell to copy from when the last one has to
    // move up.
    for (int i = 1; i <= 9; ++i)
        store(QStringLiteral("v%1").arg(i));
    answerPrompt(QStringLiteral("4"));
    trigger("mnudeletefromyach");
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(caption(cell), QStringLiteral("№%1 - v%1").arg(cell));
    // Cells behind the deleted one take the text of their right neighbour: cell 4 now shows v5 and
    // cell 8 shows v9.
    for (int cell = 4; cell <= 8; ++cell)
        EXPECT_EQ(caption(cell), QStringLiteral("№%1 - v%2").arg(cell).arg(cell + 1));
    EXPECT_EQ(caption(9), QStringLiteral("№9 - None"));
}

TEST_F(MemoryCellsMenu, CancelOrAnEmptyCellChangesNothing) {
    mainWindow();
    store(QStringLiteral("12+3"));
    // Cell 3 was never filled, so confirming it must leave cell 1 alone and shift nothing.
    answerPrompt(QStringLiteral("3"));
    trigger("mnudeletefromyach");
    EXPECT_EQ(caption(1), QStringLiteral("№1 - 12+3"));
    answerPrompt(QStringLiteral("1"), "CancelButton");
    trigger("mnudeletefromyach");
    EXPECT_EQ(caption(1), QStringLiteral("№1 - 12+3"));

    // A caret without selection, so any insertion by mistake would show up as extra text in front
    // of "xy".
    select(QStringLiteral("xy"), 0, 0);
    answerPrompt(QStringLiteral("1"), "CancelButton");
    trigger("pasteoutof");
    // This time the prompt is confirmed, but cell 5 is empty and there is nothing to insert.
    answerPrompt(QStringLiteral("5"));
    trigger("pasteoutof");
    EXPECT_EQ(form->mainText(), QStringLiteral("xy"));
}

TEST_F(MemoryCellsMenu, InsertingGoesInFrontOfTheCaretOfTheVisiblePane) {
    mainWindow();
    store(QStringLiteral("2+3"));
    // The caret stands before "*4", so inserting "2+3" gives "2+3*4".
    select(QStringLiteral("*4"), 0, 0);
    answerPrompt(QStringLiteral("1"));
    trigger("pasteoutof");
    EXPECT_EQ(form->mainText(), QStringLiteral("2+3*4"));
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("2+3"));

    // The cell's own item, with a selection: the selection stays after the text.
    select(QStringLiteral("ab"), 1, 1);
    // The item names count from 0, so this is cell 1. It inserts directly, without the number
    // prompt.
    trigger("mnuyach_0");
    EXPECT_EQ(form->mainText(), QStringLiteral("a2+3b"));

    // Into the results pane when it is in front.
    form->setResultsText(QStringLiteral("r\r\ns"));
    // The caret position counts the line break as two characters: r is 0, the break 1 and 2, so 3
    // is just before the s.
    setPaneCaret(resultsPane(*form), 3);
    trigger("mnuyach_0");
    EXPECT_EQ(form->resultsText(), QStringLiteral("r\r\n2+3s"));
}

// A long cell is shown cut short, so the submenu and every shortcut in it stay on
// the screen; the cell keeps its whole text and inserts all of it.
TEST_F(MemoryCellsMenu, ALongCellIsShownCutButKeptWhole) {
    mainWindow();
    // 6 characters repeated 600 times plus 2 make 3602. The ampersand sits at the very end, where
    // the cut caption no longer reaches it but the stored text must still have it.
    const QString longText = QStringLiteral("12345+").repeated(600) + QStringLiteral("&1");
    store(QStringLiteral("1+1"));
    store(longText);
    store(QStringLiteral("a\tb"));

    EXPECT_EQ(caption(1), QStringLiteral("№1 - 1+1"));
    const QString shown = caption(2);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("№2 - 12345+12345+"))) << shown.toStdString();
    // The cut is marked with an ellipsis, U+2026, as the last character of the caption.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), 400);
    EXPECT_EQ(form->cells().text(2), longText);

    QMenu* cells = subMenu(*form, "mnuyachs");
    ASSERT_NE(cells, nullptr);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The width is measured on the whole submenu, shortcut column included, since one wide caption
    // widens the entire menu.
    EXPECT_LE(cells->sizeHint().width(), screen->availableGeometry().width());
    // The shortcut column is still there.
    EXPECT_EQ(cellItem(*form, 1)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));

    select(QStringLiteral("x"), 0, 0);
    // Cell 2 inserts its full 3602 characters, not the shortened caption.
    trigger("mnuyach_1");
    EXPECT_EQ(form->mainText(), longText + QStringLiteral("x"));
    // A tab would split the caption into the shortcut column.
    EXPECT_EQ(caption(3), QStringLiteral("№3 - a b"));
}

TEST(CellNumberPrompt, TheFieldAlwaysShowsANumberFromOneToNine) {
    // Russian regional settings make the comma the decimal sign, which decides how "2,5" and "3,0"
    // below are read.
    CellNumberDialog prompt(Regional::russian());
    auto* field = prompt.findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_EQ(prompt.chosenCell(), 1);
    // What is typed, what the field shows afterwards, and the cell number that results.
    struct Typed {
        const char* text;
        const char* shown;
        int chosen;
    };
    // The order of the rows matters, because a refused text falls back to the last accepted one:
    // after "7" come six refusals that all show 7, and "-1" shows the 9 accepted just before it.
    // "3,0" is a whole number in range and stays as typed, while "2,5" is not whole.
    const Typed rows[] = {{"7", "7", 7},     {"a", "7", 7},   {"0", "7", 7},
                          {"10", "7", 7},    {"2,5", "7", 7}, {"", "7", 7},
                          {"3,0", "3,0", 3}, {"9", "9", 9},   {"-1", "9", 9}};
    for (const Typed& t : rows) {
        // setText emits the change signal before it returns, so the correction is already done
        // when the next line reads the field.
        field->setText(QString::fromUtf8(t.text));
        EXPECT_EQ(field->text(), QString::fromUtf8(t.shown)) << t.text;
        EXPECT_EQ(prompt.chosenCell(), t.chosen) << t.text;
    }
    // Rejecting the dialog gives 0, meaning no cell, even though the field still held 9.
    prompt.reject();
    EXPECT_EQ(prompt.chosenCell(), 0);
}

class ConstantsMenu : public WindowTest {
protected:
    // Replaces the whole list, so answers left over from an earlier command cannot slip into the
    // next one. std::nullopt is an answer without a text, distinct from an empty string.
    void answers(std::initializer_list<std::optional<QString>> a) {
        fake.prompts.inputAnswers.assign(a.begin(), a.end());
    }
    QStringList submenu() const {
        QStringList captions;
        for (QAction* a : subMenu(*form, "mnuconstants")->actions())
            captions << a->text();
        return captions;
    }
    // The name column is five characters wide and followed by a blank, so "pi" gets four blanks
    // before the equals sign and "piano" gets one.
    const QString heading = QStringLiteral("ИМЯ   = Значение - комментарий");
};

TEST_F(ConstantsMenu, AddingAsksAgainUntilEachAnswerIsUsable) {
    mainWindow();
    // Three answers go to the name, four to the value and two to the description. The empty,
    // missing, zero, non-numeric and blank ones are asked again; "piano12" is accepted but cut to
    // its first five characters.
    answers({QString(), std::nullopt, QStringLiteral("piano12"), QStringLiteral("0"),
             QStringLiteral("abc"), std::nullopt, QStringLiteral("5,143"), QStringLiteral("   "),
             QStringLiteral("значение числа пи")});
    trigger("mnuaddconst");
    EXPECT_TRUE(fake.prompts.inputAnswers.empty());
    const auto& shown = fake.prompts.shown;
    // Nine prompts for nine answers: the name uses 0 to 2, the value 3 to 6 and the description 7
    // and 8, hence the indexes checked below.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Введите имя константы\r\nПример: pi"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Korvel"));
    EXPECT_EQ(shown[0].defaultText, QString());
    EXPECT_EQ(shown[3].text, QStringLiteral("Введите значение константы\r\nПример: 5.143"));
    EXPECT_EQ(shown[3].defaultText, QStringLiteral("0"));
    EXPECT_EQ(shown[7].text,
              QStringLiteral("Введите описание константы\r\nПример: значение числа пи"));

    // A new file object reads from disk, so this proves the constant was written and not merely
    // shown in the menu.
    const auto stored = ConstantsFile(folder).readAll();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, QStringLiteral("piano"));
    EXPECT_EQ(stored[0].value, 5.0); // 5,143 reads as 5
    EXPECT_EQ(submenu(), (QStringList{heading, QStringLiteral("piano = 5 - значение числа пи")}));
    EXPECT_EQ(program->settings.ConstantCount, 1);
}

TEST_F(ConstantsMenu, TheSubmenuListsTheFileInOrderWithRegionalNumbers) {
    // The file is filled before the window exists, because the submenu is built from it when the
    // window loads.
    ConstantsFile file(folder);
    file.append(Constant{QStringLiteral("pi"), 3.1415926, QStringLiteral("значение числа пи")});
    // The blanks around this description are trimmed in the caption.
    file.append(Constant{QStringLiteral("e"), 2.718281828, QStringLiteral("  основание  ")});
    file.append(Constant{QStringLiteral("g"), 9.81, QStringLiteral("ускорение")});
    mainWindow();
    EXPECT_EQ(submenu(),
              (QStringList{heading, QStringLiteral("pi    = 3,1415926 - значение числа пи"),
                           QStringLiteral("e     = 2,718281828 - основание"),
                           QStringLiteral("g     = 9,81 - ускорение")}));
    // Number 0 is the heading, so constant number 3 is the third one in the file.
    EXPECT_EQ(action(form.get(), "mnuconst_3")->text(), submenu().last());

    // Deleting the second leaves the first and the third under the heading.
    answers({QStringLiteral("e")});
    trigger("mnudeleteconst");
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text, QStringLiteral("Константа удалена"));
    EXPECT_EQ(submenu(),
              (QStringList{heading, QStringLiteral("pi    = 3,1415926 - значение числа пи"),
                           QStringLiteral("g     = 9,81 - ускорение")}));
    // After the deletion two constants remain, as numbers 1 and 2, and the surplus action is gone
    // from the window, not just hidden.
    EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("mnuconst_3")), nullptr);
}

TEST_F(ConstantsMenu, DeletingNothingOrAnsweringZeroChangesNothing) {
    ConstantsFile file(folder);
    file.append(Constant{QStringLiteral("pi"), 3.1415926, QStringLiteral("число")});
    file.append(Constant{QStringLiteral("pi"), 3, QStringLiteral("второе")});
    mainWindow();
    // Comparing raw bytes also catches a rewrite that would still parse to the same constants.
    const QByteArray before = fileBytes(QStringLiteral("constants.calc"));
    // "0" is the default answer, so confirming the prompt unchanged deletes nothing. "PI" shows
    // that names are matched with their case.
    for (const QString& answer :
         {QStringLiteral("0"), QStringLiteral("PI"), QStringLiteral("nope"), QString()}) {
        answers({answer});
        trigger("mnudeleteconst");
    }
    answers({std::nullopt});
    trigger("mnudeleteconst");
    EXPECT_EQ(fileBytes(QStringLiteral("constants.calc")), before);
    EXPECT_TRUE(fake.prompts.messages().empty());
    EXPECT_EQ(fake.prompts.shown[0].defaultText, QStringLiteral("0"));
    // The heading and the two constants.
    EXPECT_EQ(submenu().size(), 3);

    // Of two with the same name, the first goes.
    answers({QStringLiteral("pi")});
    trigger("mnudeleteconst");
    const auto left = ConstantsFile(folder).readAll();
    ASSERT_EQ(left.size(), 1u);
    // The value 3 belongs to the second entry, so the entry with 3.1415926 was the one removed.
    EXPECT_EQ(left[0].value, 3.0);
}

TEST_F(ConstantsMenu, AValuePastTheDoubleRangeOverflowsAndStoresNothing) {
    mainWindow();
    // Both are beyond what a double can hold, about 1.8e308, once on each side of zero.
    for (const char* value : {"1e999", "-1E400"}) {
        // Starts each round with an empty record, since exactly one message is expected per value.
        fake.prompts.shown.clear();
        answers({QStringLiteral("big"), QString::fromUtf8(value), QStringLiteral("x")});
        trigger("mnuaddconst");
        // Ends at the value: the description is never asked for.
        ASSERT_EQ(fake.prompts.messages().size(), 1u) << value;
        EXPECT_EQ(fake.prompts.messages()[0].text, QStringLiteral("Error: 6\r\nOverflow"));
        EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Critical);
        // Of the three answers the name and the value were used; the description is still waiting.
        EXPECT_EQ(fake.prompts.inputAnswers.size(), 1u) << value;
    }
    EXPECT_TRUE(ConstantsFile(folder).readAll().empty());
    EXPECT_TRUE(
        fileBytes(QStringLiteral("error.txt")).contains("mnuaddconst_click  00006 . Overflow"));
    EXPECT_EQ(submenu(), QStringList{heading});
}

TEST_F(ConstantsMenu, AFileFailureIsLoggedUnderTheCommandsName) {
    mainWindow();
    // A directory takes the place of the constants file under the same name, so opening it as a
    // file fails.
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("constants.calc"))));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("constants.calc")));
    answers({QStringLiteral("pi"), QStringLiteral("3.14"), QStringLiteral("пи")});
    trigger("mnuaddconst");
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(fileBytes(QStringLiteral("error.txt")).contains("mnuaddconst_click"));
    answers({QStringLiteral("pi")});
    trigger("mnudeleteconst");
    // The log is searched for the name of the second command, so the entry left by the first one
    // cannot satisfy this check.
    EXPECT_TRUE(fileBytes(QStringLiteral("error.txt")).contains("mnudeleteconst_click"));
}

} // namespace
} // namespace korvel::testing
