#include "services/qt/pane_text.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <vector>

namespace korvel {

namespace {

constexpr char16_t ParagraphSeparator = 0x2029;
constexpr char16_t LineSeparator = 0x2028;
constexpr int SoftBreakMark = QTextFormat::UserProperty + 0x4b56;
// A hard break read as a lone CR or LF holds that character; CR LF holds none.
constexpr int LoneBreakMark = QTextFormat::UserProperty + 0x4b57;

BreakKind kindOf(const QTextBlockFormat& f) {
    if (f.boolProperty(SoftBreakMark))
        return BreakKind::Soft;
    switch (f.intProperty(LoneBreakMark)) {
    case u'\r':
        return BreakKind::Cr;
    case u'\n':
        return BreakKind::Lf;
    default:
        return BreakKind::CrLf;
    }
}

// A break as the pane's text writes it.
QLatin1String breakText(BreakKind kind) {
    switch (kind) {
    case BreakKind::Cr:
        return QLatin1String("\r");
    case BreakKind::Lf:
        return QLatin1String("\n");
    case BreakKind::CrLf:
        return QLatin1String("\r\n");
    case BreakKind::Soft:
        break;
    }
    return QLatin1String();
}

// The kind of the break at `p` of a text: CR LF, a lone CR or LF, or a
// Unicode separator (taken as CR LF). Sets `length` to its characters.
std::optional<BreakKind> breakAt(const QChar* p, const QChar* end, int& length) {
    length = 1;
    switch (p->unicode()) {
    case u'\r':
        if (p + 1 < end && p[1].unicode() == u'\n') {
            length = 2;
            return BreakKind::CrLf;
        }
        return BreakKind::Cr;
    case u'\n':
        return BreakKind::Lf;
    case ParagraphSeparator:
    case LineSeparator:
        return BreakKind::CrLf;
    default:
        return std::nullopt;
    }
}

// A lone CR or LF, and the line it ends (counted from 0).
struct LoneBreak {
    int line;
    BreakKind kind;
};

// One pass: CR LF, a lone CR, LF and both Unicode separators each become LF,
// the one line break the widget takes as a new block; the lone CRs and LFs
// are noted in `lone` when it is given. (QString::replace moves the rest of
// the text at every match, which made megabytes take seconds.)
QString toWidgetBreaks(const QString& text, std::vector<LoneBreak>* lone = nullptr) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* o = out.data();
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    int line = 0;
    for (; p < end; ++p) {
        int length = 1;
        if (const auto kind = breakAt(p, end, length)) {
            *o++ = QChar(u'\n');
            if (lone && *kind != BreakKind::CrLf)
                lone->push_back({line, *kind});
            p += length - 1;
            ++line;
        } else {
            *o++ = *p;
        }
    }
    out.truncate(o - out.constData());
    return out;
}

// Whether a text holds a lone CR or LF.
bool hasLoneBreak(const QString& text) {
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    for (const QChar* p = begin; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c == u'\n' && (p == begin || p[-1].unicode() != u'\r'))
            return true;
        if (c == u'\r' && (p + 1 == end || p[1].unicode() != u'\n'))
            return true;
    }
    return false;
}

// Whether a line between LFs is longer than a block may be (a text of lone CRs
// counts as one line: it takes the chunking path, which is right for any text).
bool hasLongLine(const QString& plain) {
    for (qsizetype start = 0; start < plain.size();) {
        qsizetype end = plain.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = plain.size();
        if (end - start > LongestPaneBlock)
            return true;
        start = end + 1;
    }
    return false;
}

// Reads the marks of a walk over the blocks. Blocks share a handful of
// formats, so a format is looked at only when the index changes.
class BreakKinds {
public:
    BreakKind before(const QTextBlock& b) {
        const int index = b.blockFormatIndex();
        if (index != index_) {
            index_ = index;
            kind_ = kindOf(b.blockFormat());
        }
        return kind_;
    }
    bool softBefore(const QTextBlock& b) { return before(b) == BreakKind::Soft; }

private:
    int index_ = -1;
    BreakKind kind_ = BreakKind::CrLf;
};

// Length in CR LF terms of a piece of one block: a line separator (typed in
// another widget) is a line break.
int paneLength(QStringView line) {
    return static_cast<int>(line.size() + line.count(QChar(LineSeparator)));
}

void appendLine(QString& out, QStringView line, const QString& lineBreak) {
    qsizetype from = 0;
    for (qsizetype at = line.indexOf(QChar(LineSeparator)); at >= 0;
         from = at + 1, at = line.indexOf(QChar(LineSeparator), from)) {
        out += line.mid(from, at - from);
        out += lineBreak;
    }
    out += line.mid(from);
}

QTextBlockFormat softBreakFormat() {
    QTextBlockFormat f;
    f.setProperty(SoftBreakMark, true);
    return f;
}

