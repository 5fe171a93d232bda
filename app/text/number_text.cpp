/*
 * Converts between doubles and text. For output, digits15 reduces a magnitude to 15 significant
 * decimal digits, which NumberText lays out in plain or exponent form and PatternText rounds to a
 * pattern's decimals. For input, leadingNumber and readRegionalNumber copy what they accept into a
 * plain ASCII number with a point, which parseCanonical converts. The first is lenient: it ignores
 * what follows the number and gives 0 when there is none. The second must use up the whole text,
 * by the Regional separators and currency symbol, or it returns nullopt.
 */
#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace korvel {

namespace {

// The magnitude's 15 significant digits and decimal exponent (d.dddd × 10^exp).
struct Digits15 {
    std::string digits; // exactly 15 digits, first non-zero (or all zero for 0)
    int exponent = 0;
};

// Expects a magnitude without sign. 1234.5 gives the digits 123450000000000 and the exponent 3.
Digits15 digits15(double magnitude) {
    Digits15 out;
    // Infinities and NaN have no digits to collect, so they get the zero pattern; the callers in
    // this file turn them into text before coming here.
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        out.digits.assign(15, '0');
        return out;
    }
    // Exactly rounded like printf's "%.14e", several times faster: korvel-eval
    // formats an answer per line.
    char buf[64];
    // One digit before the point and 14 after it make the 15. to_chars writes no terminator, so
    // one byte of the buffer is held back for it.
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 14);
    *r.ptr = '\0';
    // buf: d.dddddddddddddde[+-]xx
    out.digits.reserve(15);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            out.digits.push_back(*p);
    // atoi takes the exponent's sign as well, so "+03" gives 3 and "-05" gives -5.
    if (*p == 'e')
        out.exponent = std::atoi(p + 1);
    return out;
}

