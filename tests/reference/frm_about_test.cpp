// The About window: its load, pages and colours, links, the keys that close
// it, the main window shown again, and the system information button.
#include "reference/frm_about.h"
#include "reference/maker_info.h"
#include "reference/reference_texts.h"
#include "reference/reference_widgets.h"
#include "reference_fixture.h"
#include "services/qt/cdlgex.h"
#include "services/qt/pane_text.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace korvel::testing {
namespace {

// Checks the About window with key and mouse events where the route matters and direct handler
// calls elsewhere. opened() shows it, and each closing is followed by settle(), after which
// about() is null and mainWindowShown has gone up by one. Colours work as a latch: a move over a
// header or link turns it red, and it stays red until a move over certain other areas resets it.
// The fake shell records beeps, opened links and requests for system information.
class AboutTest : public ReferenceTest {
protected:
    frmAbout& opened() {
        windows->showAbout();
        frmAbout* a = windows->about();
        EXPECT_NE(a, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(a));
        return *a;
    }
    // The page whose part lies at a point of the window's page area.
    static int pageAt(frmAbout& a, QPoint at) {
        // childAt() gives the topmost, deepest child, so walking up its parents finds the page in
        // front, not one covered by it. The result is -1 when the point hits no page.
        for (QWidget* w = a.childAt(at); w; w = w->parentWidget())
            for (int i = 0; i < 3; ++i)
                if (w == a.frm[static_cast<std::size_t>(i)])
                    return i;
        return -1;
    }
    // Qt passes a move with no button down only to widgets that track the mouse, so a test using
    // this also fails when tracking is off. The real pointer stays where it is.
    static void moveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()),
                         QPointF(w->mapToGlobal(w->rect().center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    static QColor buttonText() { return QApplication::palette().color(QPalette::ButtonText); }
};

TEST_F(AboutTest, LoadBeepsSetsTheLinksAndTheTitles) {
    frmAbout& a = opened();
    EXPECT_EQ(fake.shell.beeps, std::vector<std::uint32_t>{64});
    EXPECT_EQ(program->dialogs().Url, maker::WebPage);
    EXPECT_EQ(program->dialogs().Mail, maker::Mail);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("About Korvel"));
    EXPECT_EQ(a.lblVersion->text(), QStringLiteral("Version 1.9.9"));
    EXPECT_EQ(a.lblTitle->text(), QStringLiteral("Korvel"));
    EXPECT_EQ(a.Label3->text(), maker::WebAddress);
    EXPECT_EQ(a.Label4->text(), maker::Mail);
    EXPECT_EQ(a.lblDisclaimer->text(), maker::AboutDisclaimer);
    EXPECT_EQ(a.Label2->text(), aboutDescriptionText());
    EXPECT_EQ(paneText(a.Text1), aboutFunctionsText());
    EXPECT_EQ(paneText(a.Text2), aboutShortcutsText());
    EXPECT_TRUE(a.Text1->isReadOnly());
    EXPECT_TRUE(a.Text2->isReadOnly());
    EXPECT_EQ(a.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    EXPECT_TRUE(a.cmdOK->isDefault());
    EXPECT_FALSE(a.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(a.isModal());
    EXPECT_EQ(a.currentPage(), 0);
}

TEST_F(AboutTest, HeadersBringTheirPagesToTheFront) {
    frmAbout& a = opened();
    // The pages share one area, so a single point tells which of them is in front.
    const QPoint inPages = a.frm[0]->geometry().center();
    EXPECT_EQ(pageAt(a, inPages), 0);
    // Page 0 is in front at first; the order jumps forward, comes back through each page and ends
    // on 2, which the check after the loop needs.
    for (int i : {2, 1, 0, 2}) {
        QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {},
                          a.Label1[static_cast<std::size_t>(i)]->geometry().center());
        EXPECT_EQ(a.currentPage(), i);
        EXPECT_EQ(pageAt(a, inPages), i);
    }
    // The shortcut list is what the page shows.
    EXPECT_EQ(
        qobject_cast<QPlainTextEdit*>(a.childAt(a.frm[2]->geometry().center())->parentWidget()),
        a.Text2);
}

TEST_F(AboutTest, HeaderStaysRedUnderThePointerAndTurnsBlackOnThePage) {
    frmAbout& a = opened();
    a.Label1_Click(2);
    moveOver(a.Label1[2]);
    EXPECT_EQ(a.Label1[2]->textColor(), QColor(Qt::red));
    // A second move over the same header must not switch the colour back.
    moveOver(a.Label1[2]);
    EXPECT_EQ(a.Label1[2]->textColor(), QColor(Qt::red));
    EXPECT_EQ(a.Label1[0]->textColor(), QColor(Qt::black));
    moveOver(a.frm[2]);
    for (ClickLabel* header : a.Label1)
        EXPECT_EQ(header->textColor(), QColor(Qt::black));

    // The window's free area turns the headers black but leaves the links.
    moveOver(a.Label1[1]);
    a.Label1_Click(0);
    moveOver(a.Label3);
    EXPECT_EQ(a.Label3->textColor(), QColor(Qt::red));
    moveOver(&a);
    EXPECT_EQ(a.Label1[1]->textColor(), QColor(Qt::black));
    EXPECT_EQ(a.Label3->textColor(), QColor(Qt::red));
}

TEST_F(AboutTest, LinksLightUpAndGoBackOverTheDescriptionOrThePage) {
    frmAbout& a = opened();
    EXPECT_EQ(a.Label3->cursor().shape(), Qt::PointingHandCursor);
    moveOver(a.Label3);
    // Lighting the second link leaves the first one red; a move over Label2 resets both.
    moveOver(a.Label4);
    EXPECT_EQ(a.Label3->textColor(), QColor(Qt::red));
    EXPECT_EQ(a.Label4->textColor(), QColor(Qt::red));
    moveOver(a.Label2);
    EXPECT_EQ(a.Label3->textColor(), buttonText());
    EXPECT_EQ(a.Label4->textColor(), buttonText());
    moveOver(a.Label4);
    moveOver(a.frm[0]);
    EXPECT_EQ(a.Label4->textColor(), buttonText());
}

TEST_F(AboutTest, LinksOpenTheWebPageAndANewMessage) {
    frmAbout& a = opened();
    QTest::mouseClick(a.Label3, Qt::LeftButton);
    QTest::mouseClick(a.Label4, Qt::LeftButton);
    EXPECT_EQ(fake.shell.opened,
              (std::vector<QString>{maker::WebPage, QStringLiteral("mailto: ") + maker::Mail}));
}

TEST_F(AboutTest, EnterAndEscCloseItAndShowTheMainWindow) {
    // Return is the main key and Enter the keypad one; each pass opens a fresh window, so three
    // closings must show the main window three times.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        frmAbout& a = opened();
        // The keys go where the user's keys go: to the widget with the focus.
        ASSERT_EQ(a.focusWidget(), a.cmdOK);
        QTest::keyClick(a.focusWidget(), key);
        settle();
        EXPECT_EQ(windows->about(), nullptr) << key;
    }
    EXPECT_EQ(mainWindowShown, 3);
}

TEST_F(AboutTest, EscClosesItAlsoWhenAListHasTheFocus) {
    frmAbout& a = opened();
    a.Label1_Click(1);
    a.Text1->setFocus();
    // The key goes to Text1 itself, so the window closes only if the text box lets Escape through.
    QTest::keyClick(a.Text1, Qt::Key_Escape);
    settle();
    EXPECT_EQ(windows->about(), nullptr);
    EXPECT_EQ(mainWindowShown, 1);
}

TEST_F(AboutTest, AnyWayOfClosingShowsTheMainWindow) {
    // The count is not reset between the two ways of closing, so it goes from 1 to 2.
    QTest::mouseClick(opened().cmdOK, Qt::LeftButton);
    settle();
    EXPECT_EQ(mainWindowShown, 1);
    opened().close();
    settle();
    EXPECT_EQ(mainWindowShown, 2);
    EXPECT_EQ(windows->about(), nullptr);
}

TEST_F(AboutTest, AMinimizedWindowComesBack) {
    // No minimize button and no taskbar button: minimized by the window manager
    // anyway, with the main window hidden, nothing would be left to click.
    frmAbout& a = opened();
    // settle() runs the events in which the window restores itself. A count of 0 shows that it did
    // not close on the way.
    a.setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_FALSE(a.isMinimized());
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(mainWindowShown, 0);
}

TEST_F(AboutTest, AtMostOneAboutWindow) {
    frmAbout& a = opened();
    // A second request must reuse the window without loading it again; the single beep is the
    // proof, as the load beeps.
    windows->showAbout();
    EXPECT_EQ(windows->about(), &a);
    EXPECT_EQ(fake.shell.beeps.size(), 1u);
}

TEST_F(AboutTest, SystemInformationStartsTheDesktopsProgram) {
    frmAbout& a = opened();
    QTest::mouseClick(a.cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(fake.shell.systemInfoRequests, 1);
    EXPECT_TRUE(fake.prompts.messages().empty());
}

TEST_F(AboutTest, MissingSystemInformationProgramIsReported) {
    fake.shell.available = false;
    frmAbout& a = opened();
    QTest::mouseClick(a.cmdSysInfo, Qt::LeftButton);
    const auto shown = fake.prompts.messages();
    // ASSERT_ stops the test on a wrong count, since shown[0] would read past the end of an empty
    // list.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Korvel"));
    // The window stays open.
    EXPECT_NE(windows->about(), nullptr);
}

} // namespace
} // namespace korvel::testing
