// The About window: its load, pages and colours, links, the keys that close
// it, the main window shown again, and the system information button.
#include "reference/maker_info.h"
#include "reference/reference_texts.h"
#include "reference/ui/about_window.h"
#include "reference/ui/reference_widgets.h"
#include "reference_fixture.h"
#include "services/cdlgex.h"
#include "services/qt/pane_text.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace korvel::testing {
namespace {

// Opens the real About window through windows->showAbout() and drives it with synthetic mouse and
// key events, then checks its widgets, the recording shell and prompts, and the router's counters.
// The static helpers find widgets by object name, so renaming a widget in the window breaks these
// tests. Color tests rest on mouse-move events sent straight to one widget, page tests on what
// really lies at a point. After an action that closes the window, a test calls settle() before it
// expects windows->about() to be null; a reference from opened() must not be used after that.
class AboutTest : public ReferenceTest {
protected:
    // Waits for the window to be exposed, because clicks by position and keyboard focus need it on
    // screen. While a window is open, another call returns that same one.
    AboutWindow& opened() {
        windows->showAbout();
        AboutWindow* a = windows->about();
        EXPECT_NE(a, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(a));
        return *a;
    }
    // The page whose part lies at a point of the window's page area.
    static int pageAt(AboutWindow& a, QPoint at) {
        // childAt gives the innermost visible widget, such as a label on a page, so the search
        // climbs the parents until it meets one of the three page frames. The pages overlap, so
        // this finds the front one; a point outside them gives -1.
        for (QWidget* w = a.childAt(at); w; w = w->parentWidget())
            for (int i = 0; i < 3; ++i)
                if (w == page(a, static_cast<std::size_t>(i)))
                    return i;
        return -1;
    }
    // Sends the event directly and at once, without moving the real pointer. No enter or leave
    // events come with it, so the colors must follow from move events alone.
    static void moveOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()),
                         QPointF(w->mapToGlobal(w->rect().center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    static ClickLabel* header(const AboutWindow& a, std::size_t index) {
        return part<ClickLabel>(a, QStringLiteral("Label1_%1").arg(index));
    }
    static QFrame* page(const AboutWindow& a, std::size_t index) {
        return part<QFrame>(a, QStringLiteral("frm_%1").arg(index));
    }
    static ClickLabel* link(const AboutWindow& a, const char* name) {
        return part<ClickLabel>(a, QLatin1String(name));
    }
    template <class T = QWidget> static T* named(const AboutWindow& a, const char* name) {
        return part<T>(a, QLatin1String(name));
    }
    // Read at the time of the check, since the color depends on the palette in use.
    static QColor buttonText() { return QApplication::palette().color(QPalette::ButtonText); }
};

TEST_F(AboutTest, LoadBeepsSetsTheLinksAndTheTitles) {
    AboutWindow& a = opened();
    // Comparing the whole list also proves that loading beeps exactly once.
    EXPECT_EQ(fake.shell.beeps, std::vector<std::uint32_t>{64});
    EXPECT_EQ(program->dialogs().Url, maker::WebPage);
    EXPECT_EQ(program->dialogs().Mail, maker::Mail);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("About Korvel"));
    EXPECT_EQ(named<QLabel>(a, "lblVersion")->text(), QStringLiteral("Version 1.9.9"));
    EXPECT_EQ(named<QLabel>(a, "lblTitle")->text(), QStringLiteral("Korvel"));
    EXPECT_EQ(link(a, "Label3")->text(), maker::WebAddress);
    EXPECT_EQ(link(a, "Label4")->text(), maker::Mail);
    EXPECT_EQ(named<QLabel>(a, "lblDisclaimer")->text(), maker::AboutDisclaimer);
    EXPECT_EQ(named<QLabel>(a, "Label2")->text(), aboutDescriptionText());
    EXPECT_EQ(paneText(named<QPlainTextEdit>(a, "Text1")), aboutFunctionsText());
    EXPECT_EQ(paneText(named<QPlainTextEdit>(a, "Text2")), aboutShortcutsText());
    EXPECT_TRUE(named<QPlainTextEdit>(a, "Text1")->isReadOnly());
    EXPECT_TRUE(named<QPlainTextEdit>(a, "Text2")->isReadOnly());
    EXPECT_EQ(named<QPushButton>(a, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    EXPECT_TRUE(named<QPushButton>(a, "cmdOK")->isDefault());
    EXPECT_FALSE(a.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(a.isModal());
    EXPECT_EQ(a.currentPage(), 0);
}

// The description is sized to its text as the fonts at hand lay it out: a wider
// face than the window asks for (here a monospaced one, as where only other families
// are installed) still shows the whole text on the page, at the window's fixed size.
TEST_F(AboutTest, TheDescriptionShowsItsWholeTextWhateverTheFont) {
    // Built directly and never shown. The same window goes through all three fonts, so each pass
    // starts from the sizes the one before it left.
    AboutWindow a(*program);
    auto* description = named<QLabel>(a, "Label2");
    // 168 pixels, the least height the label may have even when its text needs less.
    const int designed = 2520 / 15;
    const struct {
        const char* family;
        double points;
    } fonts[] = {{"DejaVu Sans", 12}, {"DejaVu Sans Mono", 14}, {"DejaVu Serif", 30}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.family);
        QFont font(QLatin1String(f.family));
        font.setPointSizeF(f.points);
        font.setBold(true);
        // No events are processed between this and the checks, so the label has to be refitted
        // while the font is being set.
        description->setFont(font);
        EXPECT_GE(description->height(), description->heightForWidth(description->width()));
        EXPECT_GE(description->height(), designed);
        EXPECT_LE(description->geometry().bottom(), page(a, 0)->height());
        // The window may shrink a font that is too large for the page, as 30 points may well be,
        // but must not enlarge one.
        EXPECT_LE(description->font().pointSizeF(), f.points);
        // 620 by 370 pixels; the text has to adapt to the window, not the window to the text.
        EXPECT_EQ(a.size(), QSize(9300 / 15, 5550 / 15));
    }
}

TEST_F(AboutTest, HeadersBringTheirPagesToTheFront) {
    AboutWindow& a = opened();
    const QPoint inPages = page(a, 0)->geometry().center();
    EXPECT_EQ(pageAt(a, inPages), 0);
    // Goes down through the pages and then from the first straight to the last, so page 2 is
    // reached from two different starting pages.
    for (int i : {2, 1, 0, 2}) {
        // The click goes to the native window at the header's position, so a header covered by
        // another widget would not receive it.
        QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {},
                          header(a, static_cast<std::size_t>(i))->geometry().center());
        EXPECT_EQ(a.currentPage(), i);
        // currentPage() is what the window reports; pageAt() is what is in front on screen. Both
        // must agree.
        EXPECT_EQ(pageAt(a, inPages), i);
    }
    // The shortcut list is what the page shows.
    EXPECT_EQ(
        qobject_cast<QPlainTextEdit*>(a.childAt(page(a, 2)->geometry().center())->parentWidget()),
        named<QPlainTextEdit>(a, "Text2"));
}

TEST_F(AboutTest, HeaderStaysRedUnderThePointerAndTurnsBlackOnThePage) {
    AboutWindow& a = opened();
    a.showPage(2);
    moveOver(header(a, 2));
    EXPECT_EQ(header(a, 2)->textColor(), QColor(Qt::red));
    // A second move over the same header must not switch its color back.
    moveOver(header(a, 2));
    EXPECT_EQ(header(a, 2)->textColor(), QColor(Qt::red));
    EXPECT_EQ(header(a, 0)->textColor(), QColor(Qt::black));
    moveOver(page(a, 2));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(header(a, i)->textColor(), QColor(Qt::black));

    // The window's free area turns the headers black but leaves the links.
    moveOver(header(a, 1));
    // Changing the page from code leaves the red header as it is; the move over the window further
    // down is what turns it black.
    a.showPage(0);
    moveOver(link(a, "Label3"));
    EXPECT_EQ(link(a, "Label3")->textColor(), QColor(Qt::red));
    moveOver(&a);
    EXPECT_EQ(header(a, 1)->textColor(), QColor(Qt::black));
    EXPECT_EQ(link(a, "Label3")->textColor(), QColor(Qt::red));
}

TEST_F(AboutTest, LinksLightUpAndGoBackOverTheDescriptionOrThePage) {
    AboutWindow& a = opened();
    EXPECT_EQ(link(a, "Label3")->cursor().shape(), Qt::PointingHandCursor);
    moveOver(link(a, "Label3"));
    // Going from one link straight to the other doesn't reset the first, so both are red at once.
    moveOver(link(a, "Label4"));
    EXPECT_EQ(link(a, "Label3")->textColor(), QColor(Qt::red));
    EXPECT_EQ(link(a, "Label4")->textColor(), QColor(Qt::red));
    moveOver(named<QLabel>(a, "Label2"));
    // Links return to the palette's button text color, whereas headers return to a fixed black.
    EXPECT_EQ(link(a, "Label3")->textColor(), buttonText());
    EXPECT_EQ(link(a, "Label4")->textColor(), buttonText());
    moveOver(link(a, "Label4"));
    moveOver(page(a, 0));
    EXPECT_EQ(link(a, "Label4")->textColor(), buttonText());
}

TEST_F(AboutTest, LinksOpenTheWebPageAndANewMessage) {
    AboutWindow& a = opened();
    QTest::mouseClick(link(a, "Label3"), Qt::LeftButton);
    QTest::mouseClick(link(a, "Label4"), Qt::LeftButton);
    // The whole list is compared, so each click must open exactly one address, in click order.
    EXPECT_EQ(fake.shell.opened,
              (std::vector<QString>{maker::WebPage, QStringLiteral("mailto: ") + maker::Mail}));
}

TEST_F(AboutTest, EnterAndEscCloseItAndShowTheMainWindow) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        // Each pass opens a new window, since the key in the pass before closed the last one.
        AboutWindow& a = opened();
        // The keys go where the user's keys go: to the widget with the focus.
        ASSERT_EQ(a.focusWidget(), named<QPushButton>(a, "cmdOK"));
        QTest::keyClick(a.focusWidget(), key);
        settle();
        EXPECT_EQ(windows->about(), nullptr) << key;
    }
    // One showing for each of the three closings; the counter runs on through the loop.
    EXPECT_EQ(router.mainWindowShown, 3);
}

