// The rewriting steps written out literally, the slow way round: every
// position of the growing text, every k, one whole-text scan each. Slow on purpose;
// the fast versions must give the same text for every input.
#pragma once

#include "calc/constants_file.h"
#include "text/number_text.h"
#include "text/space_trim.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvel::testing {

// Left$ and Mid$ with 1-based positions, so the steps read as they are described.
inline QString left1(const QString& s, qsizetype n) {
    return s.left(std::max<qsizetype>(n, 0));
}
inline QString mid1(const QString& s, qsizetype from) {
    return from > s.size() ? QString() : s.mid(from - 1);
}
inline QString mid1(const QString& s, qsizetype from, qsizetype len) {
    return from > s.size() ? QString() : s.mid(from - 1, len);
}

inline bool literalTrig(const QString& three) {
    return three == QLatin1String("sin") || three == QLatin1String("cos") ||
           three == QLatin1String("tan");
}

inline QString literalDegrees(QString s) {
    const qsizetype L = s.size();
    qsizetype n = 0;
    for (qsizetype i = 1; i <= L; ++i)
        if (literalTrig(mid1(s, i, 3)))
            ++n;
    const qsizetype limit = L + 16 * n;
    for (qsizetype i = 1; i <= limit; ++i) {
        if (!literalTrig(mid1(s, i, 3)))
            continue;
        s = left1(s, i + 2) + QLatin1Char('(') + mid1(s, i + 3);
        int depth = 0;
        for (qsizetype j = i + 4; j <= limit; ++j) {
            const QString c = mid1(s, j, 1);
            if (c == QLatin1String("("))
                ++depth;
            else if (c == QLatin1String(")"))
                --depth;
            if (depth == 0) {
                s = left1(s, j) + QStringLiteral("/180*3.1415926)") + mid1(s, j + 1);
                break;
            }
        }
    }
    return s;
}

inline QString literalProduct(int k) {
    QString t;
    for (int i = 1; i <= k; ++i)
        t += (i > 1 ? QStringLiteral("*") : QString()) + QString::number(i);
    return QLatin1Char('(') + t + QLatin1Char(')');
}

inline QString literalFactorials(QString s) {
    static const std::vector<QString> patterns = [] {
        std::vector<QString> p(1000);
        for (int k = 1; k <= 999; ++k)
            p[static_cast<std::size_t>(k)] =
                QLatin1Char('(') + QString::number(k) + QStringLiteral(")!");
        return p;
    }();
    const int passes[3][3] = {{1, 9, 4}, {10, 99, 5}, {100, 999, 6}};
    for (const auto& pass : passes) {
        for (int k = pass[0]; k <= pass[1]; ++k) {
            const QString& pattern = patterns[static_cast<std::size_t>(k)];
            for (qsizetype i = s.size(); i >= 1; --i) {
                if (QStringView(s).mid(i - 1).left(pass[2]) == pattern)
                    s = left1(s, i - 1) + literalProduct(k) + mid1(s, i + pass[2]);
            }
        }
    }
    return s;
}

// Each constant in file order over the whole text the ones before it left (Qt's own
// replace). Gives up (nullopt) once the text passes `limit` characters.
inline std::optional<QString> literalConstants(QString text, const std::vector<Constant>& constants,
                                               const Regional& regional,
                                               qsizetype limit = qsizetype(1) << 22) {
    for (const Constant& c : constants) {
        const QString name = trimSpaces(c.name);
        if (name.isEmpty())
            continue;
        text.replace(name, NumberText(c.value, regional), Qt::CaseInsensitive);
        if (text.size() > limit)
            return std::nullopt;
    }
    return text;
}

} // namespace korvel::testing
