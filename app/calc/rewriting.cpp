#include "calc/rewriting.h"
#include "text/space_trim.h"

#include "services/failure.h"
#include "services/text_limit.h"
#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvel {

QString cutAtEquals(const QString& pane) {
    const qsizetype eq = pane.indexOf(QLatin1Char('='));
    return eq < 0 ? pane : pane.left(eq);
}

QString replaceTangentName(const QString& expression) {
    const qsizetype n = expression.size();
    const char16_t* t = reinterpret_cast<const char16_t*>(expression.constData());
    auto tgAt = [&](qsizetype i) {
        return (t[i] == u't' || t[i] == u'T') && (t[i + 1] == u'g' || t[i + 1] == u'G');
    };
    // Two "tg" never overlap (a "g" cannot start one), so counting every position
    // gives the count of the left-to-right replacement, in a loop the compiler widens.
    qsizetype names = 0;
    for (qsizetype i = 1; i < n; ++i)
        names += ((t[i - 1] | 0x20) == u't') & ((t[i] | 0x20) == u'g');
    if (names == 0)
        return expression; // the caller's text, uncopied
    requireTextLength(n + names);
    QString out;
    out.resize(n + names);
    char16_t* w = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (i + 1 < n && tgAt(i)) {
            *w++ = u't';
            *w++ = u'a';
            *w++ = u'n';
            ++i;
        } else {
            *w++ = t[i];
        }
    }
    return out;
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

namespace {
// Three whole-text passes would replace each "(k)!" once, and a replacement never forms a
// new one that a later pass would see, so one forward pass gives the same text. The
// patterns hold no comma, so commas can become points in the same pass.
QString factorialPass(const QString& expression, bool points) {
    const qsizetype n = expression.size();
    const char16_t* t = reinterpret_cast<const char16_t*>(expression.constData());
    qsizetype total = 0;
    bool comma = false;
    bool bang = false;
    bool expands = false;
    for (qsizetype i = 0; i < n;) {
        const char16_t c = t[i];
        qsizetype width = 0;
        if (c == u'(') {
            if (const int k = factorialAt(expression, i, width)) {
                total += productLength(k);
                i += width;
                expands = true;
                if (total > MaxTextLength)
                    throw outOfStringSpace();
                continue;
            }
        }
        comma = comma || c == u',';
        bang = bang || c == u'!';
        ++total;
        ++i;
    }
    if (points && bang)
        throw Failure(FailureKind::FactorialError);
    // Nothing to expand and no comma to turn: the caller's text, uncopied.
    if (!expands && !(points && comma))
        return expression;
    std::vector<QString> products(1000);
    QString out;
    out.resize(total);
    char16_t* w = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n;) {
        const char16_t c = t[i];
        if (c == u'(') {
            qsizetype width = 0;
            if (const int k = factorialAt(expression, i, width)) {
                QString& p = products[static_cast<std::size_t>(k)];
                if (p.isEmpty())
                    p = productText(k);
                std::copy_n(reinterpret_cast<const char16_t*>(p.constData()), p.size(), w);
                w += p.size();
                i += width;
                continue;
            }
        }
        *w++ = (points && c == u',') ? u'.' : c;
        ++i;
    }
    return out;
}
} // namespace

QString expandFactorials(const QString& expression) {
    return factorialPass(expression, false);
}

QString expandFactorialsAndPoints(const QString& expression) {
    return factorialPass(expression, true);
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

namespace {
Failure overflow() {
    return Failure(FailureKind::Overflow);
}

// The pattern text of a value that must be finite: an infinity or a NaN has no
// answer text, so the command fails as the engine does on such a value.
QString finiteAnswer(double value, const Regional& regional) {
    if (!std::isfinite(value))
        throw overflow();
    return PatternText(value, QStringLiteral("0.0###"), regional);
}

// 10 to the power `exponent`, correctly rounded; past the double range it fails
// with Overflow, as reading "1" and that many zeros as a number does.
double powerOfTen(qsizetype exponent) {
    if (exponent > 308)
        throw overflow();
    char text[8];
    const int length = std::snprintf(text, sizeof text, "1e%d", static_cast<int>(exponent));
    double value = 0;
    const auto result = std::from_chars(text, text + length, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        throw overflow();
    return value;
}
} // namespace

QString formatAnswer(const engine::Value& value, const Regional& regional) {
    using engine::VarType;
    switch (value.type()) {
    case VarType::Null:
        throw Failure(FailureKind::InvalidUseOfNull);
    case VarType::Empty:
        return PatternText(0, QStringLiteral("0.0###"), regional);
    case VarType::String: {
        const QString text = QString::fromStdU16String(value.text());
        if (const auto number = readRegionalNumber(text, regional))
            return finiteAnswer(*number, regional);
        return text;
    }
    case VarType::Currency:
        return currencyText(value.currencyScaled(), regional);
    default:
        return finiteAnswer(value.number(), regional);
    }
}

QString largeNumberForm(const QString& answer, const Regional& regional) {
    // A leading number past 999999999999999 needs sixteen digits or an exponent:
    // most answers have neither, and are left without reading them as a number.
    qsizetype digits = 0;
    bool exponent = false;
    for (const QChar c : answer) {
        digits += c >= u'0' && c <= u'9';
        exponent = exponent || c == u'E' || c == u'e' || c == u'D' || c == u'd';
    }
    if (digits < 16 && !exponent)
        return answer;
    const QString tail = QString(regional.decimal) + QLatin1Char('0');
    if (!(leadingNumber(answer) > 999999999999999.0) || !answer.endsWith(tail))
        return answer;
    const QString head = answer.left(answer.size() - 2);
    const qsizetype zeros = head.count(QLatin1Char('0'));
    const double divisor = powerOfTen(zeros);
    const auto number = readRegionalNumber(answer, regional);
    if (!number)
        throw Failure(FailureKind::TypeMismatch);
    return NumberText(*number / divisor, regional) + QStringLiteral("*10^") +
           QString::number(zeros);
}

} // namespace korvel
