// Autosave and the notification area of the main window, over a recording
// notification area: the autosave tick, the minimize rule, the icon's events
// and the tray pop-up menu.
#include "window_fixture.h"

#include "controls/fake_tray.h"
#include "fakes/recording_router.h"
#include "settings/ui/settings_dialog.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>

namespace korvel::testing {
namespace {

const QString ExitQuestion = QStringLiteral("Вы действительно хотите выйти из программы?");

struct PopupShown {
    QMenu* menu;
    QPoint at;
    bool iconBusy;
};

class TrayWindow : public WindowTest {
protected:
    void TearDown() override {
        // The icon goes with the window, into the area this fixture owns.
        form.reset();
    }

    // As the start routine leaves it after the first settings application,
    // timers still, the pop-up recorded instead of run.
    MainWindow& trayWindow(const SettingsRecord& settings) {
        program->settings = settings;
        auto backend = std::make_unique<FakeTrayBackend>(area);
        icon = backend.get();
        form = std::make_unique<MainWindow>(*program, nullptr, std::move(backend),
                                            std::make_unique<RecordingPrompts>(trayLog));
        settingsTimer(*form)->stop();
        autosaveTimer(*form)->stop();
        clockTimer(*form)->stop();
        form->setTrayPopup([this](QMenu& menu, const QPoint& at) {
            popups.push_back({&menu, at, trayIcon(*form)->busy()});
            if (onPopup)
                onPopup(menu);
        });
        form->applySettingsNow();
        return *form;
    }

    static SettingsRecord traySettings() {
        SettingsRecord s = usableSettings();
        s.AlwaysTray = toFlag(true);
        return s;
    }

    void minimize() { form->setWindowState(form->windowState() | Qt::WindowMinimized); }
    // The user's gestures on the icon, as the notification area reports them.
    void doubleClickIcon() {
        for (int message : {0x201, 0x202, 0x203, 0x202})
            icon->send(message);
    }
    void rightClickIcon() {
        icon->send(0x204);
        icon->send(0x205);
    }
    // Right click, then the item chosen from the pop-up.
    void choose(const char* item) {
        onPopup = [this, item](QMenu& menu) {
            QAction* a = form->findChild<QAction*>(QLatin1String(item));
            ASSERT_NE(a, nullptr) << item;
            ASSERT_TRUE(menu.actions().contains(a)) << item;
            a->trigger();
        };
        rightClickIcon();
        onPopup = nullptr;
    }

