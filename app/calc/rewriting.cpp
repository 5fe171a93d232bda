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

namespace {

// Longest rewritten text the pipeline builds (characters).
constexpr qsizetype MaxExpressionLength = qsizetype(1) << 28;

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

qsizetype productLength(int k) {
    // "(" + digits of 1..k + (k-1) "*" + ")"
    qsizetype digits = 0;
    for (int lo = 1, width = 1; lo <= k; lo *= 10, ++width)
        digits += static_cast<qsizetype>(std::min(k, lo * 10 - 1) - lo + 1) * width;
    return digits + (k - 1) + 2;
}

// The k of a "(k)!" starting at i (k from 1 to 999, no leading zero); 0 when none.
// `width` receives the pattern's length.
int factorialAt(const QString& t, qsizetype i, qsizetype& width) {
    const qsizetype n = t.size();
    if (t.at(i) != QLatin1Char('(') || i + 1 >= n)
        return 0;
    const char16_t first = t.at(i + 1).unicode();
    if (first < u'1' || first > u'9')
        return 0;
    int k = 0;
    qsizetype j = i + 1;
    while (j < n && j - i <= 3 && t.at(j).unicode() >= u'0' && t.at(j).unicode() <= u'9') {
        k = k * 10 + (t.at(j).unicode() - u'0');
        ++j;
    }
    if (j + 1 < n && t.at(j) == QLatin1Char(')') && t.at(j + 1) == QLatin1Char('!')) {
        width = j + 2 - i;
        return k;
    }
    return 0;
}

} // namespace

// The classic three passes replace each "(k)!" once, and a replacement never forms a
// new one that a later pass would see, so one forward pass gives the same text.
QString expandFactorials(const QString& expression) {
    const qsizetype n = expression.size();
    qsizetype total = 0;
    for (qsizetype i = 0; i < n;) {
        qsizetype width = 0;
        if (const int k = factorialAt(expression, i, width)) {
            total += productLength(k);
            i += width;
        } else {
            ++total;
            ++i;
        }
        if (total > MaxExpressionLength)
            throw Failure(14, QStringLiteral("Out of string space"));
    }
    std::vector<QString> products(1000);
    QString out;
    out.reserve(total);
    for (qsizetype i = 0; i < n;) {
        qsizetype width = 0;
        if (const int k = factorialAt(expression, i, width)) {
            QString& p = products[static_cast<std::size_t>(k)];
            if (p.isEmpty())
                p = productText(k);
            out += p;
            i += width;
        } else {
            out += expression.at(i);
            ++i;
        }
    }
    return out;
}

QString decimalPoints(const QString& expression) {
    QString out = expression;
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

namespace {
// Currency holds four exact decimals: "0.0###" shows them without going through a double.
QString currencyText(std::int64_t scaled, const Regional& regional) {
    const bool negative = scaled < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) +
           regional.decimal + fraction;
}
} // namespace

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
    case VarType::Currency:
        return currencyText(value.currencyScaled(), regional);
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
