/*
 * Joins the arguments into one text and tests its end for the settings file's name, allowing one
 * character after it.
 */
#include "window/start_arguments.h"

namespace korvel {

QString argumentText(const QStringList& arguments) {
    return arguments.join(QLatin1Char(' '));
}

bool namesSettingsFile(const QString& argumentText) {
    const QString tail = argumentText.right(13);
    return tail.left(12) == QLatin1String("options.calc");
}

} // namespace korvel