    FakeNotificationArea area;
    FakeTrayBackend* icon = nullptr;
    PromptLog trayLog;
    std::vector<PopupShown> popups;
    std::function<void(QMenu&)> onPopup;
};

// ---- autosave ----

using Autosave = TrayWindow;

SettingsRecord autosaveEvery(int seconds) {
    SettingsRecord s = usableSettings();
    s.AutosaveOn = toFlag(true);
    s.AutosavePeriod = static_cast<std::int16_t>(seconds);
    return s;
}

TEST_F(Autosave, TheFifthTickSavesAndThenEveryFifth) {
    program->settings.AutosaveTicks = 3; // whatever the last run left
    MainWindow& w = trayWindow(autosaveEvery(5));
    EXPECT_EQ(program->settings.AutosaveTicks, 0);
    autosaveTimer(w)->stop();
    document("old");

    w.setResultsText(QStringLiteral("first"));
    for (int tick = 1; tick <= 4; ++tick) {
        tickOnce(autosaveTimer(w));
        EXPECT_EQ(program->settings.AutosaveTicks, tick);
    }
    EXPECT_EQ(fileBytes(QStringLiteral("doc.txt")), QByteArray("old"));
    tickOnce(autosaveTimer(w));
    EXPECT_EQ(fileBytes(QStringLiteral("doc.txt")), QByteArray("first\r\n"));
    EXPECT_EQ(program->settings.AutosaveTicks, 0);

    // The main pane in front stays in front across a save.
    w.setResultsText(QStringLiteral("second"));
    action(&w, "mnumainwindow")->trigger();
    for (int tick = 1; tick <= 4; ++tick)
        tickOnce(autosaveTimer(w));
    EXPECT_EQ(fileBytes(QStringLiteral("doc.txt")), QByteArray("first\r\n"));
    tickOnce(autosaveTimer(w));
    EXPECT_EQ(fileBytes(QStringLiteral("doc.txt")), QByteArray("second\r\n"));
    EXPECT_EQ(w.frontPane(), Pane::Main);
    EXPECT_TRUE(mainFrame(w)->isVisible());
    EXPECT_FALSE(resultsFrame(w)->isVisible());
    EXPECT_TRUE(menuItem(w, "mnumainwindow")->isChecked());
    // The banner is back behind the frames.
    const QObjectList& kids = w.centralWidget()->children();
    EXPECT_LT(kids.indexOf(savingBanner(w)), kids.indexOf(mainFrame(w)));
    EXPECT_LT(kids.indexOf(savingBanner(w)), kids.indexOf(resultsFrame(w)));
    EXPECT_TRUE(fake.prompts.messages().empty());
}

TEST_F(Autosave, TheBannerShowsAloneWhileTheSaveRuns) {
    // Untitled: the save asks for a name; cancelling it is reported, and the
    // report comes while the save is still running.
    MainWindow& w = trayWindow(autosaveEvery(1));
    autosaveTimer(w)->stop();
    bool framesHidden = false;
    bool bannerOnTop = false;
    QPoint bannerCentre;
    fake.prompts.onShow = [&](const ShownBox&) {
        framesHidden = !mainFrame(w)->isVisible() && !resultsFrame(w)->isVisible();
        bannerOnTop =
            savingBanner(w)->isVisible() && w.centralWidget()->children().last() == savingBanner(w);
        bannerCentre = savingBanner(w)->geometry().center();
    };
    tickOnce(autosaveTimer(w));
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.saveRequests[0].title, QStringLiteral("Сохранить в текстовый файл"));
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_TRUE(framesHidden);
    EXPECT_TRUE(bannerOnTop);
    EXPECT_NEAR(bannerCentre.x(), w.centralWidget()->rect().center().x(), 1);
    EXPECT_NEAR(bannerCentre.y(), w.centralWidget()->rect().center().y(), 1);
    EXPECT_EQ(savingBanner(w)->text(), QStringLiteral("SAVING..."));
    // Afterwards the results pane, checked since the date line, is in front again.
    EXPECT_TRUE(resultsFrame(w)->isVisible());
    EXPECT_EQ(w.frontPane(), Pane::Results);
}

TEST_F(Autosave, TicksWhileItsOwnDialogOrBoxIsOpenDoNotCount) {
    // Untitled: the name dialog is cancelled and reported; ticks keep coming
    // while that box waits for the user.
    MainWindow& w = trayWindow(autosaveEvery(1));
    autosaveTimer(w)->stop();
    int boxes = 0;
    std::size_t dialogsWhileOpen = 0;
    bool bannerStayed = false;
    fake.prompts.onShow = [&](const ShownBox&) {
        if (++boxes > 1)
            return;
        for (int tick = 0; tick < 5; ++tick)
            tickOnce(autosaveTimer(w));
        dialogsWhileOpen = fake.dialogs.saveRequests.size();
        bannerStayed = savingBanner(w)->isVisible() && !mainFrame(w)->isVisible() &&
                       !resultsFrame(w)->isVisible() &&
                       w.centralWidget()->children().last() == savingBanner(w);
        EXPECT_EQ(program->settings.AutosaveTicks, 0);
    };
    tickOnce(autosaveTimer(w));
    EXPECT_EQ(dialogsWhileOpen, 1u);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(bannerStayed);
    EXPECT_TRUE(resultsFrame(w)->isVisible());
    // Once the box is closed the ticks count again: the next one saves.
    tickOnce(autosaveTimer(w));
    EXPECT_EQ(fake.dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(boxes, 2);
}

TEST_F(Autosave, APeriodOfZeroOrAutosaveOffNeverSaves) {
    for (const auto& [on, period] : {std::pair{toFlag(true), 0}, std::pair{toFlag(false), 5}}) {
        SCOPED_TRACE(period);
        SettingsRecord s = autosaveEvery(period);
        s.AutosaveOn = on;
        MainWindow& w = trayWindow(s);
        document("kept");
        w.setResultsText(QStringLiteral("changed"));
        autosaveTimer(w)->start();
        w.applySettingsNow();
        EXPECT_FALSE(autosaveTimer(w)->isActive());
        EXPECT_EQ(fileBytes(QStringLiteral("doc.txt")), QByteArray("kept"));
        form.reset();
    }
}

TEST_F(Autosave, SwitchingAutosaveOnStartsTheTimerAtOnce) {
    MainWindow& w = trayWindow(usableSettings());
    EXPECT_FALSE(autosaveTimer(w)->isActive());
    document("old");
    w.setResultsText(QStringLiteral("new"));

    // As the settings dialog's "Сохранить" leaves things: a new record, the settings
    // timer started.
    program->settings.AutosaveOn = toFlag(true);
    program->settings.AutosavePeriod = 1;
    w.startSettingsApplication();
    w.applySettingsNow();
    EXPECT_TRUE(autosaveTimer(w)->isActive());
    EXPECT_EQ(autosaveTimer(w)->interval(), 1000);
    // The first tick, a second later, saves.
    QDeadlineTimer deadline(3000);
    while (fileBytes(QStringLiteral("doc.txt")) == "old" && !deadline.hasExpired())
        QTest::qWait(50);
    EXPECT_EQ(fileBytes(QStringLiteral("doc.txt")), QByteArray("new\r\n"));
}

// ---- the notification area ----

using NotificationArea = TrayWindow;

TEST_F(NotificationArea, TheIconWaitsUnseenUntilTheWindowIsMinimized) {
    MainWindow& w = trayWindow(traySettings());
    ASSERT_NE(trayIcon(w), nullptr);
    EXPECT_EQ(trayIcon(w)->objectName(), QStringLiteral("Pennic1"));
    EXPECT_EQ(trayIcon(w)->TextToolTip(), QStringLiteral("Калькулятор"));
    EXPECT_FALSE(trayIcon(w)->ErrorMessage());
    EXPECT_FALSE(trayIcon(w)->isVisible());
    EXPECT_TRUE(area.icons.empty());
    EXPECT_FALSE(w.trayIconShown());
}

TEST_F(NotificationArea, MinimizeToTheIconAndDoubleClickBack) {
    MainWindow& w = trayWindow(traySettings());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        minimize();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.isMinimized());
        ASSERT_NE(area.only(), nullptr);
        EXPECT_EQ(area.only()->tip, QStringLiteral("Калькулятор"));

        doubleClickIcon();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowState(), Qt::WindowNoState);
        EXPECT_TRUE(area.icons.empty());
        EXPECT_FALSE(w.trayIconShown());
    }
    EXPECT_TRUE(trayLog.boxes.empty());
    EXPECT_TRUE(popups.empty());
}

