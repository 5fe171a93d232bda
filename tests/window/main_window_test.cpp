// The main window's own behaviour: load step, panes, shortcuts, settings
// application, resize handler.
#include "window_fixture.h"

#include "services/qt/colors.h"
#include "services/qt/pane_text.h"
#include "settings/ui/settings_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace korvel::testing {
namespace {

using MainWindowLoad = WindowTest;

// Checks how the main window behaves on its own: what loading leaves behind, how the two text
// panes take text and keys, how a settings record is applied, and how the window reacts to being
// resized. Loading starts a timer that applies the settings for the first time and shows the
// window, and the same application can be started again later. Tests therefore prepare the record
// and the clock before they create the window. Where the result arrives through the event loop,
// they wait for a condition with a time limit.
TEST_F(MainWindowLoad, FirstShowsTheResultsPaneWithTheDateLine) {
    // Must be set before the window is created, because loading writes the date line from this
    // clock. Day and month are single digits to show the padding with zeros.
    fake.clock.current = QDateTime(QDate(2024, 1, 9), QTime(9, 5, 7));
    MainWindow& w = mainWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.resultsText(), QStringLiteral("09.01.2024  .  09:05:07\r\n"));
    // The widget holds a single line feed where resultsText() returns carriage return and line
    // feed.
    EXPECT_EQ(resultsPane(w)->toPlainText(), QStringLiteral("09.01.2024  .  09:05:07\n"));
    EXPECT_EQ(w.frontPane(), Pane::Results);
    EXPECT_TRUE(resultsFrame(w)->isVisible());
    EXPECT_TRUE(menuItem(w, "mnuresultwindow")->isChecked());
    EXPECT_FALSE(menuItem(w, "mnumainwindow")->isChecked());
    EXPECT_EQ(w.mainText(), QString());
    EXPECT_EQ(mainFrame(w)->title(), QStringLiteral("Главное окно"));
    EXPECT_EQ(resultsFrame(w)->title(), QStringLiteral("Окно результатов вычислений"));
    // Untitled: the caption ends at the path field's last non-blank, the field
    // keeps its 256 characters.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Калькулятор - без названия"));
    // The name has 12 characters, so 244 blanks follow it in the record. Code that compares or
    // shows the path has to allow for them.
    EXPECT_EQ(program->settings.DocumentPath, QStringLiteral("без названия").leftJustified(256));
    // Comparing the whole list also proves that there was exactly one beep.
    EXPECT_EQ(fake.shell.beeps, std::vector<std::uint32_t>{240});
    EXPECT_FALSE(busyBanner(w)->isVisible());
    EXPECT_FALSE(clockFace(w)->isVisible());
    EXPECT_EQ(savingBanner(w)->text(), QStringLiteral("SAVING..."));
}

TEST_F(MainWindowLoad, TheWindowStaysHiddenUntilItsFirstSettingsApplication) {
    // The window is built by hand in this test, so the record has to be usable before the
    // constructor runs.
    program->settings = usableSettings();
    MainWindow w(*program);
    // Nothing has run the event loop yet, so the timers are started but none has fired.
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(settingsTimer(w)->isActive());
    EXPECT_EQ(settingsTimer(w)->interval(), 100);
    EXPECT_TRUE(autosaveTimer(w)->isActive());
    EXPECT_TRUE(clockTimer(w)->isActive());
    // Waiting runs the event loop, which lets the 100 ms timer fire. The limit of 2000 ms leaves
    // room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 2000));
    // The timer stops itself once the settings are applied; otherwise they would be applied again
    // every 100 ms.
    EXPECT_FALSE(settingsTimer(w)->isActive());
    // Autosave is off in this record, so its timer stops with the application.
    EXPECT_FALSE(autosaveTimer(w)->isActive());
    EXPECT_TRUE(clockTimer(w)->isActive());
}

using Panes = WindowTest;

