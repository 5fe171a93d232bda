/*
 * Runs a small modal prompt that yields a cell number from 1 to 9, or 0 once it is dismissed
 * through reject(). Edits of the field go through Text1_Change, which either stores the number in
 * chosen_ or writes the stored one back, so "OK" needs no check of its own. askCellNumber keeps
 * the prompt on the stack, runs it and reads chosen_ after exec() has returned.
 */
#include "window/ui/cell_number_dialog.h"

#include "text/number_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace korvel {

Dialog::Dialog(const Regional& regional, QWidget* parent) : QDialog(parent), regional_(regional) {
    setObjectName(QStringLiteral("Dialog"));
    // No title text and no control box: the prompt is a plain bordered box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // askCellNumber holds the dialog as a local variable, so Qt must not delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // No caption shows; the window manager and screen readers still name it.
    setWindowTitle(QStringLiteral("Номер ячейки памяти"));
    setAccessibleName(windowTitle());

    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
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

    Text1 = new QLineEdit(QStringLiteral("1"), border);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->selectAll();
    label->setBuddy(Text1);
    Text1->setAccessibleName(label->text());
    layout->addWidget(Text1);

    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton(QStringLiteral("OK"), border);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), border);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Needs all children in the layout. askCellNumber centres by rect() before the prompt is
    // shown, so the final size must be set here.
    setFixedSize(sizeHint());

    // Connected after the field got its "1", which already agrees with the initial chosen_.
    connect(Text1, &QLineEdit::textChanged, this, &Dialog::Text1_Change);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::reject);
}

// Writing the old number back fires textChanged again; that second call accepts it, since chosen_
// is within 1 to 9 here, and the recursion ends.
void Dialog::Text1_Change() {
    const auto value = readRegionalNumber(Text1->text(), regional_);
    // Tenths are rounded before the whole-number test: 2.04 gives 20 and is taken as 2, while 2.5
    // gives 25 and is refused. The range is tested on the unrounded value, so 9.04 fails although
    // it would round to 9.
    if (value && *value >= 1 && *value <= 9 &&
        static_cast<long long>(std::llround(*value * 10)) % 10 == 0) {
        chosen_ = static_cast<int>(std::lround(*value));
        return;
    }
    // The field always shows an acceptable number: the previous one comes back.
    Text1->setText(QString::number(chosen_));
}

// Zero lies outside the accepted range, so a caller can tell a dismissed prompt from a choice.
void Dialog::reject() {
    chosen_ = 0;
    QDialog::reject();
}

int Dialog::askCellNumber(const Regional& regional, QWidget* parent) {
    Dialog prompt(regional, parent);
    if (parent) {
        const QRect area = parent->frameGeometry();
        prompt.move(area.center() - prompt.rect().center());
    }
    prompt.exec();
    return prompt.chosenCell();
}

} // namespace korvel