TEST_F(NotificationArea, RightClickShowsThePopupAtThePointer) {
    MainWindow& w = trayWindow(traySettings());
    minimize();
    rightClickIcon();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].menu, subMenu(w, "MNUPOPUP"));
    EXPECT_EQ(popups[0].at, QCursor::pos());
    EXPECT_TRUE(popups[0].iconBusy);
    // Nothing chosen: still in the notification area.
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(area.only(), nullptr);

    // A double click while the pop-up is open is not a second command.
    onPopup = [this](QMenu&) { doubleClickIcon(); };
    rightClickIcon();
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(area.only(), nullptr);
}

TEST_F(NotificationArea, PopupItemsLeaveTheNotificationArea) {
    struct Row {
        const char* item;
        bool visible;
        Qt::WindowStates state;
    };
    for (const Row& row :
         {Row{"mnupopmax", true, Qt::WindowMaximized}, Row{"mnupopnorm", true, Qt::WindowNoState},
          Row{"mnupopopt", false, Qt::WindowMinimized}}) {
        SCOPED_TRACE(row.item);
        MainWindow& w = trayWindow(traySettings());
        minimize();
        ASSERT_NE(area.only(), nullptr);
        choose(row.item);
        EXPECT_EQ(w.isVisible(), row.visible);
        EXPECT_EQ(w.windowState(), row.state);
        EXPECT_TRUE(area.icons.empty());
        form.reset();
    }
    // "Настройки" left the settings dialog open on its own.
    SettingsDialog* dialog = visibleWindow<SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    delete dialog;
    EXPECT_TRUE(trayLog.boxes.empty());
}

TEST_F(NotificationArea, HelpShowsTheAboutWindowAndRemovesTheIcon) {
    RecordingRouter router;
    program->setRouter(&router);
    MainWindow& w = trayWindow(traySettings());
    minimize();
    choose("mnupophelp");
    program->setRouter(nullptr);
    EXPECT_EQ(router.aboutShown, 1);
    EXPECT_TRUE(area.icons.empty());
    // The About window shows the main window when it closes.
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(trayLog.boxes.empty());
}

TEST_F(NotificationArea, ExitFromThePopupAsksTheExitQuestion) {
    MainWindow& w = trayWindow(traySettings());
    minimize();
    fake.prompts.messageAnswers = {MsgResult::No};
    choose("mnupopexit");
    ASSERT_EQ(fake.prompts.messages().size(), 1u);
    EXPECT_EQ(fake.prompts.messages()[0].text, ExitQuestion);
    EXPECT_EQ(fake.prompts.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(fake.prompts.messages()[0].icon, MsgIcon::None);
    // No: still in the notification area.
    EXPECT_FALSE(program->SkipExitQuestions);
    EXPECT_NE(area.only(), nullptr);

    // Yes, and No to saving the results pane: the window closes.
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::No};
    choose("mnupopexit");
    ASSERT_EQ(fake.prompts.messages().size(), 3u);
    EXPECT_EQ(fake.prompts.messages()[1].text, ExitQuestion);
    EXPECT_TRUE(program->SkipExitQuestions);
    EXPECT_FALSE(clockTimer(w)->isActive());
    // The icon goes with the control.
    form.reset();
    EXPECT_TRUE(area.icons.empty());
}