TEST_F(Panes, EnterInTheMainPaneLeavesOneLine) {
    MainWindow& w = mainWindow();
    // After loading, the results pane is in front, and a hidden pane could not take the focus.
    action(&w, "mnumainwindow")->trigger();
    w.activateWindow();
    mainPane(w)->setFocus();
    QTest::keyClicks(mainPane(w), QStringLiteral("2+2"));
    QTest::keyClick(mainPane(w), Qt::Key_Return);
    // The Return key is swallowed, and the typing below goes on in the same line.
    EXPECT_EQ(w.mainText(), QStringLiteral("2+2"));
    QTest::keyClicks(mainPane(w), QStringLiteral("*3"));
    EXPECT_EQ(w.mainText(), QStringLiteral("2+2*3"));
    // Text set by a command loses its line breaks the same way.
    w.setMainText(QStringLiteral("1\r\n+2\n+3\r+4"));
    EXPECT_EQ(w.mainText(), QStringLiteral("1+2+3+4"));
    // Looks at the document itself, so a break hidden by the way mainText() reads the pane would
    // still be found.
    EXPECT_EQ(mainPane(w)->document()->blockCount(), 1);
}

TEST_F(Panes, EveryWriteToTheResultsPaneBringsItToTheFront) {
    MainWindow& w = mainWindow();
    action(&w, "mnumainwindow")->trigger();
    EXPECT_EQ(w.frontPane(), Pane::Main);
    EXPECT_FALSE(resultsFrame(w)->isVisible());
    // The same text again still counts as a write.
    w.setResultsText(w.resultsText());
    EXPECT_EQ(w.frontPane(), Pane::Results);
    EXPECT_TRUE(menuItem(w, "mnuresultwindow")->isChecked());
    EXPECT_FALSE(menuItem(w, "mnumainwindow")->isChecked());

    // Typing in the results pane is a change too.
    action(&w, "mnumainwindow")->trigger();
    // The test sends the keys straight to the widget, so they arrive although the frame of the
    // pane is hidden at this point.
    QTest::keyClicks(resultsPane(w), QStringLiteral("x"));
    EXPECT_EQ(w.frontPane(), Pane::Results);
}

TEST_F(Panes, PaneCommandsSwitchFramesAndMarksAndKeepTheClockOnTop) {
    MainWindow& w = mainWindow();
    // The item works as a switch, and its caption names what the next click will do.
    action(&w, "mnuclock")->trigger();
    EXPECT_EQ(menuItem(w, "mnuclock")->text(), QStringLiteral("Скрыть часы"));
    EXPECT_TRUE(menuItem(w, "mnuclock")->isChecked());
    EXPECT_TRUE(clockFace(w)->isVisible());

    // Two rounds, so that each pane is also brought to the front again after it has been behind
    // the other.
    for (int round = 0; round < 2; ++round) {
        action(&w, "mnumainwindow")->trigger();
        EXPECT_EQ(w.frontPane(), Pane::Main);
        EXPECT_TRUE(menuItem(w, "mnumainwindow")->isChecked());
        EXPECT_FALSE(menuItem(w, "mnuresultwindow")->isChecked());
        // Qt keeps sibling widgets in stacking order, with the topmost last in the list. Raising a
        // frame moves it to that place, so the clock has to be raised again after every switch.
        EXPECT_EQ(clockFace(w)->parentWidget()->children().last(), clockFace(w));
        action(&w, "mnuresultwindow")->trigger();
        EXPECT_EQ(w.frontPane(), Pane::Results);
        EXPECT_TRUE(menuItem(w, "mnuresultwindow")->isChecked());
        EXPECT_FALSE(menuItem(w, "mnumainwindow")->isChecked());
        EXPECT_EQ(clockFace(w)->parentWidget()->children().last(), clockFace(w));
    }

    action(&w, "mnuclock")->trigger();
    EXPECT_EQ(menuItem(w, "mnuclock")->text(), QStringLiteral("Показать часы"));
    EXPECT_FALSE(menuItem(w, "mnuclock")->isChecked());
    EXPECT_FALSE(clockFace(w)->isVisible());
}

