// The text widget of the main and results panes: a QPlainTextEdit whose keys,
// copies and pastes keep the soft breaks of long lines (pane_text.h) out of the
// text, so the user sees and edits one line where the widget holds chunks.
#pragma once

#include <QPlainTextEdit>

namespace korvel {

class PaneEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PaneEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool editAtSoftBreak(QKeyEvent* event);
    void stepOverSoftBreak(QKeyEvent* event);
    bool moveByWord(QKeyEvent* event);
    bool mayEmptyChunk(QKeyEvent* event) const;

    // While a drop is made: where the selection started and the kind of the
    // break before it, for a move that removes the selection first.
    int dropFrom_ = -1;
    bool dropFromSoft_ = false;
};

} // namespace korvel
