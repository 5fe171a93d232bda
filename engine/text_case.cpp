#include "engine/text_case.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace korvel::engine::detail {

namespace {

// Each code point by itself; a mapping that would change the number of UTF-16
// units (none does in Unicode's simple mapping today) keeps the character.
template <typename Map> std::u16string mapped(std::u16string_view s, Map map) {
    std::u16string out;
    out.reserve(s.size());
    const auto* units = reinterpret_cast<const UChar*>(s.data());
    const auto length = static_cast<int32_t>(s.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(units, i, length, c);
        UChar32 m = map(c);
        if (U16_LENGTH(m) != U16_LENGTH(c))
            m = c;
        if (U16_LENGTH(m) == 1) {
            out.push_back(static_cast<char16_t>(m));
        } else {
            out.push_back(static_cast<char16_t>(U16_LEAD(m)));
            out.push_back(static_cast<char16_t>(U16_TRAIL(m)));
        }
    }
    return out;
}

} // namespace

std::u16string upperCase(std::u16string_view s) {
    return mapped(s, [](UChar32 c) { return u_toupper(c); });
}

std::u16string lowerCase(std::u16string_view s) {
    return mapped(s, [](UChar32 c) { return u_tolower(c); });
}

bool isNameLetter(char16_t c) {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (c >= 0xC0 && c <= 0x24F)
        return c != 0xD7 && c != 0xF7;
    return (c >= 0x386 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F && !(c >= 0x482 && c <= 0x489));
}

} // namespace korvel::engine::detail