void insertHardBreak(QTextCursor& c) {
    // A new block copies the current one's format: the marks must not come along.
    QTextBlockFormat f = c.blockFormat();
    f.clearProperty(SoftBreakMark);
    f.clearProperty(LoneBreakMark);
    c.insertBlock(f);
}

// Splits every block from `from` up to the one holding `until` that is longer
// than LongestPaneBlock into chunks of PaneChunk characters, never between the
// halves of a surrogate pair.
void splitLongBlocks(QTextCursor& c, QTextBlock from, const QTextCursor& until) {
    QTextDocument* doc = c.document();
    for (QTextBlock b = from; b.isValid() && b.position() <= until.position(); b = b.next()) {
        const int length = b.length() - 1;
        if (length <= LongestPaneBlock)
            continue;
        const int start = b.position();
        std::vector<int> cuts;
        for (int k = PaneChunk; k < length; k += PaneChunk) {
            const int at = start + k;
            cuts.push_back(doc->characterAt(at - 1).isHighSurrogate() &&
                                   doc->characterAt(at).isLowSurrogate()
                               ? at + 1
                               : at);
        }
        // From the end, so the cuts still to make stay where they are. Each
        // new block is the piece after a cut; the first keeps the block's own mark.
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
            if (*cut >= start + length)
                continue;
            c.setPosition(*cut);
            c.insertBlock(softBreakFormat());
        }
    }
}

// Whether a break between blocks is a hard one: a line break of the text.
bool hasHardBreak(const QTextDocument* doc) {
    BreakKinds kinds;
    for (QTextBlock b = doc->begin().next(); b.isValid(); b = b.next()) {
        if (!kinds.softBefore(b))
            return true;
    }
    return false;
}

// Position in CR LF terms of a widget position.
int toPanePosition(const QTextDocument* doc, int position) {
    const QString raw = doc->toRawText();
    position = std::clamp(position, 0, doc->characterCount() - 1);
    BreakKinds kinds;
    int pane = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin())
            pane += static_cast<int>(breakText(kinds.before(b)).size());
        const int start = b.position();
        if (position <= blockEnd(b))
            return pane + paneLength(QStringView(raw).mid(start, position - start));
        pane += paneLength(QStringView(raw).mid(start, blockEnd(b) - start));
    }
    return pane;
}

// The first widget position at or after a position in CR LF terms (a position
// inside a CR LF pair lands after the break).
int toWidgetPosition(const QTextDocument* doc, int position) {
    const QString raw = doc->toRawText();
    BreakKinds kinds;
    int pane = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b != doc->begin())
            pane += static_cast<int>(breakText(kinds.before(b)).size());
        const int start = b.position();
        const int end = blockEnd(b);
        if (pane >= position)
            return start;
        const QStringView line = QStringView(raw).mid(start, end - start);
        if (!line.contains(QChar(LineSeparator))) {
            if (position - pane <= line.size())
                return start + (position - pane);
            pane += static_cast<int>(line.size());
            continue;
        }
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (pane >= position)
                return start + static_cast<int>(i);
            pane += line[i].unicode() == LineSeparator ? 2 : 1;
        }
        if (pane >= position)
            return end;
    }
    return doc->characterCount() - 1;
}

// Keeps the kind of the break before the block where a change starts. A
// change leaves the blocks before it and the break ending them as they were,
// so that block must keep its kind. Each block notes in its user state the
// kind of the break after it: the block before a change is untouched by it,
// so the note is still there to read, and a change costs the blocks it touches.
class BreakKindKeeper : public QObject {
public:
    explicit BreakKindKeeper(QTextDocument* doc) : QObject(doc), doc_(doc) {
        note(doc_->begin(), doc_->lastBlock());
        connect(doc, &QTextDocument::contentsChange, this, &BreakKindKeeper::changed);
    }

private:
    static void note(QTextBlock from, const QTextBlock& to) {
        BreakKinds kinds;
        for (QTextBlock b = from; b.isValid(); b = b.next()) {
            const QTextBlock next = b.next();
            b.setUserState(next.isValid() ? static_cast<int>(kinds.before(next)) : -1);
            if (b == to)
                break;
        }
    }

    void changed(int position, int /*removed*/, int added) {
        const QTextBlock first = doc_->findBlock(position);
        const QTextBlock before = first.previous();
        // Never while steps wait to be redone: an undo restores the marks
        // itself, and a new step would drop the ones waiting.
        if (before.isValid() && first.position() == position && before.userState() >= 0 &&
            !doc_->isRedoAvailable()) {
            const auto kept = static_cast<BreakKind>(before.userState());
            if (breakBefore(first) != kept) {
                QTextCursor c(first);
                c.joinPreviousEditBlock();
                markBreakBefore(c, kept);
                c.endEditBlock();
            }
        }
        note(before.isValid() ? before : first, doc_->findBlock(position + added));
    }