TEST_F(NotificationArea, ExitWhileTheAutosaveNameDialogIsOpenWaitsForTheDialog) {
    SettingsRecord s = traySettings();
    s.AutosaveOn = toFlag(true);
    s.AutosavePeriod = 1;
    MainWindow& w = trayWindow(s);
    autosaveTimer(w)->stop();
    w.setAttribute(Qt::WA_DeleteOnClose); // as the program's own main window
    const QPointer<MainWindow> alive(&w);
    minimize();
    ASSERT_TRUE(w.trayIconShown());

    const QString named = QDir(folder).filePath(QStringLiteral("results.txt"));
    fake.dialogs.saveAnswers = {named};
    fake.prompts.messageAnswers = {MsgResult::Yes, MsgResult::No};
    bool aliveInDialog = false;
    std::size_t askedInDialog = 99;
    fake.dialogs.onSaveRequest = [&](const FileDialogRequest&) {
        // The name dialog's own event loop, as a modal runs it: the icon's right
        // click and "Выход" arrive while it waits for the user, and so would the
        // deletion of a window closed meanwhile.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            choose("mnupopexit");
            loop.quit();
        });
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInDialog = !alive.isNull();
        askedInDialog = fake.prompts.messages().size();
    };
    tickOnce(autosaveTimer(w));
    EXPECT_TRUE(aliveInDialog) << "the window was destroyed under its own dialog";
    EXPECT_EQ(askedInDialog, 0u);
    // The save went through; then the close ran, with its questions.
    EXPECT_TRUE(QFileInfo::exists(named));
    ASSERT_EQ(fake.prompts.messages().size(), 2u);
    EXPECT_EQ(fake.prompts.messages()[0].text, ExitQuestion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    if (alive.isNull())
        (void)form.release();
}

TEST_F(NotificationArea, StartingMinimizedEndsVisibleWithTheIconUntilItIsUsed) {
    SettingsRecord s = traySettings();
    s.StartState = 1;
    MainWindow& w = trayWindow(s);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMinimized());
    ASSERT_NE(area.only(), nullptr);
    // Showing it again and another settings application leave it so.
    w.show();
    w.applySettingsNow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_NE(area.only(), nullptr);

    // Restored from the taskbar, the icon stays; minimized again, the window
    // goes to the icon it already has.
    w.setWindowState(Qt::WindowNoState);
    EXPECT_NE(area.only(), nullptr);
    const int calls = area.calls;
    minimize();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(area.calls, calls);

    doubleClickIcon();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
    EXPECT_TRUE(area.icons.empty());
    EXPECT_TRUE(trayLog.boxes.empty());
}

TEST_F(NotificationArea, WithoutAlwaysTrayMinimizingStaysInTheTaskbar) {
    MainWindow& w = trayWindow(usableSettings());
    minimize();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(area.icons.empty());
    EXPECT_EQ(area.calls, 0);
}

// Where minimizing never reaches the program (Wayland), "Окна" has the way in.
TEST_F(NotificationArea, TheWindowsMenuHidesToTheTrayWhereThereIsOne) {
    for (bool available : {false, true}) {
        SCOPED_TRACE(available ? "a notification area" : "none");
        area.available = available;
        SettingsRecord s = usableSettings(); // AlwaysTray off: the item asks for it
        MainWindow& w = trayWindow(s);
        w.show();
        QMenu* windows = subMenu(w, "mnuwindows");
        QAction* item = action(&w, "mnutray");
        ASSERT_NE(item, nullptr);
        emit windows->aboutToShow();
        EXPECT_EQ(item->isEnabled(), available);
        item->trigger();
        EXPECT_EQ(w.isVisible(), !available);
        EXPECT_EQ(w.trayIconShown(), available);
        if (!available)
            continue;
        ASSERT_NE(area.only(), nullptr);
        doubleClickIcon();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowState(), Qt::WindowNoState);
        EXPECT_TRUE(area.icons.empty());
    }
    EXPECT_TRUE(trayLog.boxes.empty());
}

TEST_F(NotificationArea, WithoutANotificationAreaTheWindowStaysMinimized) {
    area.available = false;
    MainWindow& w = trayWindow(traySettings());
    minimize();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isMinimized());
    EXPECT_FALSE(w.trayIconShown());
    EXPECT_EQ(area.calls, 1);

    // Restoring asks the area for nothing: removing an icon it never showed
    // would bring up the control's failure box.
    emit trayIcon(w)->LeftDblClick();
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(area.calls, 1);
    EXPECT_TRUE(trayLog.boxes.empty());

    // Each minimizing tries again, so an area that appears later is used.
    area.available = true;
    minimize();
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(area.only(), nullptr);
}

} // namespace
} // namespace korvel::testing
