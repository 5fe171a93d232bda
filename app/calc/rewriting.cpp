#include "calc/rewriting.h"

#include "services/failure.h"
#include "text/number_text.h"

#include <cmath>
#include <string>

namespace korvel {

QString cutAtEquals(const QString& pane) {
    const qsizetype eq = pane.indexOf(QLatin1Char('='));
    return eq < 0 ? pane : pane.left(eq);
}

QString replaceTangentName(const QString& expression) {
    QString out;
    out.reserve(expression.size() + expression.size() / 8);
    const qsizetype n = expression.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = expression.at(i);
        if ((c == QLatin1Char('t') || c == QLatin1Char('T')) && i + 1 < n &&
            (expression.at(i + 1) == QLatin1Char('g') || expression.at(i + 1) == QLatin1Char('G'))) {
            out += QStringLiteral("tan");
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString substituteConstants(const QString& expression, const std::vector<Constant>& constants,
                            const Regional& regional) {
    QString out = expression;
    for (const Constant& c : constants) {
        const QString name = trimmedName(c.name);
        if (name.isEmpty())
            continue; // nothing to look for
        if (!out.contains(name, Qt::CaseInsensitive))
            continue;
        out.replace(name, NumberText(c.value, regional), Qt::CaseInsensitive);
    }
    return out;
}

QString convertDegrees(const QString& expression) {
    // Placeholder: the straightforward scan; replaced by the single-pass version.
    QString s = expression;
    auto isTrig = [&](qsizetype i) {
        const QStringView v = QStringView(s).mid(i, 3);
        return v == u"sin" || v == u"cos" || v == u"tan";
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!isTrig(i))
            continue;
        s.insert(i + 3, QLatin1Char('('));
        int depth = 0;
        for (qsizetype j = i + 4;; ++j) {
            if (j < s.size()) {
                if (s.at(j) == QLatin1Char('('))
                    ++depth;
                else if (s.at(j) == QLatin1Char(')'))
                    --depth;
            }
            if (depth == 0) {
                s.insert(std::min(j + 1, s.size()), QStringLiteral("/180*3.1415926)"));
                break;
            }
            if (j >= s.size())
                break;
        }
    }
    return s;
}

namespace {
QString productText(int k) {
    QString t = QStringLiteral("(");
    for (int i = 1; i <= k; ++i) {
        if (i > 1)
            t += QLatin1Char('*');
        t += QString::number(i);
    }
    t += QLatin1Char(')');
    return t;
}
} // namespace

QString expandFactorials(const QString& expression) {
    QString out;
    const qsizetype n = expression.size();
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = expression.at(i);
        if (c == QLatin1Char('(') && i + 1 < n && expression.at(i + 1) >= QLatin1Char('1') &&
            expression.at(i + 1) <= QLatin1Char('9')) {
            qsizetype j = i + 1;
            int k = 0;
            while (j < n && j - i <= 3 && expression.at(j).isDigit() &&
                   expression.at(j).unicode() < 128) {
                k = k * 10 + (expression.at(j).unicode() - '0');
                ++j;
            }
            if (j - i - 1 <= 3 && j + 1 < n && expression.at(j) == QLatin1Char(')') &&
                expression.at(j + 1) == QLatin1Char('!')) {
                out += productText(k);
                i = j + 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString decimalPoints(const QString& expression) {
    QString out = expression;
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

QString formatAnswer(const engine::Value& value, const Regional& regional) {
    using engine::VarType;
    switch (value.type()) {
    case VarType::Null:
        throw Failure(94, QStringLiteral("Invalid use of Null"));
    case VarType::Empty:
        return PatternText(0, QStringLiteral("0.0###"), regional);
    case VarType::String: {
        const QString text = QString::fromStdU16String(value.text());
        if (const auto number = readRegionalNumber(text, regional))
            return PatternText(*number, QStringLiteral("0.0###"), regional);
        return text;
    }
    default:
        return PatternText(value.number(), QStringLiteral("0.0###"), regional);
    }
}

QString largeNumberForm(const QString& answer, const Regional& regional) {
    const QString tail = QString(regional.decimal) + QLatin1Char('0');
    if (!(leadingNumber(answer) > 999999999999999.0) || !answer.endsWith(tail))
        return answer;
    const QString head = answer.left(answer.size() - 2);
    const int zeros = static_cast<int>(head.count(QLatin1Char('0')));
    const double divisor = std::stod("1e" + std::to_string(zeros));
    const auto number = readRegionalNumber(answer, regional);
    if (!number)
        throw Failure(13, QStringLiteral("Type mismatch"));
    return NumberText(*number / divisor, regional) + QStringLiteral("*10^") +
           QString::number(zeros);
}

} // namespace korvel
