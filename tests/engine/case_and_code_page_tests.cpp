// UCase and LCase follow Unicode's case mapping in every script, one character
// for one; Chr and Asc speak Windows-1251 in both directions.
#include "engine/code_page.h"
#include "eval_support.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace korvel::engine::testing {
namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string icuFull(const std::string& text, bool upper) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    if (upper)
        s.toUpper(icu::Locale::getRoot());
    else
        s.toLower(icu::Locale::getRoot());
    std::string out;
    return s.toUTF8String(out);
}

// Pairs whose full mapping is one character for one, so UCase and LCase must
// give exactly what Unicode's full mapping gives.
struct CasePair {
    const char* script;
    const char* lower;
    const char* upper;
};
constexpr CasePair kPairs[] = {
    {"Latin", "abcxyz", "ABCXYZ"},
    {"Latin-1", "àéîõüÿ", "ÀÉÎÕÜŸ"},
    {"Latin Extended", "āčęğłńőřšžǆ", "ĀČĘĞŁŃŐŘŠŽǄ"},
    {"Cyrillic", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {"Cyrillic, other languages", "ђѓєѕіїјљњћќўџґѣ", "ЂЃЄЅІЇЈЉЊЋЌЎЏҐѢ"},
    {"Greek", "αβγδεζηθικλμνξοπρστυφχψω", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
    {"Greek with tonos", "άέήίόύώ", "ΆΈΉΊΌΎΏ"},
    {"Armenian", "աբգդեզէըթժիլխծկհձղճմյնշոչպջռսվտրցւփքօֆ",
     "ԱԲԳԴԵԶԷԸԹԺԻԼԽԾԿՀՁՂՃՄՅՆՇՈՉՊՋՌՍՎՏՐՑՒՓՔՕՖ"},
    {"Full-width Latin", "ａｂｃｆｘｙｚ", "ＡＢＣＦＸＹＺ"},
    {"Georgian Mtavruli", "აბგ", "ᲐᲑᲒ"},
    {"Deseret (outside the BMP)", "𐐨𐐩", "𐐀𐐁"},
};

TEST(CaseMapping, AgreesWithUnicodeFullMappingInEveryScript) {
    for (const CasePair& p : kPairs) {
        SCOPED_TRACE(p.script);
        ASSERT_EQ(icuFull(p.lower, true), p.upper) << "table row is not one-to-one";
        ASSERT_EQ(icuFull(p.upper, false), p.lower) << "table row is not one-to-one";
        EXPECT_EQ(outcome("UCase(" + quoted(p.lower) + ")"), std::string(p.upper) + "|String");
        EXPECT_EQ(outcome("LCase(" + quoted(p.upper) + ")"), std::string(p.lower) + "|String");
        // Already in the target case: unchanged.
        EXPECT_EQ(outcome("UCase(" + quoted(p.upper) + ")"), std::string(p.upper) + "|String");
        EXPECT_EQ(outcome("LCase(" + quoted(p.lower) + ")"), std::string(p.lower) + "|String");
    }
}

TEST(CaseMapping, NeverChangesTheLength) {
    expectRows({
        // Full mapping would give SS, ʼN, J̌, ΐ with two or three characters.
        {"UCase(\"straße\")", "STRAßE|String"},
        {"Len(UCase(\"ßŉǰΐ\"))", "4|Long"},
        {"UCase(\"ŉ\")", "ŉ|String"},
        // One-to-one special cases of the simple mapping.
        {"LCase(\"İ\")", "i|String"},
        {"UCase(\"ı\")", "I|String"},
        {"UCase(\"ς\")", "Σ|String"},
        {"LCase(\"ΣΑΣ\")", "σασ|String"},
        {"UCase(\"ǅ\")", "Ǆ|String"},
        // Digits, signs and letters without case stay.
        {"UCase(\"1+2=3 日本 😀\")", "1+2=3 日本 😀|String"},
        {"UCase(123)", "123|String"},
        {"LCase(\"\")", "|String"},
    });
    // A lone surrogate stays as it is.
    Engine e(0);
    const EvalResult r = e.eval(u"UCase(ChrW(55357))");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(toDisplayString(r.value), std::u16string(1, char16_t(0xD83D)));
}

TEST(CaseMapping, TextComparisonFoldsEveryScript) {
    expectRows({
        {"InStr(1, \"ԱԲԳ\", \"բ\", 1)", "2|Long"},
        {"StrComp(\"ＡＢＣ\", \"ａｂｃ\", 1)", "0|Integer"},
        {"StrComp(\"ΑΒΓ\", \"αβγ\", 1)", "0|Integer"},
    });
}

TEST(CodePage, ChrAndAscSpeakWindows1251BothWays) {
    expectRows({
        {"Chr(192)", "А|String"},
        {"Chr(255)", "я|String"},
        {"Chr(168)", "Ё|String"},
        {"Chr(184)", "ё|String"},
        {"Chr(136)", "€|String"},
        {"Chr(185)", "№|String"},
        {"Chr(150)", "–|String"},
        {"Asc(\"Ё\")", "168|Integer"},
        {"Asc(\"€\")", "136|Integer"},
        {"Asc(\"№\")", "185|Integer"},
        {"Asc(\"ґ\")", "180|Integer"},
        {"Asc(\"яблоко\")", "255|Integer"},
        // Not in the code page: a question mark, as the system answers.
        {"Asc(\"ա\")", "63|Integer"},
        {"Asc(\"日\")", "63|Integer"},
        {"Asc(\"😀\")", "63|Integer"},
        {"String(3, 200)", "ИИИ|String"},
    });
}

TEST(CodePage, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const char16_t c = windows1251ToUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(unicodeToWindows1251(c), b) << "byte " << b;
        // Asc(Chr(b)) gives the byte back.
        EXPECT_EQ(outcome("Asc(Chr(" + std::to_string(b) + "))"), std::to_string(b) + "|Integer")
            << "byte " << b;
    }
    // The one byte the code page leaves unassigned keeps its own value.
    EXPECT_EQ(windows1251ToUnicode(0x98), char16_t(0x98));
    EXPECT_EQ(unicodeToWindows1251(U'ա'), -1);
    EXPECT_EQ(unicodeToWindows1251(U'\U0001F600'), -1);
}

} // namespace
} // namespace korvel::engine::testing
