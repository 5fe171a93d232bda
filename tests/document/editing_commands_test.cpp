// The "Правка" commands and the clock tick.
#include "document_fixture.h"

using namespace korvel;
using namespace korvel::testing;

// Drives the clipboard, clearing, time and date commands and the clock tick on panes held in
// memory. Commands act on host.current, and each pane has its own selection, given as a zero-based
// start and a length. Every test reads the outcome from the host or the fake clipboard. The final
// test calls documentDateLine directly and needs no fixture.
class EditingCommands : public DocumentFixture {};

TEST_F(EditingCommands, CutWithEmptySelectionPutsEmptyTextAndKeepsThePane) {
    host.main = QStringLiteral("2+3");
    // Length 0 is a caret after the first character. The old clipboard text is still replaced, by
    // empty text.
    host.mainSelection = {1, 0};
    fake.clipboard.content = QStringLiteral("old");
    commands.cutSelection();
    EXPECT_EQ(fake.clipboard.content, QString());
    EXPECT_EQ(host.main, QStringLiteral("2+3"));
}

// Start 2 and length 2 in "2+3*4" pick "3*", leaving "2+4". Both panes have a selection
// throughout, so a cut in the wrong pane would show.
TEST_F(EditingCommands, CutRemovesTheSelectionOfTheCurrentPaneOnly) {
    host.main = QStringLiteral("2+3*4");
    host.results = QStringLiteral("line one\r\nline two");
    host.mainSelection = {2, 2};
    host.resultsSelection = {5, 3};

    commands.cutSelection();
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("3*"));
    EXPECT_EQ(host.main, QStringLiteral("2+4"));
    EXPECT_EQ(host.results, QStringLiteral("line one\r\nline two"));

    host.current = Pane::Results;
    commands.cutSelection();
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("one"));
    EXPECT_EQ(host.results, QStringLiteral("line \r\nline two"));
    EXPECT_EQ(host.main, QStringLiteral("2+4"));
}

TEST_F(EditingCommands, CopyPutsTheSelectionAndLeavesThePane) {
    host.current = Pane::Results;
    host.results = QStringLiteral("x=12,5");
    host.resultsSelection = {2, 4};
    commands.copySelection();
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("12,5"));
    EXPECT_EQ(host.results, QStringLiteral("x=12,5"));
    // Writing the same text back would pass the comparison above; the count shows that copying
    // does not write the pane at all.
    EXPECT_EQ(host.resultsWrites, 0);
}

struct PasteCase {
    const char* name;
    QString text;
    int start;
    int length;
    QString clipboard;
    QString expected;
};