TEST_F(AboutTest, EscClosesItAlsoWhenAListHasTheFocus) {
    AboutWindow& a = opened();
    a.showPage(1);
    named<QPlainTextEdit>(a, "Text1")->setFocus();
    // The key goes to the text box, not to the window, so this fails if the box keeps Escape for
    // itself.
    QTest::keyClick(named<QPlainTextEdit>(a, "Text1"), Qt::Key_Escape);
    settle();
    EXPECT_EQ(windows->about(), nullptr);
    EXPECT_EQ(router.mainWindowShown, 1);
}

TEST_F(AboutTest, AnyWayOfClosingShowsTheMainWindow) {
    QTest::mouseClick(named<QPushButton>(opened(), "cmdOK"), Qt::LeftButton);
    settle();
    EXPECT_EQ(router.mainWindowShown, 1);
    opened().close();
    settle();
    // The counter went from 1 to 2: close() shows the main window once, just as the OK button
    // does.
    EXPECT_EQ(router.mainWindowShown, 2);
    EXPECT_EQ(windows->about(), nullptr);
}

TEST_F(AboutTest, AMinimizedWindowComesBack) {
    // No minimize button and no taskbar button: minimized by the window manager
    // anyway, with the main window hidden, nothing would be left to click.
    AboutWindow& a = opened();
    a.setWindowState(Qt::WindowMinimized);
    settle();
    EXPECT_FALSE(a.isMinimized());
    EXPECT_TRUE(a.isVisible());
    // Coming back from minimized is not a closing, so the main window must not be shown.
    EXPECT_EQ(router.mainWindowShown, 0);
}