QString nonFinite(double value) {
    // NaN has to be tested first: it compares false with 0 and would otherwise come out as "Inf".
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

bool isBlank(QChar c) {
    // Unlike isValBlank this includes the no-break space, which regional formats may use between
    // groups of digits.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || c == QChar(0x00A0);
}

// The blanks the leading-number reading skips: space, tab, line feed, carriage return.
bool isValBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// from_chars ignores the locale but accepts no leading plus sign or blanks, so the callers leave
// those out of the string.
std::optional<double> parseCanonical(const std::string& s) {
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars leaves v unchanged when the value is out of range, so the result is made here:
    // "-1e999" gives minus infinity.
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow as an infinity of the right sign.
        bool negative = !s.empty() && s.front() == '-';
        std::size_t ePos = s.find_first_of("eE");
        bool tiny = ePos != std::string::npos && ePos + 1 < s.size() && s[ePos + 1] == '-';
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    // A number followed by anything else is refused as a whole, not cut short.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 is written as 0.3, with the
// regional decimal sign.
QString NumberText(double value, const Regional& regional) {
    if (!std::isfinite(value))
        return nonFinite(value);
    // Catches negative zero too, which would otherwise lack a sign anyway, as it is not below 0.
    if (value == 0)
        return QStringLiteral("0");
    const bool negative = value < 0;
    Digits15 d = digits15(std::fabs(value));
    std::string sig = d.digits;
    // At least one digit must remain, because sig[0] is read below.
    while (sig.size() > 1 && sig.back() == '0')
        sig.pop_back();
    QString out;
    if (negative)
        out += QLatin1Char('-');
    const int e = d.exponent;
    // Exponents from -4 to 14 are written plainly. So 0.0001 stays plain while 0.00001 becomes
    // 1E-05, and 10^15 becomes 1E+15.
    if (e < -4 || e > 14) {
        out += QLatin1Char(sig[0]);
        if (sig.size() > 1) {
            out += regional.decimal;
            out += QString::fromLatin1(sig.data() + 1, static_cast<qsizetype>(sig.size() - 1));
        }
        out += QLatin1Char('E');
        out += e < 0 ? QLatin1Char('-') : QLatin1Char('+');
        // Two is the least number of exponent digits, not the limit: 10^100 ends in E+100.
        out += QStringLiteral("%1").arg(std::abs(e), 2, 10, QLatin1Char('0'));
        return out;
    }
    if (e >= 0) {
        const int intDigits = e + 1;
        // Zeros stripped from the integer part are put back: 1200 has the digits "12" and exponent
        // 3, so four places are filled.
        for (int i = 0; i < intDigits; ++i)
            out += i < static_cast<int>(sig.size()) ? QLatin1Char(sig[i]) : QLatin1Char('0');
        if (static_cast<int>(sig.size()) > intDigits) {
            out += regional.decimal;
            out += QString::fromLatin1(sig.data() + intDigits,
                                       static_cast<qsizetype>(sig.size()) - intDigits);
        }
    } else {
        out += QLatin1Char('0');
        out += regional.decimal;
        // For 0.00123 the exponent is -3, so two zeros stand between the decimal sign and "123".
        out += QString(-e - 1, QLatin1Char('0'));
        out += QString::fromLatin1(sig.data(), static_cast<qsizetype>(sig.size()));
    }
    return out;
}

QString PatternText(double value, const QString& pattern, const Regional& regional) {
    if (!std::isfinite(value))
        return nonFinite(value);
    // Only the part of the pattern after its first point matters. A '0' is a decimal that is
    // always written, a '#' one that is written when needed: "0.0##" gives at least 1 and at most
    // 3.
    int minFrac = 0;
    int maxFrac = 0;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        for (qsizetype i = point + 1; i < pattern.size(); ++i) {
            if (pattern.at(i) == QLatin1Char('0')) {
                ++minFrac;
                ++maxFrac;
            } else if (pattern.at(i) == QLatin1Char('#')) {
                ++maxFrac;
            }
        }
    }
    const bool negative = value < 0;
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        // A whole number below 10^15 has all its digits among the 15 significant
        // ones and no fraction to round: the common answer, written directly.
        char digits[24];
        const std::to_chars_result r =
            std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
        const qsizetype whole = r.ptr - digits;
        // The text starts out as all zeros, so the required decimals are already in place. For 5
        // with the pattern "0.00" it is "0000", and the digit and the decimal sign then overwrite
        // the first two.
        QString out(whole + (minFrac > 0 ? 1 + minFrac : 0), QLatin1Char('0'));
        QChar* at = out.data();
        for (qsizetype i = 0; i < whole; ++i)
            at[i] = QLatin1Char(digits[i]);
        if (minFrac > 0)
            at[whole] = regional.decimal;
        return out;
    }
    const Digits15 d = digits15(std::fabs(value));
    // Digits as a plain decimal string with `pointPos` digits before the point.
    std::string digits = d.digits;
    int pointPos = value == 0 ? 1 : d.exponent + 1;
    if (value == 0)
        digits.assign(1, '0');
    // Counts the digits that survive; the one at this index decides the rounding. 2.675 with two
    // decimals has pointPos 1 and keep 3, and the digit there is 5, so it becomes 2.68. Decimal
    // digits are rounded here, though the binary value lies slightly below 2.675.
    const int keep = pointPos + maxFrac;
    // The rounding place lies before the first significant digit, so nothing is left: 0.0001 with
    // one decimal has pointPos -3 and keep -2.
    if (keep < 0) {
        digits.assign(1, '0');
        pointPos = 1;
    } else {
        // Large numbers can need more places than the 15 digits have, and the rounding digit must
        // exist as well. 10^20 with two decimals has keep 23 and is padded to 24.
        if (static_cast<int>(digits.size()) < keep + 1)
            digits.append(static_cast<std::size_t>(keep + 1) - digits.size(), '0');
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // Carries to the left through the nines. If all of them turn over, a 1 goes in front
            // and the point moves: 9.996 with two decimals goes from "999" to "1000" and reads
            // 10.00. With keep 0 the loop does not run, and 0.6 without decimals becomes 1.
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<std::size_t>(i)] == '9') {
                    digits[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                digits = "1" + digits;
                ++pointPos;
            }
        }
    }
    // Integer part: digits before the point, without leading zeros, at least "0".
    std::string intPart;
    std::string fracPart;
    if (pointPos > 0) {
        intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
        fracPart = digits.substr(static_cast<std::size_t>(pointPos));
    } else {
        intPart = "0";
        // A negative pointPos counts the zeros after the point: 0.05 with two decimals has
        // pointPos -1 and the digit "5", which gives "05".
        fracPart = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    }
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    fracPart.resize(static_cast<std::size_t>(maxFrac), '0');
    // Drops the zeros that only '#' places asked for and stops at the required decimals.
    while (static_cast<int>(fracPart.size()) > minFrac && fracPart.back() == '0')
        fracPart.pop_back();
    QString out;
    if (negative)
        out += QLatin1Char('-');
    out += QString::fromLatin1(intPart.data(), static_cast<qsizetype>(intPart.size()));
    if (!fracPart.empty()) {
        out += regional.decimal;
        out += QString::fromLatin1(fracPart.data(), static_cast<qsizetype>(fracPart.size()));
    }
    return out;
}

