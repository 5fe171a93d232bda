// What a plain QPlainTextEdit does for the pane commands that the test
// platform binds to no key, written as Qt's own key handler does them.
#pragma once

#include <QPlainTextEdit>
#include <QPoint>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace korvel::testing {

// The plain widget's text and positions in CR LF terms.
inline QString plainText(const QPlainTextEdit& m) {
    return m.document()->toRawText().replace(QChar(0x2029), QStringLiteral("\r\n"));
}
inline int plainPosition(const QPlainTextEdit& m, int widget) {
    return widget + static_cast<int>(m.document()->toRawText().left(widget).count(QChar(0x2029)));
}

// Ctrl+K (DeleteEndOfLine, bound on X11 only).
inline void plainDeleteToLineEnd(QPlainTextEdit& m) {
    QTextCursor c = m.textCursor();
    const QTextBlock b = c.block();
    if (c.position() == b.position() + b.length() - 2)
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
    else
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    m.setTextCursor(c);
}

// Where to click for a widget position: on the caret's place once it is in view.
inline QPoint pointOf(QPlainTextEdit& w, int position) {
    QTextCursor c(w.document());
    c.setPosition(position);
    w.setTextCursor(c);
    w.ensureCursorVisible();
    return w.cursorRect(c).center();
}

} // namespace korvel::testing
