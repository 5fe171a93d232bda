/*
 * Asks for a memory cell number from 1 to 9 in a small frameless modal box. askCellNumber builds
 * the prompt on the stack, runs it and reads chosen_ once the event loop ends. While the user
 * types, keepNumber stores each acceptable number in chosen_ and puts the last one back over
 * anything else. OK leaves chosen_ alone, and reject overwrites it with 0.
 */
#include "window/ui/cell_number_dialog.h"

#include "services/qt/colors.h"
#include "text/number_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace korvel {

CellNumberDialog::CellNumberDialog(const Regional& regional, QWidget* parent)
    : QDialog(parent), regional_(regional) {
    setObjectName(QStringLiteral("Dialog"));
    // No title text and no control box: the prompt is a plain bordered box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The prompt is a local of askCellNumber, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // No caption shows; the window manager and screen readers still name it.
    setWindowTitle(QStringLiteral("Номер ячейки памяти"));
    setAccessibleName(windowTitle());

    QPalette pal = palette();
    fixWindowColours(pal, Qt::white, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    outer->addWidget(border);

    auto* layout = new QVBoxLayout(border);
    layout->setContentsMargins(12, 10, 12, 10);
    auto* label = new QLabel(QStringLiteral("Введите номер ячейки (1-9)"), border);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);

    numberBox_ = new QLineEdit(QStringLiteral("1"), border);
    numberBox_->setObjectName(QStringLiteral("Text1"));
    // Selected, so a typed 5 replaces the 1; appended, it would give 15, which keepNumber turns
    // back into 1.
    numberBox_->selectAll();
    label->setBuddy(numberBox_);
    numberBox_->setAccessibleName(label->text());
    layout->addWidget(numberBox_);

    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton(QStringLiteral("OK"), border);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), border);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    // Measured only after the layout is filled; askCellNumber also needs this size for centring
    // before the prompt is shown.
    setFixedSize(sizeHint());

    connect(numberBox_, &QLineEdit::textChanged, this, &CellNumberDialog::keepNumber);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &CellNumberDialog::reject);
}

// Wholeness is judged after rounding to tenths: 3.5 gives 35 and is refused, 3.04 gives 30 and
// counts as 3. Restoring the text fires textChanged again, and that nested call ends at once
// because chosen_ is acceptable.
void CellNumberDialog::keepNumber() {
    const auto value = readRegionalNumber(numberBox_->text(), regional_);
    if (value && *value >= 1 && *value <= 9 &&
        static_cast<long long>(std::llround(*value * 10)) % 10 == 0) {
        chosen_ = static_cast<int>(std::lround(*value));
        return;
    }
    // The field always shows an acceptable number: the previous one comes back.
    numberBox_->setText(QString::number(chosen_));
}

void CellNumberDialog::reject() {
    chosen_ = 0;
    QDialog::reject();
}

int CellNumberDialog::askCellNumber(const Regional& regional, QWidget* parent) {
    CellNumberDialog prompt(regional, parent);
    if (parent) {
        const QRect area = parent->frameGeometry();
        prompt.move(area.center() - prompt.rect().center());
    }
    prompt.exec();
    return prompt.chosenCell();
}

} // namespace korvel
