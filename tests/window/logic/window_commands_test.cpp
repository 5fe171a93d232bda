// The main window's commands without a window: each over a recording host.
#include "calc/evaluation.h"
#include "common/usable_settings.h"
#include "engine/engine.h"
#include "fakes/fake_panes.h"
#include "fakes/fake_platform.h"
#include "services/failure.h"
#include "window/calculator_commands.h"
#include "window/constant_commands.h"
#include "window/memory_commands.h"
#include "window/tray_behaviour.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

// One failure as FakeConstantsHost::writeerror records it. The message text is dropped there, so a
// test can compare the number and the procedure but not the wording.
struct Failed {
    int number;
    QString procedure;
};

// Does nothing and reports no waiting input, so a calculation runs straight through without a
// banner, a cursor change or an event loop.
class FakeBusy : public algebra::BusyIndicator {
public:
    void showBanner(const QString&) override {}
    void hideBanner() override {}
    void setWaitCursor(bool) override {}
    bool inputWaiting() override { return false; }
    void processEvents() override {}
};

class FakeCalculatorHost : public FakePanes<CalculatorHost> {
public:
    // Empty until the commands first report a measure, which keeps "never told" apart from "told
    // radians".
    std::optional<bool> degreesShown;
    FakeBusy busy;
    void showAngleMeasure(bool d) override { degreesShown = d; }
    algebra::BusyIndicator& busyIndicator() override { return busy; }
};

// The calculator commands over a fake window, an empty program folder and a
// seeded engine.
class CalculatorCommandsTest : public ::testing::Test {
protected:
    // The order of these members matters: they are built from top to bottom, so the folder, the
    // fakes, the settings, the evaluator and the host all exist before calc is given them, and
    // calc is destroyed first.
    QTemporaryDir dir;
    FakePlatform fake;
    SettingsRecord settings = usableSettings();
    engine::Engine engine{1};
    Evaluator evaluator{engine, dir.path(), Regional::russian()};
    FakeCalculatorHost host;
    CalculatorCommands calc{host,         evaluator,      settings,
                            fake.prompts, fake.clipboard, Regional::russian()};
};

TEST_F(CalculatorCommandsTest, EvaluatesThePaneAndReportsAFailureUnderItsProcedure) {

    host.main = QStringLiteral("2+3");
    // The pane keeps the expression and gains "=" and the answer, while lastAnswer holds the
    // answer alone. A whole result still shows one decimal, so 5 becomes "5,0".
    calc.evaluate();
    EXPECT_EQ(host.main, QStringLiteral("2+3=5,0"));
    EXPECT_EQ(calc.lastAnswer(), QStringLiteral("5,0"));
    calc.copyAnswerToClipboard();
    EXPECT_EQ(fake.clipboard.text(), QStringLiteral("5,0"));

    host.main = QStringLiteral("1/0");
    fake.prompts.messageAnswers.push_back(MsgResult::Ok);
    // The division by zero does not leave evaluate as an exception. It reaches the host as a
    // recorded failure, and control returns here normally.
    calc.evaluate();
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].procedure, QStringLiteral("Mnueval_click"));
    EXPECT_EQ(calc.lastAnswer(), QStringLiteral("5,0")); // a failure keeps the last answer
}

TEST_F(CalculatorCommandsTest, AngleMeasureAndCopyToResultsFollowTheirRules) {

    calc.useDegrees();
    EXPECT_TRUE(calc.degrees());
    EXPECT_EQ(host.degreesShown, true);
    // The command changes the caller's settings record as well as its own state, so the flag can
    // be read back from settings without a separate save step.
    calc.useRadians();
    EXPECT_FALSE(calc.degrees());
    EXPECT_EQ(settings.AngleMeasure, toFlag(false));

    host.main = QStringLiteral("2+3=5");
    host.results = QStringLiteral("date");
    // The text is appended after a line break, so "date" and "2+3=5" end up on two lines and what
    // the results pane held stays in front.
    calc.copyToResults();
    EXPECT_EQ(host.results, QStringLiteral("date\r\n2+3=5"));
    host.current = Pane::Results; // only from the main pane
    calc.copyToResults();
    EXPECT_EQ(host.results, QStringLiteral("date\r\n2+3=5"));
}

