/*
 * Lets the user add and delete constants in the constants file and keeps the menu in step with it.
 * The file is the only store: after a successful change the menu is rebuilt by reading it again,
 * and the count in the settings record is taken from the same list. A Failure thrown on the way is
 * caught in the add and delete commands and reported through the host.
 */
#include "window/constant_commands.h"

#include "services/failure.h"
#include "text/number_text.h"
#include "text/space_trim.h"

#include <cmath>

namespace korvel {

namespace {

QString fitted(const QString& text, int width) {
    // Cutting comes first because leftJustified only pads: at width 4, "pi" gains two blanks and
    // "omega" becomes "omeg".
    return text.left(width).leftJustified(width);
}

} // namespace

Constant askConstant(Prompts& prompts) {
    Constant c;
    do {
        const auto answer = prompts.inputBox(QStringLiteral("Введите имя константы\r\nПример: pi"),
                                             QString(), QString());
        // Padding makes the name non-empty even for an empty answer, so the loop has to test the
        // trimmed text.
        c.name = fitted(answer.value_or(QString()), ConstantNameLength);
    } while (trimSpaces(c.name).isEmpty());

    do {
        const auto answer =
            prompts.inputBox(QStringLiteral("Введите значение константы\r\nПример: 5.143"),
                             QString(), QStringLiteral("0"));
        // Text with no leading number reads as 0 and brings the box back, just as cancelling does;
        // "2,5" is accepted as 2.
        c.value = answer ? leadingNumber(*answer) : 0;
        // An infinity is not equal to 0, so without this test it would end the loop and be
        // returned as the value.
        if (!std::isfinite(c.value))
            throw Failure(FailureKind::Overflow);
    } while (c.value == 0);

    do {
        const auto answer = prompts.inputBox(
            QStringLiteral("Введите описание константы\r\nПример: значение числа пи"), QString(),
            QString());
        c.description = fitted(answer.value_or(QString()), ConstantDescriptionLength);
    } while (trimSpaces(c.description).isEmpty());
    return c;
}

QString constantCaption(const Constant& constant, const Regional& regional) {
    // The name keeps its padding in the caption; only the description is trimmed.
    return constant.name + QStringLiteral(" = ") + NumberText(constant.value, regional) +
           QStringLiteral(" - ") + trimSpaces(constant.description);
}

ConstantCommands::ConstantCommands(ConstantsHost& host, SettingsRecord& settings, Prompts& prompts,
                                   QString folder, const Regional& regional)
    : host_(host), settings_(settings), prompts_(prompts), folder_(std::move(folder)),
      regional_(regional) {}

void ConstantCommands::rebuildMenu() {
    QStringList captions;
    // All captions are collected before the host is called, so a Failure while reading leaves the
    // menu and the count as they were.
    for (const Constant& c : ConstantsFile(folder_).readAll())
        captions << constantCaption(c, regional_);
    host_.showConstants(captions);
    settings_.ConstantCount = static_cast<std::int16_t>(captions.size());
}

void ConstantCommands::addConstant() {
    try {
        // The questions are asked before append is called, so an overflowing value leaves the file
        // untouched.
        ConstantsFile(folder_).append(askConstant(prompts_));
        rebuildMenu();
    } catch (const Failure& f) {
        host_.writeerror(f.number, f.description, QStringLiteral("mnuaddconst_click"));
    }
}

void ConstantCommands::deleteConstant() {
    try {
        // Cancel answers an empty text, which is a name like any other.
        const QString answer =
            prompts_
                .inputBox(QStringLiteral("Введите имя удаляемой константы или ноль"), QString(),
                          QStringLiteral("0"))
                .value_or(QString());
        const auto number = readRegionalNumber(answer, regional_);
        // Accepting the offered "0" ends here, and so does "0,0" with a decimal comma. Text that
        // is not a number goes on as a name.
        if (number && *number == 0)
            return;
        // When nothing was removed there is no message and the menu is not rebuilt.
        if (!ConstantsFile(folder_).remove(answer))
            return;
        prompts_.messageBox(QStringLiteral("Константа удалена"), MsgButtons::Ok, MsgIcon::None);
        rebuildMenu();
    } catch (const Failure& f) {
        host_.writeerror(f.number, f.description, QStringLiteral("mnudeleteconst_click"));
    }
}

} // namespace korvel