// Takes the number at the start of the text and ignores the rest, so "12abc" gives 12. The decimal
// sign is the point, whatever the regional settings are.
double leadingNumber(const QString& text) {
    // Blanks are skipped wherever they stand, between digits too: "1 2.5" reads as 12.5.
    std::string s;
    bool digitsSeen = false;
    bool pointSeen = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isValBlank(text.at(i)))
            ++i;
    };
    skipBlanks();
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        // A plus sign is passed over but not copied, since from_chars would refuse it.
        if (text.at(i) == QLatin1Char('-'))
            s.push_back('-');
        ++i;
    }
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (isValBlank(c))
            continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            s.push_back(static_cast<char>(c.unicode()));
            digitsSeen = true;
        } else if (c == QLatin1Char('.') && !pointSeen) {
            // A second point ends the number: "1.2.3" reads as 1.2.
            s.push_back('.');
            pointSeen = true;
        } else {
            break;
        }
    }
    if (!digitsSeen)
        return 0;
    // Exponent part: E or D, optional sign, digits.
    if (i < n) {
        const QChar c = text.at(i).toUpper();
        if (c == QLatin1Char('E') || c == QLatin1Char('D')) {
            // The exponent is gathered apart from the number and joined only if it has digits, so
            // "5E+" still reads as 5. D is replaced by e, which makes "1D3" read as 1000.
            qsizetype j = i + 1;
            std::string exp = "e";
            while (j < n && isValBlank(text.at(j)))
                ++j;
            if (j < n && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+'))) {
                exp.push_back(static_cast<char>(text.at(j).unicode()));
                ++j;
            }
            bool expDigits = false;
            for (; j < n; ++j) {
                const QChar e = text.at(j);
                if (isValBlank(e))
                    continue;
                if (e < QLatin1Char('0') || e > QLatin1Char('9'))
                    break;
                exp.push_back(static_cast<char>(e.unicode()));
                expDigits = true;
            }
            if (expDigits)
                s += exp;
        }
    }
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-" || s.empty())
        return 0;
    return parseCanonical(s).value_or(0);
}

