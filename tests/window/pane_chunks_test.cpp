// Long lines held as chunks joined by soft breaks: the text, positions, keys,
// undo and the clipboard see one line, the widget never a block of megabytes.
#include "plain_edits.h"
#include "services/qt/pane_edit.h"
#include "services/qt/pane_text.h"
#include "window_fixture.h"

#include "document/document_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace korvel::testing {
namespace {

// A line whose characters tell their places apart.
QString line(int length, int seed = 0) {
    QString s(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        s[i] = QChar(u'a' + (i + seed) % 26);
    return s;
}

const QString Smile = QString::fromUcs4(U"\U0001F600");

// Every block is short and no surrogate pair is split between two.
void expectChunked(const QPlainTextEdit* pane) {
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
        EXPECT_LE(b.length() - 1, LongestPaneBlock) << "block " << b.blockNumber();
        const QString t = b.text();
        if (!t.isEmpty() && b.next().isValid()) {
            EXPECT_FALSE(t.back().isHighSurrogate()) << "block " << b.blockNumber();
        }
    }
}

struct RoundTrip {
    const char* name;
    QString in, out;
};

std::vector<RoundTrip> roundTrips() {
    const QString big = line(100000);
    // A pair across the first cut, and one just before it.
    const QString pairAtCut = line(PaneChunk - 1) + Smile + line(PaneChunk * 2);
    const QString pairBeforeCut = line(PaneChunk - 2) + Smile + line(PaneChunk * 2);
    return {
        {"one long line", big, big},
        {"long lines between short ones, CR LF", QStringLiteral("a\r\n") + big + "\r\n" + big,
         QStringLiteral("a\r\n") + big + "\r\n" + big},
        {"lone CR and LF", big + "\r" + big + "\n" + "x", big + "\r" + big + "\nx"},
        {"blank lines and a break at the end", "\r\n\r\n" + big + "\r\n",
         "\r\n\r\n" + big + "\r\n"},
        {"a pair across a cut", pairAtCut, pairAtCut},
        {"a pair before a cut", pairBeforeCut, pairBeforeCut},
        {"just too long", line(LongestPaneBlock + 1), line(LongestPaneBlock + 1)},
        {"short", QStringLiteral("2+3=5,0"), QStringLiteral("2+3=5,0")},
    };
}

TEST(PaneChunks, LongLinesRoundTripWhetherSetOrAppended) {
    PaneEdit pane;
    PaneEdit appended;
    for (const RoundTrip& c : roundTrips()) {
        SCOPED_TRACE(c.name);
        setPaneText(&pane, c.in);
        EXPECT_TRUE(paneText(&pane) == c.out);
        const qsizetype breaks =
            c.out.count(u'\r') + c.out.count(u'\n') - c.out.count(QStringLiteral("\r\n"));
        EXPECT_EQ(paneHasLineBreak(&pane), breaks > 0);
        expectChunked(&pane);
        EXPECT_EQ(pane.document()->blockCount() > breaks + 1, c.out.size() > LongestPaneBlock);

        // In pieces that end and start mid-line, the joins are chunked too.
        setPaneText(&appended, QString());
        for (qsizetype at = 0; at < c.in.size(); at += 3001) {
            const qsizetype n = std::min<qsizetype>(3001, c.in.size() - at);
            // Never between a CR and its LF: that would be two breaks.
            const qsizetype end = c.in.mid(at + n - 1, 2) == QStringLiteral("\r\n") ? n + 1 : n;
            appendPaneText(&appended, c.in.mid(at, end));
            at += end - n;
        }
        EXPECT_TRUE(paneText(&appended) == c.out);
        expectChunked(&appended);
    }
}

TEST(PaneChunks, PositionsAndSelectionsCountNoSoftBreak) {
    PaneEdit pane;
    const QString text = line(10000) + "\r\n" + line(9000, 7) + "\r\nend";
    setPaneText(&pane, text);
    ASSERT_GT(pane.document()->blockCount(), 3);
    // A position inside a CR LF pair lands after the break.
    for (int p : {0, 1, 4095, 4096, 4097, 8192, 9999, 10000, 10001, 10002, 14098, 19002,
                  int(text.size())}) {
        setPaneCaret(&pane, p);
        EXPECT_EQ(paneSelectionStart(&pane), p == 10001 ? 10002 : p) << p;
        EXPECT_EQ(paneSelectionLength(&pane), 0) << p;
    }
    struct Range {
        int from, to;
    } ranges[] = {{4090, 4100}, {0, 10000}, {4096, 8193}, {9990, 10012}, {100, int(text.size())}};
    for (const Range& r : ranges) {
        setPaneCaret(&pane, r.from);
        QTextCursor c = pane.textCursor();
        setPaneCaret(&pane, r.to);
        c.setPosition(pane.textCursor().position(), QTextCursor::KeepAnchor);
        pane.setTextCursor(c);
        EXPECT_EQ(paneSelectionStart(&pane), r.from) << r.from;
        EXPECT_EQ(paneSelectionLength(&pane), r.to - r.from) << r.from;
        EXPECT_TRUE(paneSelectedText(&pane) == text.mid(r.from, r.to - r.from)) << r.from;
    }
}

// A pane holding one line of three full chunks and a short one, the caret
// where a soft break is: at the end of the chunk before or the start of the next.
class SoftBreakKeys : public ::testing::Test {
protected:
    PaneEdit pane;
    QString text = line(3 * PaneChunk + 10);
    void SetUp() override {
        pane.resize(400, 300);
        setPaneText(&pane, text);
        ASSERT_EQ(pane.document()->blockCount(), 4);
    }
    void caretAt(int panePosition, bool afterBreak) {
        setPaneCaret(&pane, panePosition);
        if (afterBreak) {
            QTextCursor c = pane.textCursor();
            ASSERT_TRUE(c.atBlockEnd());
            c.movePosition(QTextCursor::NextCharacter);
            pane.setTextCursor(c);
        }
    }
};

TEST_F(SoftBreakKeys, KeysActOnTheTextAsIfTheBreakWereNotThere) {
    struct Case {
        const char* name;
        int at;
        bool afterBreak;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString textAfter;
        int caretAfter;
    } cases[] = {
        {"Backspace after",
         PaneChunk,
         true,
         Qt::Key_Backspace,
         {},
         QString(text).remove(PaneChunk - 1, 1),
         PaneChunk - 1},
        {"Delete before",
         PaneChunk,
         false,
         Qt::Key_Delete,
         {},
         QString(text).remove(PaneChunk, 1),
         PaneChunk},
        {"Delete after",
         PaneChunk,
         true,
         Qt::Key_Delete,
         {},
         QString(text).remove(PaneChunk, 1),
         PaneChunk},
        {"Backspace before",
         PaneChunk,
         false,
         Qt::Key_Backspace,
         {},
         QString(text).remove(PaneChunk - 1, 1),
         PaneChunk - 1},
        {"Right from the chunk's end", PaneChunk, false, Qt::Key_Right, {}, text, PaneChunk + 1},
        {"Left from the next one's start", PaneChunk, true, Qt::Key_Left, {}, text, PaneChunk - 1},
        {"Enter makes a hard break",
         2 * PaneChunk,
         true,
         Qt::Key_Return,
         {},
         QString(text).insert(2 * PaneChunk, QStringLiteral("\r\n")),
         2 * PaneChunk + 2},
        {"Enter at the chunk's end stays a hard break",
         PaneChunk,
         false,
         Qt::Key_Return,
         {},
         QString(text).insert(PaneChunk, QStringLiteral("\r\n")),
         PaneChunk + 2},
        {"Ctrl+Right runs over chunks to the word's end", 100, false, Qt::Key_Right,
         Qt::ControlModifier, text, int(text.size())},
        {"Ctrl+Left too, to its start", 2 * PaneChunk, true, Qt::Key_Left, Qt::ControlModifier,
         text, 0},
        {"Shift+Enter too", 100, false, Qt::Key_Return, Qt::ShiftModifier,
         QString(text).insert(100, QStringLiteral("\r\n")), 102},
        {"typing after the break",
         PaneChunk,
         true,
         Qt::Key_X,
         {},
         QString(text).insert(PaneChunk, QLatin1Char('x')),
         PaneChunk + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPaneText(&pane, text);
        caretAt(c.at, c.afterBreak);
        QTest::keyClick(&pane, c.key, c.modifiers);
        EXPECT_TRUE(paneText(&pane) == c.textAfter);
        EXPECT_EQ(paneSelectionStart(&pane), c.caretAfter);
        expectChunked(&pane);
    }
    // Shift+Right over a break selects the character after it.
    setPaneText(&pane, text);
    caretAt(PaneChunk, false);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(paneSelectedText(&pane) == text.mid(PaneChunk, 1));
}

TEST_F(SoftBreakKeys, ASelectionOfASoftBreakAloneActsAsACaret) {
    // The widget selects the break, the text nothing: the keys act on the text.
    struct Case {
        const char* name;
        Qt::Key key;
        QString textAfter;
        int caretAfter;
    } cases[] = {
        {"Delete", Qt::Key_Delete, QString(text).remove(PaneChunk, 1), PaneChunk},
        {"Backspace", Qt::Key_Backspace, QString(text).remove(PaneChunk - 1, 1), PaneChunk - 1},
        {"typing", Qt::Key_X, QString(text).insert(PaneChunk, QLatin1Char('x')), PaneChunk + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPaneText(&pane, text);
        QTextCursor selection(pane.document()->findBlockByNumber(1));
        selection.setPosition(selection.position() - 1, QTextCursor::KeepAnchor);
        pane.setTextCursor(selection);
        ASSERT_EQ(paneSelectionLength(&pane), 0);
        QTest::keyClick(&pane, c.key);
        EXPECT_TRUE(paneText(&pane) == c.textAfter);
        EXPECT_EQ(paneSelectionStart(&pane), c.caretAfter);
        expectChunked(&pane);
    }
}

TEST_F(SoftBreakKeys, BackspaceTakesAWholePairAndAnEmptiedChunkGoes) {
    // The pair ends the first chunk, the backspace comes after the break.
    text = line(PaneChunk - 2) + Smile + line(2 * PaneChunk + 20);
    setPaneText(&pane, text);
    caretAt(PaneChunk, true);
    QTest::keyClick(&pane, Qt::Key_Backspace);
    EXPECT_TRUE(paneText(&pane) == QString(text).remove(PaneChunk - 2, 2));

    // Deleting the last short chunk character by character leaves no empty row.
    text = line(2 * PaneChunk + 2);
    setPaneText(&pane, text);
    ASSERT_EQ(pane.document()->blockCount(), 3);
    caretAt(2 * PaneChunk, false);
    QTest::keyClick(&pane, Qt::Key_Delete);
    QTest::keyClick(&pane, Qt::Key_Delete);
    EXPECT_TRUE(paneText(&pane) == text.left(2 * PaneChunk));
    EXPECT_EQ(pane.document()->blockCount(), 2);

    // So does a chunk selected whole and deleted.
    setPaneText(&pane, text);
    QTextCursor c(pane.document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    pane.setTextCursor(c);
    QTest::keyClick(&pane, Qt::Key_Delete);
    EXPECT_TRUE(paneText(&pane) == QString(text).remove(PaneChunk, PaneChunk));
    EXPECT_EQ(pane.document()->blockCount(), 2);
    EXPECT_EQ(paneSelectionStart(&pane), PaneChunk);
}

TEST_F(SoftBreakKeys, UndoAndRedoKeepTheBreaksAsTheyWere) {
    // After a typed Enter in a chunk.
    caretAt(PaneChunk + 5, false);
    QTest::keyClick(&pane, Qt::Key_Return);
    const QString entered = QString(text).insert(PaneChunk + 5, QStringLiteral("\r\n"));
    ASSERT_TRUE(paneText(&pane) == entered);
    pane.undo();
    EXPECT_TRUE(paneText(&pane) == text);
    pane.redo();
    EXPECT_TRUE(paneText(&pane) == entered);

    // After an append of a long line, and a second one.
    const QString more = "\r\n" + line(20000, 3);
    appendPaneText(&pane, more);
    appendPaneText(&pane, QStringLiteral("=5,0"));
    pane.undo();
    EXPECT_TRUE(paneText(&pane) == entered + more);
    pane.undo();
    EXPECT_TRUE(paneText(&pane) == entered);
    pane.redo();
    pane.redo();
    EXPECT_TRUE(paneText(&pane) == entered + more + "=5,0");
    expectChunked(&pane);

    // After a removal that merges chunks across a hard break.
    setPaneCaret(&pane, PaneChunk);
    QTextCursor c = pane.textCursor();
    setPaneCaret(&pane, PaneChunk + 20);
    c.setPosition(pane.textCursor().position(), QTextCursor::KeepAnchor);
    pane.setTextCursor(c);
    QTest::keyClick(&pane, Qt::Key_Delete);
    const QString removed = QString(entered + more + "=5,0").remove(PaneChunk, 20);
    EXPECT_TRUE(paneText(&pane) == removed);
    pane.undo();
    EXPECT_TRUE(paneText(&pane) == entered + more + "=5,0");
    pane.redo();
    EXPECT_TRUE(paneText(&pane) == removed);
}

// A line whose word runs over two soft breaks: blanks at PaneChunk - 5 and
// 2 * PaneChunk + 5, a pair at its end.
QString wordOverChunks() {
    QString s = line(3 * PaneChunk + 10);
    s[PaneChunk - 5] = u' ';
    s[2 * PaneChunk + 5] = u' ';
    return s + Smile;
}

TEST_F(SoftBreakKeys, WordAndLineEditsActAsOnTheWholeLine) {
    // A plain widget holding the line whole is the measure.
    QPlainTextEdit plain;
    plain.resize(400, 300);
    text = "ab\r\n" + wordOverChunks() + "\r\ncd";
    const int line = 4;
    const struct {
        const char* name;
        std::function<void(QWidget&)> act;
    } edits[] = {
        {"Ctrl+BackSpace",
         [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Backspace, Qt::ControlModifier); }},
        {"Ctrl+Delete",
         [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Delete, Qt::ControlModifier); }},
        {"Ctrl+K",
         [](QWidget& w) {
             if (auto* pane = qobject_cast<PaneEdit*>(&w))
                 pane->deleteToLineEnd();
             else
                 plainDeleteToLineEnd(static_cast<QPlainTextEdit&>(w));
         }},
    };
    for (const auto& edit : edits) {
        for (int at : {0, 1, PaneChunk - 5, PaneChunk - 4, PaneChunk - 1, PaneChunk, PaneChunk + 1,
                       2 * PaneChunk, 2 * PaneChunk + 2, 2 * PaneChunk + 6, 3 * PaneChunk + 10,
                       3 * PaneChunk + 12}) {
            for (bool afterBreak : {false, true}) {
                if (afterBreak && (at == 0 || at % PaneChunk != 0))
                    continue;
                SCOPED_TRACE(std::string(edit.name) + " at " + std::to_string(at) +
                             (afterBreak ? " after the break" : ""));
                setPaneText(&pane, text);
                caretAt(line + at, afterBreak);
                plain.setPlainText(text);
                QTextCursor c(plain.document());
                c.setPosition(line - 1 + at);
                plain.setTextCursor(c);
                edit.act(pane);
                edit.act(plain);
                EXPECT_TRUE(paneText(&pane) == plainText(plain))
                    << paneText(&pane).size() << " against " << plainText(plain).size();
                EXPECT_EQ(paneSelectionStart(&pane),
                          plainPosition(plain, plain.textCursor().position()));
                expectChunked(&pane);
                // One undo step brings the line back.
                pane.undo();
                EXPECT_TRUE(paneText(&pane) == text);
            }
        }
    }
}

TEST(PaneChunks, CtrlBackSpaceWhereAChunkStartsDeletesTheWord) {
    // Pasted, then the caret moved by keys to where the second chunk starts.
    PaneEdit pane;
    pane.resize(400, 300);
    pane.show();
    const QString letters = line(LongestPaneBlock + 1);
    QGuiApplication::clipboard()->setText(letters);
    pane.paste();
    for (int i = 0; i < PaneChunk + 1; ++i)
        QTest::keyClick(&pane, Qt::Key_Left);
    ASSERT_EQ(paneSelectionStart(&pane), PaneChunk);
    QTest::keyClick(&pane, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(paneText(&pane) == letters.mid(PaneChunk));
    EXPECT_EQ(paneSelectionStart(&pane), 0);
    // And at a chunk's end, forward.
    setPaneText(&pane, letters);
    setPaneCaret(&pane, 2 * PaneChunk);
    QTest::keyClick(&pane, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(paneText(&pane) == letters.left(2 * PaneChunk));
    expectChunked(&pane);
}

TEST(PaneChunks, DoubleAndTripleClicksSelectOverChunks) {
    PaneEdit pane;
    pane.resize(400, 300);
    pane.show();
    const QString word = wordOverChunks();
    const QString text = "ab cd\r\n" + word + "\r\nef";
    const int line = 7;
    for (int at : {PaneChunk - 3, PaneChunk + 100, 2 * PaneChunk + 2}) {
        SCOPED_TRACE(at);
        setPaneText(&pane, text);
        setPaneCaret(&pane, line + at);
        const QPoint p = pointOf(pane, pane.textCursor().position());
        QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(paneSelectionStart(&pane), line + PaneChunk - 4);
        EXPECT_EQ(paneSelectionLength(&pane), PaneChunk + 9);
        // The third click takes the line with its break, as Qt's does, and typing
        // replaces all of it.
        QTest::mousePress(pane.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(pane.viewport(), Qt::LeftButton, {}, p);
        EXPECT_TRUE(paneSelectedText(&pane) == word + "\r\n");
        QTest::keyClick(&pane, Qt::Key_X);
        EXPECT_TRUE(paneText(&pane) == "ab cd\r\nxef");
        expectChunked(&pane);
    }
    // A short line is Qt's own business, and stays so.
    setPaneText(&pane, text);
    const QPoint p = pointOf(pane, 4);
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, p);
    EXPECT_TRUE(paneSelectedText(&pane) == QStringLiteral("cd"));
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, p);
    EXPECT_TRUE(paneSelectedText(&pane) == QStringLiteral("ab cd\r\n"));
}

TEST(PaneChunks, CopyCutAndPasteCarryTheTextWithoutSoftBreaks) {
    PaneEdit from;
    PaneEdit to;
    const QString text = line(20000) + "\r\n" + line(10000, 5);
    setPaneText(&from, text);
    from.selectAll();
    from.copy();
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == QString(text).replace("\r\n", "\n"));

    setPaneText(&to, QStringLiteral("[]"));
    setPaneCaret(&to, 1);
    to.paste();
    EXPECT_TRUE(paneText(&to) == "[" + text + "]");
    expectChunked(&to);
    to.undo(); // a paste is one step
    EXPECT_EQ(paneText(&to), QStringLiteral("[]"));

    // A cut across soft breaks takes exactly the selected text.
    setPaneCaret(&from, 4000);
    QTextCursor c = from.textCursor();
    setPaneCaret(&from, 13000);
    c.setPosition(from.textCursor().position(), QTextCursor::KeepAnchor);
    from.setTextCursor(c);
    from.cut();
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == text.mid(4000, 9000));
    EXPECT_TRUE(paneText(&from) == QString(text).remove(4000, 9000));
}

TEST(PaneChunks, RemovalsQtMakesItselfKeepAHardBreakAsItWas) {
    // From a line's start into the chunk after the first of the next line:
    // Qt gives the emptied block the format of the chunk, soft.
    const QString rest = line(2 * PaneChunk + 10);
    PaneEdit pane;
    const auto contextAction = [&pane](const char* name) {
        return [&pane, name] {
            std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());
            QAction* action = menu->findChild<QAction*>(QLatin1String(name));
            ASSERT_NE(action, nullptr) << name;
            action->trigger();
        };
    };
    const struct {
        const char* name;
        std::function<void()> remove;
    } ways[] = {
        {"the cut slot", [&pane] { pane.cut(); }},
        {"the context menu's Cut", contextAction("edit-cut")},
        {"the context menu's Delete", contextAction("edit-delete")},
    };
    for (const QString lineBreak : {"\r\n", "\n", "\r"}) {
        const QString text = "x" + lineBreak + rest;
        const QString after = "x" + lineBreak + rest.mid(PaneChunk + 5);
        const int start = 1 + int(lineBreak.size());
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", break of " + std::to_string(lineBreak.size()));
            setPaneText(&pane, text);
            setPaneCaret(&pane, start);
            QTextCursor c = pane.textCursor();
            setPaneCaret(&pane, start + PaneChunk + 5);
            c.setPosition(pane.textCursor().position(), QTextCursor::KeepAnchor);
            pane.setTextCursor(c);
            way.remove();
            EXPECT_TRUE(paneText(&pane) == after);
            expectChunked(&pane);
            // In one step with the removal.
            pane.undo();
            EXPECT_TRUE(paneText(&pane) == text);
            pane.redo();
            EXPECT_TRUE(paneText(&pane) == after);
        }
    }
}

