/*
 * Builds modal boxes, runs each to its end within the call, and turns Qt's outcome into the
 * program's own result. A table of buttons gives the standard button, the text and the result, and
 * its order also settles the default button and the answer for a closed box. Each box goes over a
 * window picked by a method that remembers its last pick, so one box affects where the next one
 * goes.
 */
#include "services/qt/qt_prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace korvel {

namespace {

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct BoxButton {
    QMessageBox::StandardButton standard;
    MsgResult result;
    QString text;
};

// The order of the rows matters: messageBox takes defaultButton as an index into this list, and
// closedResult takes the last row. Both read a row without testing for an empty list, so each
// MsgButtons value needs a case here.
std::vector<BoxButton> buttonsOf(MsgButtons buttons) {
    using namespace button_texts;
    switch (buttons) {
    case MsgButtons::Ok:
        return {{QMessageBox::Ok, MsgResult::Ok, Ok}};
    case MsgButtons::OkCancel:
        return {{QMessageBox::Ok, MsgResult::Ok, Ok},
                {QMessageBox::Cancel, MsgResult::Cancel, Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgResult::Yes, Yes}, {QMessageBox::No, MsgResult::No, No}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgResult::Yes, Yes},
                {QMessageBox::No, MsgResult::No, No},
                {QMessageBox::Cancel, MsgResult::Cancel, Cancel}};
    }
    return {};
}

// Closing the box counts as its last button (Cancel, No, or the only OK).
MsgResult closedResult(MsgButtons buttons) {
    return buttonsOf(buttons).back().result;
}

} // namespace

QWidget* QtPrompts::owner() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    // lastOwner_ is a QPointer, so it reads as null once that window is destroyed.
    if (!w && lastOwner_ && lastOwner_->isVisible())
        w = lastOwner_;
    if (!w)
        w = parent_;
    lastOwner_ = w;
    return w;
}

MsgResult QtPrompts::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                const QString& caption, int defaultButton) {
    QMessageBox box(owner());
    box.setObjectName(QStringLiteral("korvelMessageBox"));
    box.setWindowTitle(caption.isEmpty() ? ProgramTitle : caption);
    box.setIcon(toQt(icon));
    // Texts arrive with the old CR LF line ends; a plain line break shows them.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    // Without this Qt guesses the format, and text that looks like HTML would be rendered as such.
    box.setTextFormat(Qt::PlainText);
    const auto boxButtons = buttonsOf(buttons);
    for (const auto& b : boxButtons)
        box.addButton(b.standard)->setText(b.text);
    // A negative index becomes a huge unsigned value and, like one past the end, selects button 0:
    // with YesNo, 1 selects No, while 2 and -1 select Yes.
    const auto index = static_cast<std::size_t>(defaultButton);
    box.setDefaultButton(boxButtons[index < boxButtons.size() ? index : 0].standard);
    box.exec();
    // With no clicked button this is NoButton, which matches no row, so closedResult answers.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : boxButtons)
        if (b.standard == clicked)
            return b.result;
    return closedResult(buttons);
}

std::optional<QString> QtPrompts::inputBox(const QString& prompt, const QString& caption,
                                           const QString& defaultText) {
    QInputDialog dialog(owner());
    dialog.setObjectName(QStringLiteral("korvelInputBox"));
    dialog.setWindowTitle(caption.isEmpty() ? ProgramTitle : caption);
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    dialog.setLabelText(shown);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(button_texts::Ok);
    dialog.setCancelButtonText(button_texts::Cancel);
    // Cancelling gives nullopt and accepting an empty field gives an empty string, so callers can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace korvel