    QTextDocument* doc_;
};

} // namespace

void keepBreakKinds(QTextDocument* doc) {
    new BreakKindKeeper(doc);
}

bool followsSoftBreak(const QTextBlock& block) {
    return block.isValid() && block.previous().isValid() &&
           block.blockFormat().boolProperty(SoftBreakMark);
}

BreakKind breakBefore(const QTextBlock& block) {
    return block.isValid() && block.previous().isValid() ? kindOf(block.blockFormat())
                                                         : BreakKind::CrLf;
}

QString documentText(const QTextDocument* doc, int from, int to, const QString& breakAs) {
    const bool kept = breakAs.isEmpty();
    const QString lineBreak = kept ? QStringLiteral("\r\n") : breakAs;
    const int last = doc->characterCount() - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, from, last);
    const QString raw = doc->toRawText();
    if (doc->blockCount() == 1 && !raw.contains(QChar(LineSeparator)))
        return from == 0 && to == raw.size() ? raw : raw.mid(from, to - from);
    QString out;
    out.reserve(to - from);
    BreakKinds kinds;
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        const int start = std::max(from, b.position());
        const int end = std::min(to, blockEnd(b));
        appendLine(out, QStringView(raw).mid(start, end - start), lineBreak);
        const QTextBlock next = b.next();
        if (blockEnd(b) < to && next.isValid()) {
            const BreakKind kind = kinds.before(next);
            if (kind != BreakKind::Soft)
                out += kept ? QString(breakText(kind)) : lineBreak;
        }
    }
    return out;
}

void markBreakBefore(QTextCursor& c, BreakKind kind) {
    QTextBlockFormat f = c.blockFormat();
    if (kindOf(f) == kind)
        return;
    f.clearProperty(SoftBreakMark);
    f.clearProperty(LoneBreakMark);
    if (kind == BreakKind::Soft)
        f.setProperty(SoftBreakMark, true);
    else if (kind != BreakKind::CrLf)
        f.setProperty(LoneBreakMark, int(kind == BreakKind::Cr ? u'\r' : u'\n'));
    c.setBlockFormat(f);
}

void dropEmptyChunk(QTextCursor& c, const QTextBlock& block) {
    if (!block.isValid() || block.length() > 1)
        return;
    // Where either block is empty, Qt gives the joined one the format of the
    // block after the break, so the kind of the break that stays is set again.
    if (followsSoftBreak(block)) {
        // Into the block before, whose break stays.
        const BreakKind kind = breakBefore(block.previous());
        c.setPosition(block.position() - 1);
        c.deleteChar();
        markBreakBefore(c, kind);
    } else if (followsSoftBreak(block.next())) {
        // The chunk after joins this block, which keeps its own (hard) start.
        const BreakKind kind = breakBefore(block);
        c.setPosition(block.position());
        c.deleteChar();
        markBreakBefore(c, kind);
    }
}

void removePaneSelection(QTextCursor& c) {
    if (!c.hasSelection())
        return;
    // A block emptied by the removal gives the joined one the last block's
    // format: the line keeps the kind of break its first block had.
    const QTextBlock first = c.document()->findBlock(c.selectionStart());
    const BreakKind kind = breakBefore(first);
    c.removeSelectedText();
    if (c.block() != c.document()->begin())
        markBreakBefore(c, kind);
}

void insertPaneText(QTextCursor& c, const QString& text, LineBreaks breaks) {
    removePaneSelection(c);
    std::vector<LoneBreak> lone;
    const QString plain = toWidgetBreaks(text, breaks == LineBreaks::Kept ? &lone : nullptr);
    const int from = c.position();
    const qsizetype firstBreak = plain.indexOf(QLatin1Char('\n'));
    if (firstBreak < 0) {
        c.insertText(plain);
    } else {
        // The first line joins the block at the cursor; the lines after it start
        // from a block without the marks, so the blocks they make have none.
        c.insertText(plain.left(firstBreak));
        insertHardBreak(c);
        c.insertText(plain.mid(firstBreak + 1));
    }
    QTextDocument* doc = c.document();
    if (!lone.empty()) {
        // The block after each lone break is marked; the walk costs the lines added.
        QTextCursor mark(doc);
        QTextBlock b = doc->findBlock(from);
        int line = -1;
        for (const LoneBreak& l : lone) {
            for (; line < l.line; ++line)
                b = b.next();
            mark.setPosition(b.position());
            markBreakBefore(mark, l.kind);
        }
    }
    QTextCursor until(c);
    splitLongBlocks(c, doc->findBlock(from), until);
    // A break put where a chunk ends leaves an empty block beside a soft break,
    // which would show as a blank row: the soft break goes, the text stays.
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= until.position();) {
        if (b.length() == 1 && (followsSoftBreak(b) || followsSoftBreak(b.next()))) {
            const int at = b.position();
            dropEmptyChunk(c, b);
            b = doc->findBlock(at);
        } else {
            b = b.next();
        }
    }
    c.setPosition(until.position());
}

