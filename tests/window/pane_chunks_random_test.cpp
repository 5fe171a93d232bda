// A random walk of edits over two widgets: a pane holding its long lines in
// chunks, and a plain QPlainTextEdit holding the same text whole. Whatever the
// user or the program does, the two must show the same text and selection. A
// failure names the seed, the step and the last actions, so it reproduces.
#include "document/pane_host.h"
#include "plain_edits.h"
#include "services/qt/pane_edit.h"
#include "services/qt/pane_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <unordered_set>

namespace korvel::testing {
namespace {

constexpr QChar Separator(0x2029);
const QString Smile = QString::fromUcs4(U"\U0001F600");

// ---- the plain widget, positioned in CR LF terms on its own ----

// The first widget position at or after a CR LF position.
int plainWidgetPosition(const QPlainTextEdit& m, int position) {
    const QString raw = m.document()->toRawText();
    int pane = 0;
    for (int i = 0; i < raw.size(); ++i) {
        if (pane >= position)
            return i;
        pane += raw[i] == Separator ? 2 : 1;
    }
    return static_cast<int>(raw.size());
}

// Every kind of line break becomes the one the plain widget takes.
QString plainBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The program's own texts: the pane keeps a lone CR or LF of those, which the
// plain widget cannot, so they come with CR LF only.
QString crlfBreaks(const QString& text) {
    return plainBreaks(text).replace(u'\n', QStringLiteral("\r\n"));
}

// Where soft breaks stand, in CR LF terms: the places worth putting a caret.
std::vector<int> softBreaks(const QPlainTextEdit& pane) {
    std::vector<int> at;
    int position = 0;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
        if (b != pane.document()->begin()) {
            if (followsSoftBreak(b))
                at.push_back(position);
            else
                position += 2;
        }
        position += b.length() - 1;
    }
    return at;
}

class Random {
public:
    explicit Random(unsigned seed) : gen_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T> T pick(std::initializer_list<T> items) {
        return items.begin()[below(static_cast<int>(items.size()))];
    }

    // Exactly `length` code units: one long word, or words between spaces and
    // operators, with Cyrillic letters and a pair now and then.
    QString text(int length) {
        const bool oneWord = chance(40);
        QString s;
        s.reserve(length);
        while (s.size() < length) {
            const int r = below(100);
            if (r < 2 && s.size() + 2 <= length)
                s += Smile;
            else if (r < 10)
                s += QChar(char16_t(u'ж' + below(8)));
            else if (!oneWord && r < 25)
                s += pick({u' ', u'+', u'.', u' '});
            else
                s += QChar(char16_t(u'a' + below(26)));
        }
        return s;
    }

    // A long line with a pair across a chunk's edge, or just before it.
    QString longLine() {
        const int length = pick({LongestPaneBlock - 1, LongestPaneBlock, LongestPaneBlock + 1,
                                 3 * PaneChunk, 3 * PaneChunk + 1, 3 * PaneChunk + below(40)});
        QString s = text(length);
        if (chance(50)) {
            const int at = PaneChunk - pick({1, 2});
            s.replace(at, 2, Smile);
        }
        return s;
    }

    // A break as pasted: any kind, which the pane takes as CR LF.
    QString lineBreak() { return pick<QString>({"\r\n", "\r", "\n"}); }

    // Lines just under, at and over the limits, short ones between them.
    QString startText() {
        QString s;
        const int lines = 1 + below(3);
        for (int i = 0; i < lines; ++i) {
            if (i > 0)
                s += lineBreak();
            s += chance(70) ? longLine() : text(below(30));
        }
        return s;
    }

    // What a paste or one of the program's own edits puts in.
    QString insertion() {
        switch (below(4)) {
        case 0:
            return text(1 + below(6));
        case 1:
            return text(below(5)) + lineBreak() + text(below(5));
        case 2:
            return lineBreak() + longLine();
        default:
            return text(PaneChunk + below(PaneChunk * 2)) + lineBreak() + text(below(9));
        }
    }

private:
    std::mt19937 gen_;
};

// A text's lines and breaks, and where its pairs are: "8192 CR 3 (pair at 4095)".
std::string shape(const QString& text) {
    std::string s = "";
    int length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            const bool pair = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            s += std::to_string(length) + (pair ? " CRLF " : c == u'\r' ? " CR " : " LF ");
            i += pair;
            length = 0;
        } else {
            if (c.isHighSurrogate() && std::abs((length + 1) % PaneChunk - 1) <= 2)
                s += "(pair at " + std::to_string(length) + ") ";
            ++length;
        }
    }
    return s + std::to_string(length);
}

