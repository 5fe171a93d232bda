// Windows-1251, the ANSI code page of the Russian systems Korvel is made for:
// the one table behind Chr and Asc and behind the program's text files.
// Every byte has a character (the code page's five unassigned bytes keep their
// own value as a C1 control character), and every such character its byte.
#pragma once

namespace korvel::engine {

char16_t windows1251ToUnicode(unsigned char byte);
// The byte of `c`, or -1 when the code page lacks it.
int unicodeToWindows1251(char32_t c);

} // namespace korvel::engine
