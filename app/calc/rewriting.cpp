#include "calc/rewriting.h"
#include "text/space_trim.h"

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
            (expression.at(i + 1) == QLatin1Char('g') ||
             expression.at(i + 1) == QLatin1Char('G'))) {
            out += QStringLiteral("tan");
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

inline char16_t folded(char16_t c) {
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// One constant's replacement as a stream: every occurrence of the name, in any letter
// case, leftmost first and never overlapping, exactly as a whole-text replace would do.
// Characters that could still begin a match wait in `tail_` for the next block.
class CaselessReplacer {
public:
    CaselessReplacer(const std::u16string& key, const std::u16string& by) : key_(key), by_(by) {}

    void feed(const std::u16string& in, std::u16string& out) {
        const std::u16string* text = &in;
        if (!tail_.empty()) {
            tail_ += in;
            text = &tail_;
        }
        const char16_t* t = text->data();
        const std::size_t n = text->size();
        const std::size_t m = key_.size();
        const char16_t first = key_[0];
        std::size_t from = 0;
        std::size_t i = 0;
        for (; i + m <= n;) {
            if (folded(t[i]) == first) {
                std::size_t k = 1;
                while (k < m && folded(t[i + k]) == key_[k])
                    ++k;
                if (k == m) {
                    out.append(t + from, i - from);
                    out += by_;
                    i += m;
                    from = i;
                    continue;
                }
            }
            ++i;
        }
        out.append(t + from, i - from);
        if (text == &tail_)
            tail_.erase(0, i);
        else
            tail_.assign(t + i, n - i);
    }
    // The last characters: too few to hold the name.
    void finish(std::u16string& out) {
        out += tail_;
        tail_.clear();
    }

private:
    std::u16string key_;
    std::u16string by_;
    std::u16string tail_;
};

} // namespace

// The constants run one after another on each block of the text while it is still in
// the cache; the result is the same as replacing constant by constant over the whole text.
namespace {
QString streamReplace(const QString& expression, const std::vector<Constant>& constants,
                      const Regional& regional, bool tangent) {
    std::vector<CaselessReplacer> stages;
    if (tangent)
        stages.emplace_back(u"tg", u"tan");
    for (const Constant& c : constants) {
        const QString name = trimSpaces(c.name);
        if (name.isEmpty())
            continue; // nothing to look for
        std::u16string key;
        for (QChar ch : name)
            key.push_back(folded(ch.unicode()));
        const std::u16string by = NumberText(c.value, regional).toStdU16String();
        stages.emplace_back(key, by);
    }
    if (stages.empty())
        return expression;

    constexpr qsizetype Block = 16 * 1024;
    QString result;
    result.reserve(expression.size() + expression.size() / 4);
    std::u16string a;
    std::u16string b;
    auto runFrom = [&](std::size_t first, std::u16string& buffer) {
        for (std::size_t k = first; k < stages.size(); ++k) {
            b.clear();
            stages[k].feed(buffer, b);
            buffer.swap(b);
        }
    };
    const char16_t* data = reinterpret_cast<const char16_t*>(expression.constData());
    for (qsizetype at = 0; at < expression.size(); at += Block) {
        a.assign(data + at, static_cast<std::size_t>(std::min(Block, expression.size() - at)));
        runFrom(0, a);
        result.append(QStringView(a.data(), static_cast<qsizetype>(a.size())));
    }
    // Flush the held-back characters stage by stage through the stages after it.
    for (std::size_t k = 0; k < stages.size(); ++k) {
        a.clear();
        stages[k].finish(a);
        runFrom(k + 1, a);
        result.append(QStringView(a.data(), static_cast<qsizetype>(a.size())));
    }
    return result;
}
} // namespace

QString substituteConstants(const QString& expression, const std::vector<Constant>& constants,
                            const Regional& regional) {
    return streamReplace(expression, constants, regional, false);
}

QString replaceNames(const QString& expression, const std::vector<Constant>& constants,
                     const Regional& regional) {
    return streamReplace(expression, constants, regional, true);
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

namespace {
// Three whole-text passes would replace each "(k)!" once, and a replacement never forms a
// new one that a later pass would see, so one forward pass gives the same text. The
// patterns hold no comma, so commas can become points in the same pass.
QString factorialPass(const QString& expression, bool points) {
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
    out.resize(total);
    char16_t* w = reinterpret_cast<char16_t*>(out.data());
    const char16_t* t = reinterpret_cast<const char16_t*>(expression.constData());
    bool bang = false;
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
        if (c == u'!')
            bang = true;
        *w++ = (points && c == u',') ? u'.' : c;
        ++i;
    }
    if (points && bang)
        throw Failure(-1, QStringLiteral("Factorial error"));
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