using MainPaneChunks = WindowTest;

TEST_F(MainPaneChunks, ALongPasteLosesItsLineBreaksAndKeepsItsChunks) {
    MainWindow& w = mainWindow();
    w.showPane(Pane::Main);
    const QString a = line(20000), b = line(10000, 9);
    QGuiApplication::clipboard()->setText(a + "\n" + b + "\r\n1");
    mainPane(w)->paste();
    EXPECT_TRUE(w.mainText() == a + b + "1");
    EXPECT_GT(mainPane(w)->document()->blockCount(), 3);
    expectChunked(mainPane(w));
    // Enter in a chunk goes too, leaving the chunks as they were.
    const int blocks = mainPane(w)->document()->blockCount();
    setPaneCaret(mainPane(w), 5000);
    QTest::keyClick(mainPane(w), Qt::Key_Return);
    EXPECT_TRUE(w.mainText() == a + b + "1");
    EXPECT_EQ(mainPane(w)->document()->blockCount(), blocks);
}

TEST_F(MainPaneChunks, CtrlF3EditsTheEndOfAChunkedPane) {
    MainWindow& w = mainWindow();
    w.showPane(Pane::Main);
    const QString expression = QStringLiteral("1+2*3-").repeated(1 << 15) + QLatin1Char('1');
    w.setMainText(expression + QStringLiteral("=old"));
    QSignalSpy changes(mainPane(w), &QPlainTextEdit::textChanged);
    trigger("mnueval");
    // The cut and the append: two changes, each seen by the change handler.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(w.mainText() == expression + QStringLiteral("=163841,0"));
    expectChunked(mainPane(w));
    EXPECT_GT(mainPane(w)->document()->blockCount(), 1);
    // The caret after the answer, and the answer in view.
    EXPECT_EQ(paneSelectionStart(mainPane(w)), w.mainText().size());
    EXPECT_TRUE(mainPane(w)->viewport()->rect().contains(mainPane(w)->cursorRect()));
    trigger("mnueval");
    EXPECT_TRUE(w.mainText() == expression + QStringLiteral("=163841,0"));

    // A failure keeps the cut text.
    fake.prompts.messageAnswers = {MsgResult::Ok};
    w.setMainText(expression + QStringLiteral("/0=1,0"));
    trigger("mnueval");
    EXPECT_TRUE(w.mainText() == expression + QStringLiteral("/0"));

    // Copied to the results pane, the line stays one line there.
    w.setMainText(expression);
    trigger("mnucopyvichtowind");
    EXPECT_TRUE(w.resultsText().endsWith("\r\n" + expression));
    expectChunked(resultsPane(w));
}

TEST_F(MainPaneChunks, ADocumentWithALongLineIsSavedByteForByte) {
    MainWindow& w = mainWindow();
    QByteArray bytes = line(100000).toLatin1() + "\r\n\xc0\xe1\r\n" + line(30000, 1).toLatin1();
    const QString path = document(bytes);
    w.setResultsText(openDocumentFile(path));
    expectChunked(resultsPane(w));
    const QString saved = QDir(folder).filePath(QStringLiteral("saved.txt"));
    writeDocumentFile(saved, w.resultsText());
    // Saving adds its one final CR LF; nothing else changes.
    EXPECT_TRUE(fileBytes(QStringLiteral("saved.txt")) == bytes + "\r\n");
}

} // namespace
} // namespace korvel::testing
