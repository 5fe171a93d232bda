// The text widget of the main and results panes: a QPlainTextEdit whose keys,
// copies and pastes keep the soft breaks of long lines (pane_text.h) out of the
// text, so the user sees and edits one line where the widget holds chunks.
#pragma once

#include "services/qt/pane_text.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>

namespace korvel {

class PaneEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PaneEdit(QWidget* parent = nullptr);

    // The word and line edits of the keyboard (Ctrl+BackSpace, Ctrl+Delete,
    // Ctrl+K where the platform binds it), over the whole line whatever its
    // chunks: the selection goes, or the text from the caret to the word's
    // start or end; to the line's end from the selection's anchor.
    void deleteToWordStart();
    void deleteToWordEnd();
    void deleteToLineEnd();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool editAtSoftBreak(QKeyEvent* event);
    void stepOverSoftBreak(QKeyEvent* event);
    bool moveByWord(QKeyEvent* event);
    bool mayEmptyChunk(QKeyEvent* event) const;
    bool editByWordOrLine(QKeyEvent* event);
    void removeRange(int from, int to);
    void selectInPlace(int anchor, int position, QPoint at);

    // Where and when the last double click was, to know a third click.
    QPoint doubleClickAt_;
    QElapsedTimer doubleClickTime_;

    // While a drop is made: where the selection started and the kind of the
    // break before it, for a move that removes the selection first.
    int dropFrom_ = -1;
    BreakKind dropFromKind_ = BreakKind::CrLf;
};

} // namespace korvel