// The main pane's change handler, done the plain way: every break goes.
void removePlainBreaks(QPlainTextEdit& m) {
    QTextDocument* doc = m.document();
    if (doc->blockCount() == 1)
        return;
    QTextCursor c(doc);
    c.beginEditBlock();
    while (doc->blockCount() > 1) {
        c.setPosition(doc->lastBlock().position() - 1);
        c.deleteChar();
    }
    c.endEditBlock();
}

class Walk {
public:
    Walk(unsigned seed, Pane pane) : seed_(seed), random_(seed) {
        pane_.resize(400, 300);
        model_.resize(400, 300);
        // Shown: the clicks need the rows laid out.
        pane_.show();
        model_.show();
        if (pane == Pane::Main) {
            QObject::connect(&pane_, &QPlainTextEdit::textChanged,
                             [this] { removePaneLineBreaks(&pane_); });
            QObject::connect(&model_, &QPlainTextEdit::textChanged,
                             [this] { removePlainBreaks(model_); });
        }
        const QString start = crlfBreaks(random_.startText());
        start_ = shape(start);
        setPaneText(&pane_, start);
        model_.setPlainText(plainBreaks(start));
        if (pane == Pane::Main)
            removePlainBreaks(model_); // setPaneText reports the change; setPlainText too
        seen_.insert(qHash(plainText(model_)));
    }

    // Runs the steps; an empty answer when the two agreed after each.
    std::string run(int steps) {
        for (step_ = 0; step_ < steps; ++step_) {
            act();
            if (const std::string why = problem_.empty() ? difference() : problem_; !why.empty())
                return report(why);
            seen_.insert(qHash(plainText(model_)));
        }
        return {};
    }

    int finerUndoSteps() const { return finer_; }
    int caretsSynced() const { return caretsSynced_; }

private:
    void log(std::string what) {
        if (history_.size() == 16)
            history_.pop_front();
        history_.push_back(std::to_string(step_) + ": " + std::move(what));
    }

    std::string report(const std::string& why) const {
        std::string s = "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + ": " +
                        why + "\nstart: " + start_ + "\nlast actions:\n";
        for (const std::string& h : history_)
            s += "  " + h + "\n";
        return s;
    }

    std::string difference() const {
        const QString a = paneText(&pane_), b = plainText(model_);
        if (a != b) {
            qsizetype at = 0;
            while (at < a.size() && at < b.size() && a[at] == b[at])
                ++at;
            return "texts differ at " + std::to_string(at) + " (pane " + std::to_string(a.size()) +
                   ", plain " + std::to_string(b.size()) + " long): pane \"" +
                   a.mid(at, 12).toStdString() + "\", plain \"" + b.mid(at, 12).toStdString() +
                   "\"";
        }
        const QTextCursor c = model_.textCursor();
        const int start = plainPosition(model_, c.selectionStart());
        const int length = plainPosition(model_, c.selectionEnd()) - start;
        if (paneSelectionStart(&pane_) != start || paneSelectionLength(&pane_) != length)
            return "selections differ: pane " + std::to_string(paneSelectionStart(&pane_)) + "+" +
                   std::to_string(paneSelectionLength(&pane_)) + ", plain " +
                   std::to_string(start) + "+" + std::to_string(length);
        return {};
    }

    void key(Qt::Key k, Qt::KeyboardModifiers m, const char* name) {
        log(name);
        QTest::keyClick(&pane_, k, m);
        QTest::keyClick(&model_, k, m);
    }

    void type(const QString& text) {
        log("type \"" + text.toStdString() + "\"");
        for (QWidget* w : {static_cast<QWidget*>(&pane_), static_cast<QWidget*>(&model_)}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QCoreApplication::sendEvent(w, &press);
        }
    }

    // A CR LF position, mostly at or beside a soft break.
    int somePosition() {
        const std::vector<int> soft = softBreaks(pane_);
        const int length = static_cast<int>(paneText(&pane_).size());
        if (soft.empty() || random_.chance(25))
            return random_.below(length + 1);
        const int at = soft[random_.below(static_cast<int>(soft.size()))] + random_.below(5) - 2;
        return std::clamp(at, 0, length);
    }

