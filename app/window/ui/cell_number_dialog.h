// The small prompt for a memory cell number. Its field always shows a
// number from 1 to 9; its only output is the chosen number, 0 after "Cancel".
#pragma once

#include "text/regional.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace korvel {

class CellNumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit CellNumberDialog(const Regional& regional, QWidget* parent = nullptr);

    // Shows a new prompt modally over the parent and returns the chosen number.
    static int askCellNumber(const Regional& regional, QWidget* parent);

    int chosenCell() const { return chosen_; }

    void reject() override; // Esc is "Cancel"

private:
    // The field keeps to a whole number from 1 to 9: anything else brings the
    // previous number back.
    void keepNumber();

    Regional regional_;
    int chosen_ = 1;
    QLineEdit* numberBox_ = nullptr;      // object name Text1
    QPushButton* okButton_ = nullptr;     // OKButton
    QPushButton* cancelButton_ = nullptr; // CancelButton
};

} // namespace korvel