// The selected text is not replaced: with "+" selected in "2+3", pasting "*4" gives "2*4+3" and
// the "+" survives. In the main pane the line breaks of the clipboard are removed, the final one
// included.
TEST_F(EditingCommands, PasteInsertsInFrontOfTheSelection) {
    const std::vector<PasteCase> cases = {
        {"caret after 2", "2+3", 1, 0, "*4", "2*4+3"},
        {"selection stays after the insert", "2+3", 1, 1, "*4", "2*4+3"},
        {"at the start", "5", 0, 0, "-", "-5"},
        {"at the end", "5", 1, 0, "!", "5!"},
        {"empty clipboard", "5", 1, 0, "", "5"},
        {"two lines become one", "1+1", 3, 0, "+2\r\n+3\r\n", "1+1+2+3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.current = Pane::Main;
        host.main = c.text;
        host.mainSelection = {c.start, c.length};
        fake.clipboard.content = c.clipboard;
        commands.pasteClipboard();
        EXPECT_EQ(host.main, c.expected);
    }
}

// The results pane differs from the main pane here: the CR LF goes in unchanged at position 1.
TEST_F(EditingCommands, PasteIntoTheResultsPaneKeepsLineBreaks) {
    host.current = Pane::Results;
    host.results = QStringLiteral("ab");
    host.resultsSelection = {1, 0};
    fake.clipboard.content = QStringLiteral("1\r\n2");
    commands.pasteClipboard();
    EXPECT_EQ(host.results, QStringLiteral("a1\r\n2b"));
}

// Position 40000 is past the signed 16-bit limit of 32767, and 69000 is past the unsigned one of
// 65535.
TEST_F(EditingCommands, CutAndPasteWorkBeyondSixteenBitPositions) {
    QString text(70000, QLatin1Char('a'));
    text.replace(40000, 3, QStringLiteral("XYZ"));
    host.current = Pane::Results;
    host.results = text;
    host.resultsSelection = {40000, 3};
    commands.cutSelection();
    EXPECT_EQ(fake.clipboard.content, QStringLiteral("XYZ"));
    EXPECT_EQ(host.results, QString(69997, QLatin1Char('a')));

    // The cut left 69997 characters and "XYZ" on the clipboard; pasting those three brings the
    // pane back to 70000.
    host.resultsSelection = {69000, 0};
    commands.pasteClipboard();
    EXPECT_EQ(host.results.size(), 70000);
    EXPECT_EQ(host.results.mid(69000, 3), QStringLiteral("XYZ"));

    const QString big(100000, QLatin1Char('b'));
    fake.clipboard.content = big;
    host.resultsSelection = {0, 0};
    commands.pasteClipboard();
    // 100000 pasted characters in front of the 70000 already there.
    EXPECT_EQ(host.results.size(), 170000);
    EXPECT_TRUE(host.results.startsWith(big));
}

TEST_F(EditingCommands, ClearClipboard) {
    fake.clipboard.content = QStringLiteral("x");
    commands.clearClipboard();
    EXPECT_EQ(fake.clipboard.content, QString());
    // Putting empty text on the clipboard would leave the same content, so the count checks that
    // it was really cleared.
    EXPECT_EQ(fake.clipboard.clears, 1);
}

TEST_F(EditingCommands, ClearCurrentPaneEmptiesOnlyThatPane) {
    host.main = QStringLiteral("1+1");
    host.results = QStringLiteral("answers");
    host.current = Pane::Results;
    commands.clearCurrentPane();
    EXPECT_EQ(host.results, QString());
    EXPECT_EQ(host.main, QStringLiteral("1+1"));

    host.results = QStringLiteral("answers");
    host.current = Pane::Main;
    commands.clearCurrentPane();
    EXPECT_EQ(host.main, QString());
    EXPECT_EQ(host.results, QStringLiteral("answers"));
}

TEST_F(EditingCommands, TimeAndDateItemsAppendToTheResultsPaneAndShowIt) {
    fake.clock.current = QDateTime(QDate(2026, 1, 9), QTime(9, 5, 7));
    host.results = QStringLiteral("x=1");
    // Starting from the main pane each time shows that the command itself brings the results pane
    // forward.
    host.current = Pane::Main;
    commands.appendTime();
    // The line break goes in front of the new text, so the pane does not end with one.
    EXPECT_EQ(host.results, QStringLiteral("x=1\r\n09:05:07"));
    EXPECT_EQ(host.current, Pane::Results);

    host.current = Pane::Main;
    commands.appendDate();
    EXPECT_EQ(host.results, QStringLiteral("x=1\r\n09:05:07\r\n09.01.2026"));
    EXPECT_EQ(host.current, Pane::Results);
}

TEST_F(EditingCommands, ClockTickSetsTheCaptionsAndMovesTheHands) {
    EXPECT_EQ(host.timeCaption, QStringLiteral("00:00:00"));
    fake.clock.current = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
    commands.clockTick();
    EXPECT_EQ(host.timeCaption, QStringLiteral("23:59:58"));
    EXPECT_EQ(host.dateCaption, QStringLiteral("31.12.2026"));
    // The recorded time is empty until the hands are first moved, so this also fails if the tick
    // skips the clock face.
    EXPECT_EQ(host.clockShown.shown, QTime(23, 59, 58));
}

TEST(DocumentDateLine, ShortDateFullStopLongTimeAndLineBreak) {
    // Day 5 and month 3 reveal the order of the date parts, and 14 hours reveals the 12-hour form:
    // 2:07:31 PM.
    const QDateTime t(QDate(2004, 3, 5), QTime(14, 7, 31));
    EXPECT_EQ(documentDateLine(t, Regional::russian()),
              QStringLiteral("05.03.2004  .  14:07:31\r\n"));
    EXPECT_EQ(documentDateLine(t, Regional::english()),
              QStringLiteral("3/5/2004  .  2:07:31 PM\r\n"));
}