class FakeMemoryHost : public FakePanes<MemoryHost> {
public:
    // Cell numbers the next questions will answer, taken from the front.
    std::deque<int> cellAnswers;
    // Counts the refreshes, so a test can tell that a refused command did not redraw the cells.
    int shown = 0;
    bool storingDisabled = false;
    int askCellNumber() override {
        // Calling front() or pop_front() on an empty deque is undefined, so both are guarded, and
        // a question with no queued answer gets 0.
        const int c = cellAnswers.empty() ? 0 : cellAnswers.front();
        if (!cellAnswers.empty())
            cellAnswers.pop_front();
        return c;
    }
    void showCells(const MemoryCells&) override { ++shown; }
    void disableStoring() override { storingDisabled = true; }
};

TEST(MemoryCommands, StoresTheMainSelectionAndInsertsInFrontOfTheSelection) {
    FakePlatform fake;
    SettingsRecord settings = usableSettings();
    FakeMemoryHost host;
    MemoryCommands memory(host, settings, fake.prompts, fake.clipboard);

    host.main = QStringLiteral("2+3");
    // A selection is a start and a length. This one covers just "2", one character short of the
    // minimum of two, so a message appears and no cell is filled.
    host.mainSelection = {0, 1};
    memory.storeSelectionInNextCell();
    EXPECT_EQ(memory.cells().filledCount(), 0); // too short
    EXPECT_EQ(fake.prompts.messages().size(), 1u);

    // Length 3 covers all of "2+3". The text lands in cell 1, so cells are numbered from one, and
    // the refused attempt before it added nothing to the refresh count.
    host.mainSelection = {0, 3};
    memory.storeSelectionInNextCell();
    EXPECT_EQ(memory.cells().text(1), QStringLiteral("2+3"));
    EXPECT_EQ(host.shown, 1);

    host.main = QStringLiteral("ab");
    // The selection covers "b". Inserting does not replace it: the three characters go in at
    // position 1, and the caret ends behind them at 1 + 3 = 4 with nothing selected.
    host.mainSelection = {1, 1};
    host.cellAnswers = {1};
    memory.insertFromCell();
    EXPECT_EQ(host.main, QStringLiteral("a2+3b"));
    EXPECT_EQ(host.mainSelection.start, 4);
    EXPECT_EQ(host.mainSelection.length, 0);

    host.cellAnswers = {2}; // empty cell: nothing
    memory.insertFromCell();
    EXPECT_EQ(host.main, QStringLiteral("a2+3b"));

    host.cellAnswers = {1};
    // Deleting asks for a cell number the same way inserting does. The count in the settings
    // record must follow the cells, so both are checked.
    memory.deleteCell();
    EXPECT_EQ(memory.cells().filledCount(), 0);
    EXPECT_EQ(settings.FilledCount, 0);
}