TEST_F(Panes, PositionsAndSelectionsCountLineBreaksAsTwoCharacters) {
    MainWindow& w = mainWindow();
    w.setResultsText(QStringLiteral("ab\r\ncd\r\nef"));
    QTextCursor c = resultsPane(w)->textCursor();
    // The widget counts a break as one character: a 0, b 1, break 2, c 3, d 4, break 5, e 6, f 7.
    // The selection from 4 to 7 is therefore "d", the break and "e".
    c.setPosition(4); // before "d" in the widget's terms
    c.setPosition(7, QTextCursor::KeepAnchor);
    resultsPane(w)->setTextCursor(c);
    // "Вырезать" sees the selection from 5, four characters long.
    trigger("mnucut");
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("d\r\ne"));
    EXPECT_EQ(w.resultsText(), QStringLiteral("ab\r\ncf"));
    // No-break spaces survive the round trip.
    w.setResultsText(QStringLiteral("1\u00A0000"));
    EXPECT_EQ(w.resultsText(), QStringLiteral("1\u00A0000"));
}

class MenuKeys : public WindowTest {
protected:
    // Shortcuts need an active window, so the key is sent after the window system has confirmed
    // the activation. A failed wait leaves this helper without pressing anything.
    void pressIn(QPlainTextEdit* pane, QKeyCombination key) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        pane->setFocus();
        QTest::keyClick(pane, key.key(), key.keyboardModifiers());
    }
};

TEST_F(MenuKeys, TheMenuOwnsEditingKeysWhileAPaneHasTheFocus) {
    MainWindow& w = mainWindow();
    struct Key {
        QKeyCombination key;
        const char* item;
    };
    // Several of these, such as Ctrl+X, Ctrl+A and Shift+Del, are keys a text widget would handle
    // itself if the menu did not get them first.
    const Key keys[] = {
        {Qt::CTRL | Qt::Key_X, "mnucut"},           {Qt::CTRL | Qt::Key_C, "mnucopy"},
        {Qt::CTRL | Qt::Key_V, "mnupaste"},         {Qt::ALT | Qt::Key_Backspace, "mnuclearbuf"},
        {Qt::SHIFT | Qt::Key_Delete, "mnurefresh"}, {Qt::CTRL | Qt::Key_A, "mnurad"},
        {Qt::CTRL | Qt::Key_D, "mnudeg"},           {Qt::CTRL | Qt::Key_F3, "mnueval"},
        {Qt::CTRL | Qt::Key_M, "mnumainwindow"},    {Qt::CTRL | Qt::Key_R, "mnuresultwindow"},
    };
    for (QPlainTextEdit* pane : {mainPane(w), resultsPane(w)}) {
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(k.item) + (pane == mainPane(w) ? " in Text1" : " in Text2"));
            // The pane is brought forward again for every key, since keys such as Ctrl+M and
            // Ctrl+R change which one is in front.
            if (pane == mainPane(w))
                w.showPane(Pane::Main);
            else
                w.showPane(Pane::Results);
            // Text and selection are renewed as well, because an earlier key may have cut,
            // replaced or cleared them.
            setPaneText(pane, QStringLiteral("abc"));
            pane->selectAll();
            // Has to exist before the key is pressed, as it records just the signals sent after
            // its creation.
            QSignalSpy fired(action(&w, k.item), &QAction::triggered);
            pressIn(pane, k.key);
            // Zero would mean that the pane kept the key for itself, two that the command ran
            // twice.
            EXPECT_EQ(fired.count(), 1);
        }
    }
    // The pane did none of its own editing: Ctrl+A selected nothing new, Ctrl+X cut nothing.
    w.showPane(Pane::Main);
    w.setMainText(QStringLiteral("12345"));
    // Ctrl+A would select all five digits in an ordinary text widget; here it switches to radians
    // instead.
    pressIn(mainPane(w), Qt::CTRL | Qt::Key_A);
    EXPECT_FALSE(mainPane(w)->textCursor().hasSelection());
    EXPECT_TRUE(menuItem(w, "mnurad")->isChecked());
}

TEST_F(MenuKeys, PlainTypingStillGoesToThePane) {
    MainWindow& w = mainWindow();
    w.showPane(Pane::Main);
    pressIn(mainPane(w), Qt::Key_7);
    // Shift with an ordinary character is typing, not a menu shortcut, so the plus sign reaches
    // the pane.
    pressIn(mainPane(w), Qt::SHIFT | Qt::Key_Plus);
    EXPECT_EQ(w.mainText(), QStringLiteral("7+"));
}

using SettingsApplication = WindowTest;