TEST_F(AboutTest, AtMostOneAboutWindow) {
    AboutWindow& a = opened();
    windows->showAbout();
    // Comparing addresses proves that the open window was kept, and the single beep that its load
    // did not run again.
    EXPECT_EQ(windows->about(), &a);
    EXPECT_EQ(fake.shell.beeps.size(), 1u);
}

TEST_F(AboutTest, SystemInformationStartsTheDesktopsProgram) {
    AboutWindow& a = opened();
    QTest::mouseClick(named<QPushButton>(a, "cmdSysInfo"), Qt::LeftButton);
    EXPECT_EQ(fake.shell.systemInfoRequests, 1);
    // A successful start shows no message.
    EXPECT_TRUE(fake.prompts.messages().empty());
}

TEST_F(AboutTest, MissingSystemInformationProgramIsReported) {
    // Makes the shell report failure while it still counts the request; the beep on loading is
    // unaffected.
    fake.shell.available = false;
    AboutWindow& a = opened();
    QTest::mouseClick(named<QPushButton>(a, "cmdSysInfo"), Qt::LeftButton);
    const auto shown = fake.prompts.messages();
    // Stops the test here if no box was shown, before shown[0] is read.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Korvel"));
    // The window stays open.
    EXPECT_NE(windows->about(), nullptr);
}

} // namespace
} // namespace korvel::testing
