#include "services/file_filters.h"

namespace korvel {

QStringList fileDialogFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        patterns.removeAll(QString());
        if (description.isEmpty() && patterns.isEmpty())
            break; // an empty pair ends the list, as a double NUL would
        const QString joined = patterns.join(QLatin1Char(' '));
        // Descriptions often already show their pattern: "Text (*.txt)".
        const QString shown = QLatin1Char('(') + joined + QLatin1Char(')');
        if (description.trimmed().endsWith(shown))
            out << description.trimmed();
        else if (description.isEmpty())
            out << shown;
        else
            out << description + QLatin1Char(' ') + shown;
    }
    return out;
}

} // namespace korvel