QString paneText(const QPlainTextEdit* pane) {
    const QTextDocument* doc = pane->document();
    return documentText(doc, 0, doc->characterCount() - 1);
}

void setPaneText(QPlainTextEdit* pane, const QString& text) {
    // The widget itself makes a block of each CR LF, lone CR, LF and paragraph
    // separator, so a text of short lines with CR LF ends goes in as it is,
    // without a copy.
    if (!text.contains(QChar(LineSeparator)) && !hasLongLine(text) && !hasLoneBreak(text)) {
        pane->setPlainText(text);
        return;
    }
    // The widget's own reset, unreported: the new text's change is the one
    // change of this call. Its chunks are made as it goes in, without history.
    QTextDocument* doc = pane->document();
    {
        const QSignalBlocker quiet(pane);
        pane->setPlainText(QString());
    }
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock();
    insertPaneText(c, text, LineBreaks::Kept);
    c.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    pane->setTextCursor(QTextCursor(doc));
}

void appendPaneText(QPlainTextEdit* pane, const QString& text) {
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::End);
    // One edit block: one change reported, one step for undo.
    c.beginEditBlock();
    insertPaneText(c, text, LineBreaks::Kept);
    c.endEditBlock();
    pane->setTextCursor(c);
    pane->ensureCursorVisible();
}

void replacePaneTextFrom(QPlainTextEdit* pane, int position, const QString& text) {
    QTextDocument* doc = pane->document();
    QTextCursor c(doc);
    c.setPosition(toWidgetPosition(doc, position));
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    if (!c.hasSelection() && text.isEmpty())
        return;
    c.beginEditBlock();
    insertPaneText(c, text, LineBreaks::Kept);
    c.endEditBlock();
    // The caret goes where the new text ends, in view: an answer added to a
    // long expression is seen.
    pane->setTextCursor(c);
    pane->ensureCursorVisible();
}

int paneSelectionStart(const QPlainTextEdit* pane) {
    return toPanePosition(pane->document(), pane->textCursor().selectionStart());
}

int paneSelectionLength(const QPlainTextEdit* pane) {
    const QTextCursor c = pane->textCursor();
    return toPanePosition(pane->document(), c.selectionEnd()) -
           toPanePosition(pane->document(), c.selectionStart());
}

QString paneSelectedText(const QPlainTextEdit* pane) {
    const QTextCursor c = pane->textCursor();
    return documentText(pane->document(), c.selectionStart(), c.selectionEnd());
}

void setPaneCaret(QPlainTextEdit* pane, int position) {
    QTextCursor c(pane->document());
    c.setPosition(toWidgetPosition(pane->document(), position));
    pane->setTextCursor(c);
}

bool removePaneLineBreaks(QPlainTextEdit* pane) {
    QTextDocument* doc = pane->document();
    const bool hardBreaks = hasHardBreak(doc);
    // A line separator can come only where the user types, in the caret's block:
    // looking there keeps a keystroke from reading a text of megabytes.
    const QTextBlock typed = pane->textCursor().block();
    const bool lineSeparators = typed.text().contains(QChar(LineSeparator));
    if (!hardBreaks && !lineSeparators)
        return false;
    QTextCursor edit(doc);
    edit.beginEditBlock();
    if (lineSeparators) {
        const QString line = typed.text();
        for (qsizetype at = line.lastIndexOf(QChar(LineSeparator)); at >= 0;
             at = at > 0 ? line.lastIndexOf(QChar(LineSeparator), at - 1) : -1) {
            edit.setPosition(typed.position() + static_cast<int>(at));
            edit.deleteChar();
        }
    }
    // From the end, so the positions still to visit stay where they are. A
    // merged block keeps the mark of the one before, which is still right.
    BreakKinds kinds;
    for (QTextBlock b = doc->lastBlock(); b.isValid() && b != doc->begin();) {
        const QTextBlock before = b.previous();
        if (!kinds.softBefore(b)) {
            edit.setPosition(b.position() - 1);
            edit.deleteChar();
        }
        b = before;
    }
    // Joined lines are chunked again.
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    splitLongBlocks(edit, doc->begin(), end);
    edit.endEditBlock();
    return true;
}

bool paneHasLineBreak(const QPlainTextEdit* pane) {
    const QTextDocument* doc = pane->document();
    return hasHardBreak(doc) || doc->toRawText().contains(QChar(LineSeparator));
}

} // namespace korvel