    // The widget position of a CR LF one: at a soft break, before or after it.
    int paneWidgetPosition(int position) {
        setPaneCaret(&pane_, position);
        QTextCursor c = pane_.textCursor();
        while (c.atBlockEnd() && followsSoftBreak(c.block().next()) && random_.chance(50))
            c.setPosition(c.position() + 1);
        return c.position();
    }

    void select(int anchor, int position) {
        QTextCursor a(pane_.document());
        a.setPosition(paneWidgetPosition(anchor));
        a.setPosition(paneWidgetPosition(position), QTextCursor::KeepAnchor);
        pane_.setTextCursor(a);
        QTextCursor b(model_.document());
        b.setPosition(plainWidgetPosition(model_, anchor));
        b.setPosition(plainWidgetPosition(model_, position), QTextCursor::KeepAnchor);
        model_.setTextCursor(b);
    }

    void undoOrRedo(bool undo) {
        log(undo ? "undo" : "redo");
        const auto apply = [undo](QPlainTextEdit& w) { undo ? w.undo() : w.redo(); };
        apply(pane_);
        apply(model_);
        if (paneText(&pane_) == plainText(model_)) {
            // Qt puts the caret where the last change of the step was, and a
            // step of the pane also makes its chunks: only the text must agree.
            if (!difference().empty())
                syncCaret();
            return;
        }
        // The pane may take smaller steps: a soft break stands between two
        // characters the plain widget removes as one. It must still pass only
        // through texts the plain widget showed, and both must come back.
        ++finer_;
        if (!seen_.count(qHash(paneText(&pane_)))) {
            problem_ = "the pane's undo and redo reached a text the plain widget never showed";
            return;
        }
        while (pane_.document()->isRedoAvailable())
            pane_.redo();
        while (model_.document()->isRedoAvailable())
            model_.redo();
        if (paneText(&pane_) == plainText(model_))
            syncCaret();
    }