// Storing reads the main pane's selection whichever pane is in front; inserting
// goes into the current pane at its own selection.
TEST(MemoryCommands, StoringTakesTheMainPanesSelectionAndInsertingTheCurrentPanes) {
    FakePlatform fake;
    SettingsRecord settings = usableSettings();
    FakeMemoryHost host;
    MemoryCommands memory(host, settings, fake.prompts, fake.clipboard);
    host.main = QStringLiteral("7*8+1");
    host.results = QStringLiteral("date\r\n40");
    // From position 2, three characters of "7*8+1" are "8+1". The results pane has "date"
    // selected, so taking the wrong pane would show up in the cell's text.
    host.mainSelection = {2, 3};
    host.resultsSelection = {0, 4};
    memory.storeSelectionInNextCell();
    EXPECT_EQ(memory.cells().text(1), QStringLiteral("8+1"));
    EXPECT_TRUE(fake.prompts.messages().empty());

    // A long selection in the results pane does not make up for a short one in the main pane.
    host.current = Pane::Results;
    host.mainSelection = {0, 1};
    memory.storeSelectionInNextCell();
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text,
              QStringLiteral("Вам необходимо выделить текст длиной не менее 2 символов"));
    EXPECT_EQ(memory.cells().filledCount(), 1);

    // The carriage return and the line feed take one position each, so "40" starts at 6. Inserting
    // the three characters of "8+1" in front of it moves the caret to 9.
    host.resultsSelection = {6, 2};
    host.cellAnswers = {1};
    memory.insertFromCell();
    EXPECT_EQ(host.results, QStringLiteral("date\r\n8+140"));
    EXPECT_EQ(host.resultsSelection.start, 9);
    EXPECT_EQ(host.resultsSelection.length, 0);
    // The main pane must keep its text and its selection, because the insertion went to the pane
    // in front.
    EXPECT_EQ(host.main, QStringLiteral("7*8+1"));
    EXPECT_EQ(host.mainSelection.start, 0);
    EXPECT_EQ(host.mainSelection.length, 1);
}

// Here the selection is long enough, so the refusal is about the pane. In the test above a short
// selection with the results pane in front gets the message about length, so the length is checked
// before the pane.
TEST(MemoryCommands, FromTheResultsPaneNothingIsStoredAndAFullMemoryTurnsStoringOff) {
    FakePlatform fake;
    SettingsRecord settings = usableSettings();
    FakeMemoryHost host;
    MemoryCommands memory(host, settings, fake.prompts, fake.clipboard);
    host.main = QStringLiteral("12");
    host.mainSelection = {0, 2};
    host.current = Pane::Results;
    memory.storeSelectionInNextCell();
    EXPECT_EQ(memory.cells().filledCount(), 0);
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text,
              QStringLiteral("Вставлять в память можно только из основного окна"));

    host.current = Pane::Main;
    // The same text is stored again and again, so duplicates are accepted and each takes a cell of
    // its own. Filling the last cell does not yet turn storing off; the next attempt, which finds
    // no free cell, does.
    for (int k = 0; k < MemoryCells::Count; ++k)
        memory.storeSelectionInNextCell();
    EXPECT_FALSE(host.storingDisabled);
    memory.storeSelectionInNextCell();
    EXPECT_TRUE(host.storingDisabled);
}

TEST(AskConstant, AsksEachBoxAgainUntilItsAnswerIsUsable) {
    FakePlatform fake;
    // The eight answers serve three boxes in order. The name takes a cancelled box, blanks and
    // then "pi"; the value takes "0", "abc" and then "3.14"; the description takes a cancelled box
    // and then its text.
    fake.prompts.inputAnswers = {std::nullopt,          QStringLiteral("  "),
                                 QStringLiteral("pi"),  QStringLiteral("0"),
                                 QStringLiteral("abc"), QStringLiteral("3.14"),
                                 std::nullopt,          QStringLiteral("число пи")};
    const Constant c = askConstant(fake.prompts);
    // The name is padded with blanks to five characters, and the description to
    // ConstantDescriptionLength, so callers receive fixed-width texts.
    EXPECT_EQ(c.name, QStringLiteral("pi   "));
    EXPECT_DOUBLE_EQ(c.value, 3.14);
    EXPECT_EQ(c.description, QStringLiteral("число пи").leftJustified(ConstantDescriptionLength));
    // An empty queue proves that all eight answers were used, so no box accepted an unusable one
    // early.
    EXPECT_TRUE(fake.prompts.inputAnswers.empty());

    // "abc" only makes the box ask again, but a number too large for a double, whose limit is
    // about 1.8e308, ends the whole dialogue with a Failure. No description is queued because that
    // box is not reached.
    fake.prompts.inputAnswers = {QStringLiteral("big"), QStringLiteral("1e400")};
    try {
        askConstant(fake.prompts);
        ADD_FAILURE() << "a value past the double range must overflow";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 6);
    }
}

