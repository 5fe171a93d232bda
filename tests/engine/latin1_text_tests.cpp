// Text of one byte a character is read in place; it must evaluate exactly as
// the same characters in UTF-16, error descriptions (which quote names) included.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel::engine {
namespace {

std::string describe(const EvalResult& r) {
    if (!r.ok)
        return "error " + std::to_string(r.error.number) + ": " + toUtf8(r.error.description);
    return toUtf8(toDisplayString(r.value)) + "|" + toUtf8(typeName(r.value));
}

TEST(Latin1Text, EvaluatesAsTheSameCharactersInUtf16) {
    const std::string cases[] = {
        "",
        "  \t",
        "1+2*3-4/5",
        "7\\2 mod 3 ^ 2",
        "(1+2)*(3-(4+5))",
        "12.5/0.25",
        "99999999999999.9",
        "9999999999999999",
        "123456789012345678901234567890",
        "3.14159265358979323846",
        "1.5e-7 + 2E+3 + 1e",
        "1e400",
        "5. + .5",
        "&HFFFF + &O777 + &H10000&",
        "\"a\"\"b\" & 1.5",
        "sin(1) + Sqr(2)",
        "left(\"abc\", 2)",
        "sin(1",
        "foo(1)",
        "Nothing",
        "x + 1",
        "1 2",
        "1 +",
        "1\r\n",
        // Bytes above 127 are the Latin-1 characters of the same number.
        "\"caf\xe9\" & \"\xff\"",
        "len(\"\xe9\xe9\") + ascw(\"\xff\")",
        "caf\xe9",
        "caf\xe9(1)",
        "\xc9t\xe9 + 1",
        "1 \xa0 2",
        "\xd7",
        "\"\xe9",
    };
    Engine utf16(0);
    Engine latin1(0);
    for (const std::string& text : cases) {
        std::u16string wide;
        for (const char c : text)
            wide.push_back(static_cast<unsigned char>(c));
        EXPECT_EQ(describe(latin1.evalLatin1(text)), describe(utf16.eval(wide)))
            << "expression: " << toUtf8(wide);
    }
}

} // namespace
} // namespace korvel::engine
