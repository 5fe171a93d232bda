// The panes' CR LF texts and the results pane's appends, on the real widgets.
#include "services/qt/pane_text.h"
#include "window_fixture.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

namespace korvel::testing {
namespace {

// Each text goes through setPaneText and paneText, and the block count shows that every break,
// whatever its kind, splits exactly one line. In "\n\r\r\n\n" the breaks are LF, CR, CR LF and LF,
// so four breaks give five blocks. U+2028 and U+2029 are the exception to the round trip: they
// come back as CR LF.
TEST(PaneText, LineBreaksOfEveryKindComeBackAsTheyWent) {
    // An opened document is saved byte for byte: a lone CR or LF stays one.
    QPlainTextEdit pane;
    struct Case {
        QString in, out;
        int lines;
    } cases[] = {
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), 2},
        {QStringLiteral("a\r\nb\nc\rd\r\n"), QStringLiteral("a\r\nb\nc\rd\r\n"), 5},
        {QStringLiteral("\n\r\r\n\n"), QStringLiteral("\n\r\r\n\n"), 5},
        {QStringLiteral("a\r\r\nb"), QStringLiteral("a\r\r\nb"), 3},
        {QStringLiteral("end\r"), QStringLiteral("end\r"), 2},
        {QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a\r\nb\r\nc"), 3},
        {QString(), QString(), 1},
    };
    for (const Case& c : cases) {
        setPaneText(&pane, c.in);
        EXPECT_EQ(paneText(&pane), c.out) << c.in.toStdString();
        EXPECT_EQ(pane.document()->blockCount(), c.lines) << c.in.toStdString();
    }
    // Positions count each break by its characters.
    setPaneText(&pane, QStringLiteral("a\nb\rc\r\nd"));
    // In "a\nb\rc\r\nd" the CR LF takes positions 5 and 6. Position 6 is left out because it falls
    // between the two characters, where the widget has no caret place.
    for (int p : {0, 1, 2, 3, 4, 5, 7, 8}) {
        setPaneCaret(&pane, p);
        EXPECT_EQ(paneSelectionStart(&pane), p);
    }
    // Selections count a line break as its two characters.
    setPaneText(&pane, QStringLiteral("ab\r\ncd\r\nef"));
    QTextCursor c = pane.textCursor();
    c.setPosition(1);
    // The widget counts a break as one character, so 1 to 7 spans six there and eight in CR LF
    // terms.
    c.setPosition(7, QTextCursor::KeepAnchor); // b, break, cd, break, e
    pane.setTextCursor(c);
    EXPECT_EQ(paneSelectionStart(&pane), 1);
    EXPECT_EQ(paneSelectionLength(&pane), 8);
    EXPECT_EQ(paneSelectedText(&pane), QStringLiteral("b\r\ncd\r\ne"));
    setPaneCaret(&pane, 6);
    // CR LF position 6 is just before the second break. The first break counts one character less
    // in the widget, which gives 5.
    EXPECT_EQ(pane.textCursor().position(), 5);
}

TEST(PaneText, AnAppendIsOneChangeOneUndoStepAndLeavesTheCaretAfterIt) {
    QPlainTextEdit pane;
    setPaneText(&pane, QStringLiteral("01.01.2024  .  10:00:00\r\n"));
    QSignalSpy changes(&pane, &QPlainTextEdit::textChanged);
    appendPaneText(&pane, QStringLiteral("\r\n2+3=5,0\r\nline"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(paneText(&pane), QStringLiteral("01.01.2024  .  10:00:00\r\n\r\n2+3=5,0\r\nline"));
    // characterCount() includes the final block's separator, so the last caret position is one
    // less.
    EXPECT_EQ(pane.textCursor().position(), pane.document()->characterCount() - 1);
    appendPaneText(&pane, QStringLiteral("\r\nmore"));
    pane.undo();
    EXPECT_EQ(paneText(&pane), QStringLiteral("01.01.2024  .  10:00:00\r\n\r\n2+3=5,0\r\nline"));
    pane.undo();
    EXPECT_EQ(paneText(&pane), QStringLiteral("01.01.2024  .  10:00:00\r\n"));
    // A whole new text clears the undo history.
    appendPaneText(&pane, QStringLiteral("\r\nagain"));
    EXPECT_TRUE(pane.document()->isUndoAvailable());
    setPaneText(&pane, QStringLiteral("new"));
    EXPECT_FALSE(pane.document()->isUndoAvailable());
}

using ResultsAppends = WindowTest;

TEST_F(ResultsAppends, EveryAppendShowsTheResultsPaneOnceAndKeepsItsText) {
    MainWindow& w = mainWindow();
    setPaneText(resultsPane(w), QStringLiteral("first"));
    int shown = 0;
    // Connected after the first text is set, so that only the appends are counted.
    QObject::connect(resultsPane(w), &QPlainTextEdit::textChanged, [&] { ++shown; });
    // With the main pane in front first, the check below proves that the append itself brought the
    // results pane forward.
    w.showPane(Pane::Main);
    w.setMainText(QStringLiteral("2+3=5,0"));
    trigger("mnucopyvichtowind");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.frontPane(), Pane::Results);
    EXPECT_TRUE(menuItem(w, "mnuresultwindow")->isChecked());
    trigger("mnutime");
    EXPECT_EQ(shown, 2);
    const QString text = w.resultsText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("first\r\n2+3=5,0\r\n"))) << text.toStdString();
    // Only the length of the time is compared, eight characters, not its value.
    EXPECT_EQ(text.size(), QStringLiteral("first\r\n2+3=5,0\r\n00:00:00").size());
    // Ctrl+Z takes back the last append only.
    resultsPane(w)->undo();
    // The line break before the time goes with it, as both belong to one undo step.
    EXPECT_EQ(w.resultsText(), QStringLiteral("first\r\n2+3=5,0"));
}

} // namespace
} // namespace korvel::testing