TEST_F(SettingsApplication, AppliesFontColoursStyleAndGeometry) {
    SettingsRecord s = usableSettings();
    s.PaneFontSize = 14;
    s.PaneBackColor = 0x00FF8040; // blue 0xFF, green 0x80, red 0x40
    // Red is in the lowest byte, so this is pure red and not blue, as it would be in Qt's own
    // order.
    s.PaneTextColor = 0x000000FF;
    // Both the leading blanks and the padding to 50 characters must be removed before the name can
    // match a font family.
    s.PaneFontName = QStringLiteral("  DejaVu Serif").leftJustified(50);
    s.Style3D = toFlag(false);
    // With centring off, the stored left and top edges decide the position.
    s.CenterWindow = toFlag(false);
    // Position and size are stored in twips, 15 to a pixel here: 1500 and 3000 become 100 and 200,
    // 9000 by 6000 becomes 600 by 400.
    s.WindowLeft = 1500;
    s.WindowTop = 3000;
    s.WindowWidth = 9000;
    s.WindowHeight = 6000;
    MainWindow& w = mainWindow(s);
    for (QPlainTextEdit* p : {mainPane(w), resultsPane(w)}) {
        EXPECT_EQ(p->font().pointSize(), 14);
        EXPECT_EQ(p->font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(p->palette().color(QPalette::Base), QColor(0x40, 0x80, 0xFF));
        EXPECT_EQ(p->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
        // With the 3D style off, the panes have no frame at all.
        EXPECT_EQ(p->frameShape(), QFrame::NoFrame);
    }
    // The frame around the pane takes the same background colour, so no differently coloured edge
    // is left.
    EXPECT_EQ(mainFrame(w)->palette().color(QPalette::Window), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(w.pos(), QPoint(100, 200));
    EXPECT_EQ(w.outerSize(), QSize(600, 400));
    EXPECT_FALSE(w.fixedBorder());
    EXPECT_EQ(program->settings.AutosaveTicks, 0);
}

TEST_F(SettingsApplication, ALaterApplicationKeepsTheAngleMeasure) {
    MainWindow& w = mainWindow();
    action(&w, "mnudeg")->trigger();
    EXPECT_EQ(program->settings.AngleMeasure, toFlag(true));
    // This starts the timer and does not yet apply anything.
    w.startSettingsApplication();
    EXPECT_TRUE(settingsTimer(w)->isActive());
    // Applies at once and stops the pending timer, so that the same settings are not applied a
    // second time.
    w.applySettingsNow();
    EXPECT_FALSE(settingsTimer(w)->isActive());
    // The first application resets the measure to radians; a later one has to leave the user's
    // choice alone.
    EXPECT_EQ(program->settings.AngleMeasure, toFlag(true));
    EXPECT_TRUE(menuItem(w, "mnudeg")->isChecked());
    EXPECT_FALSE(menuItem(w, "mnurad")->isChecked());
}

TEST_F(SettingsApplication, TheFirstApplicationSetsRadians) {
    SettingsRecord s = usableSettings();
    s.AngleMeasure = toFlag(true); // as the last run left the file: never read back
    MainWindow& w = mainWindow(s);
    // The record itself is overwritten, not just the check marks, so code that reads the flag
    // agrees with the menu.
    EXPECT_EQ(program->settings.AngleMeasure, toFlag(false));
    EXPECT_TRUE(menuItem(w, "mnurad")->isChecked());
    EXPECT_FALSE(w.degrees());
}

TEST_F(SettingsApplication, StartStatesMinimizeAndMaximize) {
    SettingsRecord s = usableSettings();
    // 2 maximizes, 0 restores the normal state and 1 minimizes. The later values are applied to
    // the same window, so each has to undo the state before it.
    s.StartState = 2;
    MainWindow& w = mainWindow(s);
    EXPECT_TRUE(w.isMaximized());
    program->settings.StartState = 0;
    w.applySettingsNow();
    EXPECT_FALSE(w.isMaximized());
    program->settings.StartState = 1;
    w.applySettingsNow();
    EXPECT_TRUE(w.isMinimized());
}

TEST_F(SettingsApplication, AValueThePanesCannotTakeOpensTheSettingsDialog) {
    SettingsRecord s = usableSettings();
    // A font size of 0 cannot be used, so the application fails before the window is shown.
    s.PaneFontSize = 0;
    MainWindow& w = mainWindow(s);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(
        fake.prompts.messages()[0].text,
        QStringLiteral("Error: Unknown number (Non standard)\r\nОшибка при загрузке настроек"));
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::Critical);
    // Set by the failure; the record that could not be applied is still the current one at this
    // point.
    EXPECT_TRUE(program->SkipExitQuestions);
    // The dialog is open on its own, not modal.
    SettingsDialog* dialog = visibleWindow<SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    // The dialog is not modal and stays open by itself, so the test removes it before the window
    // goes away.
    delete dialog;
    // The log has the line under the timer's name.
    EXPECT_TRUE(fileBytes(QStringLiteral("error.txt")).contains("form1.Timer1_timer  -00001 . "));
}

using ResizeHandler = WindowTest;

TEST_F(ResizeHandler, TooSmallSnapsBackAndTheBorderIsFixed) {
    MainWindow& w = mainWindow();
    EXPECT_FALSE(w.fixedBorder());
    // Below the minimum of 326 by 196 in both directions.
    w.setOuterSize(QSize(200, 100));
    // The window corrects its size in response to the resize event, so the new size arrives
    // through the event loop and not at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.outerSize() == QSize(326, 196); }, 5000))
        << "waited for w.outerSize()"; // 4890 x 2940 twips
    EXPECT_TRUE(w.fixedBorder());
    // The border is fixed by making the smallest and the largest size equal, which is why a later
    // resize needs these limits lifted first.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // The frames and panes follow the window.
    EXPECT_EQ(mainFrame(w)->geometry(), w.centralWidget()->rect());
    EXPECT_EQ(resultsFrame(w)->geometry(), w.centralWidget()->rect());
    // Until the settings apply again or the window is maximized (below).
}

TEST_F(ResizeHandler, TheFixedBorderGivesWayToALaterSettingsApplicationOrAMaximize) {
    // Maximizing at the settings application, from the tray pop-up, and a later size.
    for (const char* way : {"settings maximize", "tray maximize", "settings size"}) {
        SCOPED_TRACE(way);
        MainWindow& w = mainWindow();
        w.setOuterSize(QSize(200, 100));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.fixedBorder(); }, 5000));
        ASSERT_EQ(w.minimumSize(), w.maximumSize());
        // A std::string compares the characters; comparing the two pointers would not be reliable.
        const std::string how = way;
        if (how == "settings maximize") {
            program->settings.StartState = 2;
            w.applySettingsNow();
        } else if (how == "tray maximize") {
            action(&w, "mnupopmax")->trigger();
        } else {
            program->settings.WindowWidth = 9000;
            program->settings.WindowHeight = 6000;
            w.applySettingsNow();
        }
        EXPECT_FALSE(w.fixedBorder());
        // The flag alone is not enough: with equal limits the window still could not change its
        // size.
        EXPECT_NE(w.minimumSize(), w.maximumSize());
        if (how == "settings size") {
            // 9000 by 6000 twips, at 15 to a pixel.
            EXPECT_EQ(w.outerSize(), QSize(600, 400));
        } else {
            // The window system may carry out the maximizing later, hence the wait.
            EXPECT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 5000));
        }
        // Destroys the window, so the next round starts with a new one whose border is not fixed
        // yet.
        form.reset();
    }
}

TEST_F(ResizeHandler, LargeEnoughKeepsTheDraggableBorderAndCentresTheClock) {
    MainWindow& w = mainWindow();
    // Exactly the minimum, which still counts as large enough: the limit itself is allowed.
    w.setOuterSize(QSize(326, 196));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.outerSize() == QSize(326, 196); }, 5000))
        << "waited for w.outerSize()";
    EXPECT_FALSE(w.fixedBorder());
    w.setOuterSize(QSize(700, 500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.outerSize() == QSize(700, 500); }, 5000))
        << "waited for w.outerSize()";
    const QRect body = w.centralWidget()->rect();
    EXPECT_EQ(clockFace(w)->geometry().center().x(), body.center().x());
    // One pixel of tolerance, because halving an odd height in whole pixels can round either way.
    EXPECT_NEAR(clockFace(w)->geometry().center().y(), body.center().y(), 1);
}

} // namespace
} // namespace korvel::testing
