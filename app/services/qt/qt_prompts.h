// Message and input boxes on Qt, with the program's title and Russian buttons.
#pragma once

#include "services/platform.h"

#include <QPointer>
#include <QWidget>

namespace korvel {

class QtPrompts : public Prompts {
public:
    // Boxes are modal to the active window. When none is (a box has just closed and
    // the window manager has not yet handed the activation back), they go over the
    // window the previous box went over, while it is shown; else over `parent`.
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                         MsgIcon icon = MsgIcon::None, const QString& caption = {},
                         int defaultButton = 0) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& caption = {},
                                    const QString& defaultText = {}) override;

private:
    QWidget* owner();
    QWidget* parent_;
    QPointer<QWidget> lastOwner_;
};

// The button texts, as Qt's own Russian translation words them, so the boxes
// speak Russian even where that translation is not installed.
namespace button_texts {
inline const QString Yes = QStringLiteral("&Да");
inline const QString No = QStringLiteral("&Нет");
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString Ok = QStringLiteral("OK");
} // namespace button_texts

} // namespace korvel
