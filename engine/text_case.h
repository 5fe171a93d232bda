// Letter case, without the C locale: Unicode's simple (one-to-one) case mapping,
// so a text never changes its length (ß stays ß).
#pragma once

#include <string>
#include <string_view>

namespace korvel::engine::detail {

std::u16string upperCase(std::u16string_view s);
std::u16string lowerCase(std::u16string_view s);

// Letters allowed in names besides ASCII: Latin-1, Latin Extended, Greek, Cyrillic.
bool isNameLetter(char16_t c);

} // namespace korvel::engine::detail
