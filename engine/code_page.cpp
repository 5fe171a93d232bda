/*
 * Maps bytes to UTF-16 units and back through two arrays, filled once on first use from ICU's
 * windows-1251 converter. The reverse array is derived from the forward one, and later calls are
 * plain lookups.
 */
#include "engine/code_page.h"

#include <unicode/ucnv.h>

#include <array>
#include <vector>

namespace korvel::engine {

namespace {

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::vector<unsigned char> toByte = std::vector<unsigned char>(0x10000, 0); // 0: none

    Tables() {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* cnv = ucnv_open("windows-1251", &status);
        for (int b = 0; b < 256; ++b) {
            char16_t c = static_cast<char16_t>(b);
            // Bytes below 0x80 map to themselves, as do all bytes if the converter did not open.
            if (b >= 0x80 && cnv && U_SUCCESS(status)) {
                const char byte = static_cast<char>(b);
                UChar out[4];
                UErrorCode e = U_ZERO_ERROR;
                ucnv_reset(cnv);
                const int32_t n = ucnv_toUChars(cnv, out, 4, &byte, 1, &e);
                // An unassigned byte reads as itself, so no byte is ever lost.
                if (U_SUCCESS(e) && n == 1 && out[0] != 0xFFFD && out[0] != 0x1A)
                    c = static_cast<char16_t>(out[0]);
            }
            toUnicode[static_cast<std::size_t>(b)] = c;
        }
        if (cnv)
            ucnv_close(cnv);
        // Runs downwards so that the lowest byte wins a shared character; byte 0 is skipped
        // because 0 marks a missing entry.
        for (int b = 255; b > 0; --b)
            toByte[toUnicode[static_cast<std::size_t>(b)]] = static_cast<unsigned char>(b);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

char16_t windows1251ToUnicode(unsigned char byte) {
    return tables().toUnicode[byte];
}

int unicodeToWindows1251(char32_t c) {
    // Must precede the lookup, where 0 means missing.
    if (c == 0)
        return 0;
    if (c > 0xFFFF)
        return -1;
    const unsigned char b = tables().toByte[c];
    return b == 0 ? -1 : b;
}

} // namespace korvel::engine