class FakeConstantsHost : public ConstantsHost {
public:
    QStringList captions;
    std::vector<Failed> failures;
    // The list replaces the former one, so captions holds the whole menu as last rebuilt.
    void showConstants(const QStringList& c) override { captions = c; }
    void writeerror(int n, const QString&, const QString& procedure) override {
        failures.push_back({n, procedure});
    }
};

TEST(ConstantCommands, AddedAndDeletedConstantsRebuildTheMenu) {
    QTemporaryDir dir;
    FakePlatform fake;
    SettingsRecord settings = usableSettings();
    FakeConstantsHost host;
    ConstantCommands constants(host, settings, fake.prompts, dir.path(), Regional::russian());
    // The value is typed with a point and shown with the comma of the Russian regional settings.
    // The caption also shows the name padded to five characters before " = ".
    fake.prompts.inputAnswers = {QStringLiteral("g"), QStringLiteral("9.8"),
                                 QStringLiteral("ускорение")};
    constants.addConstant();
    EXPECT_EQ(host.captions, QStringList{QStringLiteral("g     = 9,8 - ускорение")});
    EXPECT_EQ(settings.ConstantCount, 1);

    fake.prompts.inputAnswers = {QStringLiteral("0")}; // zero: nothing removed
    constants.deleteConstant();
    EXPECT_EQ(host.captions.size(), 1);
    fake.prompts.inputAnswers = {QStringLiteral("g")};
    constants.deleteConstant();
    EXPECT_TRUE(host.captions.isEmpty());
    EXPECT_EQ(settings.ConstantCount, 0);

    // The overflow is caught inside addConstant and handed to the host under the menu item's
    // procedure name, so it does not escape to the caller.
    fake.prompts.inputAnswers = {QStringLiteral("x"), QStringLiteral("1e400")};
    constants.addConstant();
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].procedure, QStringLiteral("mnuaddconst_click"));
}

// Logs the calls whose order matters in calls. Hiding the window and creating the icon set flags
// instead, so they leave no entry in the expected lists.
class FakeTrayHost : public TrayHost {
public:
    bool minimized = true, hidden = false, iconAvailable = true, iconShown = false;
    std::vector<QString> calls;
    // Runs inside saveDocument after "save" is logged, and lets a test make something happen while
    // a save is still in progress.
    std::function<void()> onSave;
    bool windowMinimized() const override { return minimized; }
    bool trayAvailable() const override { return iconAvailable; }
    void hideWindow() override { hidden = true; }
    void restoreWindow(bool maximized) override {
        calls.push_back(maximized ? QStringLiteral("maximized") : QStringLiteral("normal"));
    }
    void closeWindow() override { calls.push_back(QStringLiteral("close")); }
    // The assignment is also the result: creation succeeds exactly when an icon is available, and
    // iconShown agrees with the returned value.
    bool createTrayIcon() override { return iconShown = iconAvailable; }
    void destroyTrayIcon() override {
        iconShown = false;
        calls.push_back(QStringLiteral("destroy"));
    }
    void openSettingsDialog() override { calls.push_back(QStringLiteral("settings")); }
    void openAbout() override { calls.push_back(QStringLiteral("about")); }
    void showSavingBanner() override { calls.push_back(QStringLiteral("banner")); }
    void hideSavingBanner() override { calls.push_back(QStringLiteral("no banner")); }
    void saveDocument() override {
        calls.push_back(QStringLiteral("save"));
        // Calling an empty std::function throws, and tests that do not use the hook leave it
        // empty.
        if (onSave)
            onSave();
    }
};

