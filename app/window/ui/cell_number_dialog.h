// Dialog: the small prompt for a memory cell number. Its field always shows a
// number from 1 to 9; its only output is the chosen number, 0 after "Cancel".
#pragma once

#include "text/regional.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace korvel {

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(const Regional& regional, QWidget* parent = nullptr);

    // Shows a new prompt modally over the parent and returns the chosen number.
    static int askCellNumber(const Regional& regional, QWidget* parent);

    int chosenCell() const { return chosen_; }

    QLineEdit* Text1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void reject() override; // Esc is "Cancel"

private:
    void Text1_Change();

    Regional regional_;
    int chosen_ = 1;
};

} // namespace korvel
