// The largest constants file an attacker can hand over: 32,767 constants whose
// short names are made of what number texts are made of (digits, "E", ",", ".",
// "+", "-", brackets) and Cyrillic letters, with random values, so the value
// texts of earlier constants keep feeding the names of later ones. Shared by
// the tests and the benchmarks.
#pragma once

#include "calc/constants_file.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvel::testing {

inline std::vector<Constant> adversarialConstants(std::uint32_t seed, int count = 32767) {
    static const char16_t alphabet[] = u"0123456789E,.+-()абвгЖ";
    const int letters = static_cast<int>(std::size(alphabet)) - 1;
    auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    std::vector<Constant> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        QString name;
        for (std::uint32_t n = 1 + next(5); n > 0; --n)
            name += QChar(alphabet[next(static_cast<std::uint32_t>(letters))]);
        // Whole numbers, fractions and exponent forms, either sign.
        const double mantissa = (static_cast<double>(next(2000000)) - 1000000) / 1000.0;
        const double value = mantissa * std::pow(10.0, static_cast<int>(next(41)) - 20);
        out.push_back({name.leftJustified(ConstantNameLength, QLatin1Char(' ')), value, {}});
    }
    return out;
}

} // namespace korvel::testing
