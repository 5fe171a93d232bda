// Letter case and the ANSI code page, without the C locale.
#pragma once

#include <string>
#include <string_view>

namespace korvel::engine::detail {

char16_t upperChar(char16_t c);
char16_t lowerChar(char16_t c);
std::u16string upperCase(std::u16string_view s);
std::u16string lowerCase(std::u16string_view s);

// Letters allowed in names besides ASCII: Latin-1, Latin Extended, Greek, Cyrillic.
bool isNameLetter(char16_t c);

// The system's ANSI code page (Windows-1251 on the Russian systems Korvel is for):
// byte 0..255 to a UTF-16 unit, and back (-1 when the unit has no byte).
char16_t ansiToUnicode(unsigned char b);
int unicodeToAnsi(char16_t c);

} // namespace korvel::engine::detail