    // A double click on a place of the text, then perhaps a third.
    void click(bool third) {
        const int p = somePosition();
        const QPoint inPane = pointOf(pane_, paneWidgetPosition(p));
        const QPoint inModel = pointOf(model_, plainWidgetPosition(model_, p));
        // A place between the halves of a pair or of a CR LF is none.
        const auto hit = [](QPlainTextEdit& w, QPoint at) {
            return w.cursorForPosition(at).position();
        };
        if (toPane(hit(pane_, inPane)) != plainPosition(model_, hit(model_, inModel)))
            return log("no click at " + std::to_string(p));
        log((third ? "triple click at " : "double click at ") + std::to_string(p));
        for (auto [w, at] :
             {std::pair<QPlainTextEdit*, QPoint>{&pane_, inPane}, {&model_, inModel}}) {
            QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, at);
            if (third)
                QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at);
        }
    }

    // The CR LF position of a widget position of the pane.
    int toPane(int widget) {
        QTextCursor c(pane_.document());
        c.setPosition(widget);
        const QTextCursor keep = pane_.textCursor();
        pane_.setTextCursor(c);
        const int p = paneSelectionStart(&pane_);
        pane_.setTextCursor(keep);
        return p;
    }

    void syncCaret() {
        ++caretsSynced_;
        QTextCursor c(model_.document());
        c.setPosition(plainWidgetPosition(model_, paneSelectionStart(&pane_)));
        c.setPosition(
            plainWidgetPosition(model_, paneSelectionStart(&pane_) + paneSelectionLength(&pane_)),
            QTextCursor::KeepAnchor);
        model_.setTextCursor(c);
    }

    void act() {
        const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        switch (random_.below(27)) {
        case 0:
        case 1:
            return type(random_.text(1));
        case 2:
            return type(random_.pick<QString>({"ж", "Я", Smile, " ", "+"}));
        case 3:
            return key(Qt::Key_Return, none, "Enter");
        case 4:
        case 5:
            return key(Qt::Key_Backspace, none, "Backspace");
        case 6:
        case 7:
            return key(Qt::Key_Delete, none, "Delete");
        case 8:
            return key(Qt::Key_Left, random_.chance(50) ? shift : none, "Left");
        case 9:
            return key(Qt::Key_Right, random_.chance(50) ? shift : none, "Right");
        case 10:
            return random_.chance(50) ? key(Qt::Key_Left, ctrl, "Ctrl+Left")
                                      : key(Qt::Key_Left, ctrl | shift, "Ctrl+Shift+Left");
        case 11:
            return random_.chance(50) ? key(Qt::Key_Right, ctrl, "Ctrl+Right")
                                      : key(Qt::Key_Right, ctrl | shift, "Ctrl+Shift+Right");
        case 12:
            return random_.chance(50) ? key(Qt::Key_Home, ctrl, "Ctrl+Home")
                                      : key(Qt::Key_End, ctrl, "Ctrl+End");
        case 13:
            log("select all");
            pane_.selectAll();
            model_.selectAll();
            return;
        case 14:
        case 15: {
            const int p = somePosition();
            log("caret " + std::to_string(p));
            return select(p, p);
        }
        case 16: {
            const int a = somePosition(), b = somePosition();
            log("select " + std::to_string(a) + ".." + std::to_string(b));
            return select(a, b);
        }
        case 17: {
            const bool cut = random_.chance(50);
            log(cut ? "cut" : "copy");
            cut ? pane_.cut() : pane_.copy();
            const QString copied = QGuiApplication::clipboard()->text();
            cut ? model_.cut() : model_.copy();
            if (copied != QGuiApplication::clipboard()->text())
                problem_ = "the copied texts differ";
            return;
        }
        case 18: {
            if (random_.chance(60))
                QGuiApplication::clipboard()->setText(random_.insertion());
            log("paste " + std::to_string(QGuiApplication::clipboard()->text().size()));
            pane_.paste();
            // The plain widget takes one kind of break; the clipboard is left as the pane saw it.
            const QString text = QGuiApplication::clipboard()->text();
            QGuiApplication::clipboard()->setText(plainBreaks(text));
            model_.paste();
            QGuiApplication::clipboard()->setText(text);
            return;
        }
        case 19:
            return undoOrRedo(true);
        case 20:
            return undoOrRedo(random_.chance(50));
        case 21: {
            const QString text = crlfBreaks(random_.insertion());
            log("append " + std::to_string(text.size()));
            appendPaneText(&pane_, text);
            QTextCursor c(model_.document());
            c.movePosition(QTextCursor::End);
            c.beginEditBlock();
            c.insertText(plainBreaks(text));
            c.endEditBlock();
            model_.setTextCursor(c);
            return;
        }
        case 22:
            return random_.chance(50) ? key(Qt::Key_Backspace, ctrl, "Ctrl+BackSpace")
                                      : key(Qt::Key_Delete, ctrl, "Ctrl+Delete");
        case 23:
            // Ctrl+K, which the test platform binds to nothing.
            log("Ctrl+K");
            pane_.deleteToLineEnd();
            plainDeleteToLineEnd(model_);
            return;
        case 24:
            return click(random_.chance(50));
        default: {
            const int from = somePosition();
            const QString text = random_.chance(30) ? QString() : crlfBreaks(random_.insertion());
            log("replace from " + std::to_string(from) + " by " + std::to_string(text.size()));
            replacePaneTextFrom(&pane_, from, text);
            QTextCursor c(model_.document());
            c.setPosition(plainWidgetPosition(model_, from));
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            if (!c.hasSelection() && text.isEmpty())
                return;
            c.beginEditBlock();
            c.insertText(plainBreaks(text));
            c.endEditBlock();
            model_.setTextCursor(c); // the caret after the new text
            return;
        }
        }
    }

    const unsigned seed_;
    Random random_;
    PaneEdit pane_;
    QPlainTextEdit model_;
    std::unordered_set<size_t> seen_;
    std::deque<std::string> history_;
    std::string start_;
    std::string problem_;
    int step_ = 0;
    int finer_ = 0;
    int caretsSynced_ = 0;
};

TEST(PaneChunksRandom, EditsAgreeWithAPlainWidget) {
    for (unsigned seed : {1, 2, 3, 4, 5}) {
        Walk walk(seed, Pane::Results);
        const std::string failure = walk.run(300);
        ASSERT_TRUE(failure.empty()) << failure;
    }
}

TEST(PaneChunksRandom, TheMainPanesHandlerAgreesWithAPlainWidget) {
    for (unsigned seed : {101, 102, 103}) {
        Walk walk(seed, Pane::Main);
        const std::string failure = walk.run(150);
        ASSERT_TRUE(failure.empty()) << failure;
    }
}

} // namespace
} // namespace korvel::testing