TEST(TrayBehaviour, AMinimizedWindowHidesBehindTheIconOnlyWhenThereIsOne) {
    SettingsRecord settings = usableSettings();
    settings.AlwaysTray = toFlag(true);
    FakeTrayHost host;
    host.iconAvailable = false;
    TrayBehaviour tray(host, settings);
    tray.applyMinimizeRule();
    EXPECT_FALSE(host.hidden); // no icon: the taskbar keeps it reachable
    // The first minimize ends before the rule is tried again, this time with an icon available.
    tray.unminimized();
    host.iconAvailable = true;
    tray.applyMinimizeRule();
    EXPECT_TRUE(host.hidden);
    EXPECT_TRUE(tray.iconShown());

    // Opening the settings from the tray logs no restore of the window; the dialog is asked for
    // first and the icon goes afterwards.
    tray.openSettingsFromTray();
    EXPECT_EQ(host.calls, (std::vector<QString>{"settings", "destroy"}));
    tray.restoreFromTray(); // the icon is gone already: not destroyed twice
    // A restore that still had an icon would log "destroy" last, as the double click in the next
    // test does. "normal" as the last entry shows that there was nothing left to destroy.
    EXPECT_EQ(host.calls.back(), QStringLiteral("normal"));
}

// Where the desktop never reports a minimized window, the user asks for the tray.
TEST(TrayBehaviour, HidingToTheTrayNeedsAnIconAndEndsLikeAnyStayThere) {
    SettingsRecord settings = usableSettings();
    settings.AlwaysTray = toFlag(false); // an explicit choice, whatever the setting
    FakeTrayHost host;
    host.minimized = false;
    host.iconAvailable = false;
    TrayBehaviour tray(host, settings);
    EXPECT_FALSE(tray.canHideToTray());
    // hideToTray makes its own check and does not rely on the caller having asked canHideToTray.
    // Hiding without an icon would leave the user no way back to the window.
    tray.hideToTray();
    EXPECT_FALSE(host.hidden) << "no icon: the window stays where it is";
    EXPECT_FALSE(tray.iconShown());

    host.iconAvailable = true;
    EXPECT_TRUE(tray.canHideToTray());
    tray.hideToTray();
    EXPECT_TRUE(host.hidden);
    EXPECT_TRUE(tray.iconShown());
    // The window is restored before the icon is destroyed, so there is no moment with neither of
    // them.
    tray.iconDoubleClicked();
    EXPECT_EQ(host.calls, (std::vector<QString>{"normal", "destroy"}));
    EXPECT_FALSE(tray.iconShown());
}

TEST(TrayBehaviour, TheAutosaveSavesOnceAPeriodAndNotAgainWhileItSaves) {
    SettingsRecord settings = usableSettings();
    settings.AutosavePeriod = 2;
    settings.AutosaveTicks = 0;
    FakeTrayHost host;
    TrayBehaviour tray(host, settings);
    int nested = 0;
    // The two nested ticks equal the period of 2, so if they were counted the second would start
    // another save inside the first. One pass through this hook and a single "save" in the log
    // show that it does not.
    host.onSave = [&] {
        tray.autosaveTick(); // the name dialog's event loop lets a tick through
        tray.autosaveTick();
        ++nested;
    };
    // With a period of 2 the first tick just counts. The second reaches the period and saves, and
    // the counter is back at 0 afterwards.
    tray.autosaveTick();
    EXPECT_TRUE(host.calls.empty());
    tray.autosaveTick();
    EXPECT_EQ(host.calls, (std::vector<QString>{"banner", "save", "no banner"}));
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(settings.AutosaveTicks, 0);
}

// The object is held by a unique_ptr so that the save hook can destroy it while its own
// autosaveTick is still running. After saveDocument returns, the tick must find out that the
// object is gone without reading its members, and must leave the banner call out.
TEST(TrayBehaviour, AnAutosaveWhoseWindowIsGoneTouchesNothingAfterTheSave) {
    SettingsRecord settings = usableSettings();
    settings.AutosavePeriod = 1;
    settings.AutosaveTicks = 0;
    FakeTrayHost host;
    auto tray = std::make_unique<TrayBehaviour>(host, settings);
    host.onSave = [&] { tray.reset(); };
    tray->autosaveTick();
    EXPECT_EQ(host.calls, (std::vector<QString>{"banner", "save"}));
}

} // namespace
} // namespace korvel::testing