// Returns nullopt for text that is empty, blank or not entirely a number, so a caller can tell bad
// input from a real zero.
std::optional<double> readRegionalNumber(const QString& text, const Regional& regional) {
    QString t = text;
    // Blanks around.
    qsizetype b = 0;
    qsizetype e = t.size();
    while (b < e && isBlank(t.at(b)))
        ++b;
    while (e > b && isBlank(t.at(e - 1)))
        --e;
    t = t.mid(b, e - b);
    if (t.isEmpty())
        return std::nullopt;

    bool negative = false;
    bool signSeen = false;
    bool currencySeen = false;
    auto takeSign = [&](qsizetype& pos) {
        // One sign is allowed in the whole text. "-5-" fails because its second sign stays unread.
        if (!signSeen && pos < t.size() &&
            (t.at(pos) == QLatin1Char('-') || t.at(pos) == QLatin1Char('+'))) {
            negative = t.at(pos) == QLatin1Char('-');
            signSeen = true;
            ++pos;
            return true;
        }
        return false;
    };
    auto takeCurrency = [&](qsizetype& pos) {
        // An empty symbol has to be ruled out, as it would match at any position without consuming
        // anything.
        if (!currencySeen && !regional.currency.isEmpty() &&
            QStringView(t).mid(pos).startsWith(regional.currency)) {
            currencySeen = true;
            pos += regional.currency.size();
            return true;
        }
        return false;
    };
    auto skipBlanksAt = [&](qsizetype& pos) {
        while (pos < t.size() && isBlank(t.at(pos)))
            ++pos;
    };

    qsizetype pos = 0;
    // Sign and currency symbol in either order before the digits.
    for (int k = 0; k < 2; ++k) {
        // Each round takes one of the two, so both orders work, and blanks may follow either.
        if (takeSign(pos) || takeCurrency(pos))
            skipBlanksAt(pos);
    }

    const bool groupIsBlank = !regional.group.isEmpty() && isBlank(regional.group.at(0));
    std::string canon = negative ? "-" : "";
    bool intDigits = false;
    bool fracDigits = false;
    for (; pos < t.size(); ++pos) {
        const QChar c = t.at(pos);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            canon.push_back(static_cast<char>(c.unicode()));
            intDigits = true;
        } else if (intDigits && !regional.group.isEmpty() &&
                   QStringView(t).mid(pos).startsWith(regional.group) &&
                   regional.group != QString(regional.decimal)) {
            // The loop's own step passes the last character of the separator. Group lengths are
            // not checked: with a comma as separator, "1,23" reads as 123. If separator and
            // decimal sign are the same, this branch is closed and the character counts as the
            // decimal sign.
            pos += regional.group.size() - 1;
        } else if (intDigits && groupIsBlank && c == QLatin1Char(' ') && pos + 1 < t.size() &&
                   t.at(pos + 1).isDigit()) {
            // A typed space stands for the no-break space that separates groups.
        } else {
            break;
        }
    }
    if (pos < t.size() && t.at(pos) == regional.decimal) {
        canon.push_back('.');
        ++pos;
        for (; pos < t.size() && t.at(pos) >= QLatin1Char('0') && t.at(pos) <= QLatin1Char('9');
             ++pos) {
            canon.push_back(static_cast<char>(t.at(pos).unicode()));
            fracDigits = true;
        }
    }
    // Digits on one side of the decimal sign are enough, but the sign by itself is not a number.
    if (!intDigits && !fracDigits)
        return std::nullopt;
    if (pos < t.size() && (t.at(pos) == QLatin1Char('E') || t.at(pos) == QLatin1Char('e'))) {
        qsizetype j = pos + 1;
        std::string exp = "e";
        if (j < t.size() && (t.at(j) == QLatin1Char('-') || t.at(j) == QLatin1Char('+'))) {
            exp.push_back(static_cast<char>(t.at(j).unicode()));
            ++j;
        }
        bool expDigits = false;
        for (; j < t.size() && t.at(j) >= QLatin1Char('0') && t.at(j) <= QLatin1Char('9'); ++j) {
            exp.push_back(static_cast<char>(t.at(j).unicode()));
            expDigits = true;
        }
        // An exponent without digits spoils the whole text here, while leadingNumber just drops
        // it.
        if (!expDigits)
            return std::nullopt;
        canon += exp;
        pos = j;
    }
    // After the digits: blanks, a currency symbol, a trailing sign.
    skipBlanksAt(pos);
    // Two rounds again allow symbol and sign in either order, but neither is taken if it already
    // stood before the digits.
    for (int k = 0; k < 2 && pos < t.size(); ++k) {
        if (takeCurrency(pos)) {
            skipBlanksAt(pos);
        } else if (!signSeen && pos < t.size() &&
                   (t.at(pos) == QLatin1Char('-') || t.at(pos) == QLatin1Char('+'))) {
            // No sign was seen earlier on this path, so canon has no minus yet: "5-" becomes "-5".
            if (t.at(pos) == QLatin1Char('-'))
                canon = "-" + canon;
            signSeen = true;
            ++pos;
            skipBlanksAt(pos);
        }
    }
    if (pos != t.size())
        return std::nullopt;
    // from_chars wants a digit before the point.
    if (canon.front() == '.')
        canon = "0" + canon;
    else if (canon.size() > 1 && canon[0] == '-' && canon[1] == '.')
        canon = "-0" + canon.substr(1);
    // A number too large for a double comes back as an infinity, not as nullopt.
    return parseCanonical(canon);
}

} // namespace korvel
