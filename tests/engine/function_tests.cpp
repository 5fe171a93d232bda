// Built-in functions: results, subtypes and argument errors.
#include "eval_support.h"

namespace korvel::engine::testing {
namespace {

// The subtype changes only where it must. Abs(CInt(-32768)) is 32768, one more than an Integer
// holds, so it becomes Long. True counts as -1 and gives Integer 1, numeric text becomes Double,
// and Empty counts as Integer 0.
TEST(Functions, AbsKeepsTheSubtype) {
    expectRows({
        {"Abs(-5)", "5|Integer"},
        {"Abs(-32769)", "32769|Long"},
        {"Abs(CInt(-32768))", "32768|Long"},
        {"Abs(-0.5)", "0.5|Double"},
        {"Abs(CSng(-0.5))", "0.5|Single"},
        {"Abs(CCur(-1))", "1|Currency"},
        {"Abs(CByte(1))", "1|Byte"},
        {"Abs(True)", "1|Integer"},
        {"Abs(\"-1\")", "1|Double"},
        {"Abs(Empty)", "0|Integer"},
        {"Abs(Null)", "Null|Null"},
        {"Abs(\"strings\")", "error 13"},
    });
}

// True gives -1 because its numeric value is -1. Null is an error here, whereas Abs, Int and Fix
// hand it back.
TEST(Functions, SgnIsAlwaysInteger) {
    expectRows({
        {"Sgn(-32769)", "-1|Integer"},
        {"Sgn(0.5)", "1|Integer"},
        {"Sgn(Empty)", "0|Integer"},
        {"Sgn(True)", "-1|Integer"},
        {"Sgn(\"-1\")", "-1|Integer"},
        {"Sgn(Null)", "error 94"},
    });
}

// Int goes to the next lower whole number and Fix towards zero, so they differ only for negative
// fractions: -8.4 gives -9 and -8. Currency and Single inputs keep their subtype.
TEST(Functions, FixTruncatesIntFloors) {
    expectRows({
        {"Int(-8.4)", "-9|Double"},
        {"Fix(-8.4)", "-8|Double"},
        {"Int(1.99)", "1|Double"},
        {"Fix(-1.99)", "-1|Double"},
        {"Int(CCur(-0.99))", "-1|Currency"},
        {"Fix(CCur(-0.99))", "0|Currency"},
        {"Int(CSng(2.5))", "2|Single"},
        {"Int(True)", "-1|Integer"},
        {"Int(\"1.99\")", "1|Double"},
        {"Fix(Empty)", "0|Integer"},
        {"Int(7)", "7|Integer"},
        {"Fix(Null)", "Null|Null"},
    });
}

// Arguments are converted to numbers before the domain check, so Sqr(True) fails as Sqr(-1) and
// Log(False) as Log(0). Exp(710) is beyond the largest Double. Doubles are shown with up to 15
// significant digits, which is why the rows can compare computed values as text.
TEST(Functions, MathFunctionsAndTheirDomains) {
    expectRows({
        {"Sqr(23)", "4.79583152331272|Double"},
        {"Sqr(4)", "2|Double"},
        {"Sqr(Empty)", "0|Double"},
        {"Sqr(-2)", "error 5"},
        {"Sqr(True)", "error 5"},
        {"Exp(0)", "1|Double"},
        {"Exp(-6.7)", "1.23091190267348E-03|Double"},
        {"Exp(710)", "error 6"},
        {"Log(1)", "0|Double"},
        {"Log(Exp(2))", "2|Double"},
        {"Log(0)", "error 5"},
        {"Log(-2)", "error 5"},
        {"Log(False)", "error 5"},
        {"Sin(0)", "0|Double"},
        {"Cos(0)", "1|Double"},
        {"Tan(0)", "0|Double"},
        {"Atn(1)*4", "3.14159265358979|Double"},
        {"Sin(\"0\")", "0|Double"},
        {"Cos(Empty)", "1|Double"},
        {"Sin(Null)", "error 94"},
        {"Sin(\"x\")", "error 13"},
    });
}

// A tie goes to the even last digit, judged on the decimal digits: at four places 0.12345 gives
// 0.1234 but 0.12355 gives 0.1236, and 9.995 at two places goes up to 10. The subtype is kept,
// except that text becomes Double. Null as the value passes through, but Null as the number of
// places is an error.
TEST(Functions, RoundHalvesToEvenOnDecimalDigits) {
    expectRows({
        {"Round(2.5)", "2|Double"},
        {"Round(3.5)", "4|Double"},
        {"Round(-2.5)", "-2|Double"},
        {"Round(0.12345, 4)", "0.1234|Double"},
        {"Round(0.12355, 4)", "0.1236|Double"},
        {"Round(0.00005, 4)", "0|Double"},
        {"Round(3.14159, 2)", "3.14|Double"},
        {"Round(9.995, 2)", "10|Double"},
        {"Round(7)", "7|Integer"},
        {"Round(true)", "True|Boolean"},
        {"Round(\"2.5\")", "2|Double"},
        {"Round(CCur(2.5))", "2|Currency"},
        {"Round(CSng(1.23456), 2)", "1.23|Single"},
        {"Round(Null)", "Null|Null"},
        {"Round(1.5, -1)", "error 5"},
        {"Round(1.5, Null)", "error 94"},
    });
}

// The range is checked after rounding. CInt(32767.5) goes to the even 32768 and overflows, while
// CInt(-32768.5) goes to -32768 and fits; CByte(-0.5) becomes 0 in the same way. CByte(True) gives
// 255, yet the text "-1" overflows.
TEST(Functions, WholeNumberConversionsRoundHalfToEven) {
    expectRows({
        {"CInt(0.5)", "0|Integer"},
        {"CInt(1.5)", "2|Integer"},
        {"CInt(-36.5)", "-36|Integer"},
        {"CInt(32767.5)", "error 6"},
        {"CInt(-32768.5)", "-32768|Integer"},
        {"CInt(True)", "-1|Integer"},
        {"CInt(\"-1\")", "-1|Integer"},
        {"CInt(\"\")", "error 13"},
        {"CInt(\"TRUE\")", "error 13"},
        {"CInt(Empty)", "0|Integer"},
        {"CInt(Null)", "error 94"},
        {"CLng(0.5)", "0|Long"},
        {"CLng(2147483647.5)", "error 6"},
        {"CLng(1)", "1|Long"},
        {"CByte(255)", "255|Byte"},
        {"CByte(True)", "255|Byte"},
        {"CByte(\"-1\")", "error 6"},
        {"CByte(\"258\")", "error 6"},
        {"CByte(-0.5)", "0|Byte"},
    });
}

TEST(Functions, FloatingAndCurrencyConversions) {
    expectRows({
        {"CDbl(\"1.5\")", "1.5|Double"},
        {"CDbl(True)", "-1|Double"},
        {"CDbl(\"\")", "error 13"},
        {"CDbl(\"TRUE\")", "error 13"},
        {"CDbl(\"#TRUE#\")", "error 13"},
        {"CSng(0.1)", "0.1|Single"},
        {"CSng(1/3)", "0.3333333|Single"},
        {"CSng(12345678)", "1.234568E+07|Single"},
        {"CSng(1e39)", "error 6"},
        {"CSng(0.01) + 0.01", "1.99999997764826E-02|Double"},
        {"CCur(0.000149)", "0.0001|Currency"},
        {"CCur(1.23456)", "1.2346|Currency"},
        {"CCur(0.00005)", "0|Currency"},
        {"CCur(0.00015)", "0.0002|Currency"},
        {"CCur(922337203685477)", "922337203685477|Currency"},
        {"CCur(1e20)", "error 6"},
        {"CCur(-1.5)", "-1.5|Currency"},
    });
}

// CBool accepts the words true and false in any case, also between # signs, and otherwise needs
// numeric text, where anything but zero is True. The numeric conversions above reject those words
// with error 13. CStr turns Empty into an empty string but refuses Null.
TEST(Functions, BooleanAndStringConversions) {
    expectRows({
        {"CBool(2)", "True|Boolean"},
        {"CBool(0)", "False|Boolean"},
        {"CBool(\"true\")", "True|Boolean"},
        {"CBool(\"FALSE\")", "False|Boolean"},
        {"CBool(\"#TRUE#\")", "True|Boolean"},
        {"CBool(\"0.5\")", "True|Boolean"},
        {"CBool(\"\")", "error 13"},
        {"CBool(Null)", "error 94"},
        {"CBool(Empty)", "False|Boolean"},
        {"CStr(3.5)", "3.5|String"},
        {"CStr(True)", "True|String"},
        {"CStr(Empty)", "|String"},
        {"CStr(Null)", "error 94"},
        {"CStr(CCur(1.5))", "1.5|String"},
    });
}

// The subtype sets the width of a negative number. -1 is an Integer and gives 16 bits, FFFF;
// -32768 is the negated Long 32768 and gives 32 bits, FFFF8000. Fractions are first rounded half
// to even and use the Long width, so -1.5 becomes -2 and gives FFFFFFFE, and Oct(9.5) converts 10
// to 12.
TEST(Functions, HexAndOct) {
    expectRows({
        {"Hex(255)", "FF|String"},
        {"Hex(-1)", "FFFF|String"},
        {"Hex(-32768)", "FFFF8000|String"},
        {"Hex(228.5)", "E4|String"},
        {"Hex(\"17\")", "11|String"},
        {"Hex(Empty)", "0|String"},
        {"Hex(Null)", "Null|Null"},
        {"Hex(True)", "FFFF|String"},
        {"Hex(-1.5)", "FFFFFFFE|String"},
        {"Hex(2147483648)", "error 6"},
        {"Hex(\"x\")", "error 13"},
        {"Oct(8)", "10|String"},
        {"Oct(8.5)", "10|String"},
        {"Oct(9.5)", "12|String"},
        {"Oct(-1)", "177777|String"},
        {"Oct(-32768)", "37777700000|String"},
    });
}

// Empty counts as numeric but an empty string does not, and blanks around a number in text are
// allowed. IsEmpty tests the subtype and not the value, so 0 is not empty.
TEST(Functions, Inspection) {
    expectRows({
        {"TypeName(Empty)", "Empty|String"},
        {"TypeName(Null)", "Null|String"},
        {"TypeName(CByte(255))", "Byte|String"},
        {"TypeName(255)", "Integer|String"},
        {"TypeName(32768)", "Long|String"},
        {"TypeName(CSng(0.5))", "Single|String"},
        {"TypeName(-0.5)", "Double|String"},
        {"TypeName(CCur(0.5))", "Currency|String"},
        {"TypeName(\"\")", "String|String"},
        {"TypeName(True)", "Boolean|String"},
        {"VarType(Empty)", "0|Integer"},
        {"VarType(Null)", "1|Integer"},
        {"VarType(1)", "2|Integer"},
        {"VarType(32768)", "3|Integer"},
        {"VarType(CSng(1))", "4|Integer"},
        {"VarType(1.5)", "5|Integer"},
        {"VarType(CCur(1))", "6|Integer"},
        {"VarType(\"a\")", "8|Integer"},
        {"VarType(True)", "11|Integer"},
        {"VarType(CByte(1))", "17|Integer"},
        {"IsNumeric(Empty)", "True|Boolean"},
        {"IsNumeric(Null)", "False|Boolean"},
        {"IsNumeric(\"44\")", "True|Boolean"},
        {"IsNumeric(\" 1e5 \")", "True|Boolean"},
        {"IsNumeric(\"4a\")", "False|Boolean"},
        {"IsNumeric(\"\")", "False|Boolean"},
        {"IsNumeric(True)", "True|Boolean"},
        {"IsEmpty(Empty)", "True|Boolean"},
        {"IsEmpty(0)", "False|Boolean"},
        {"IsNull(Null)", "True|Boolean"},
        {"IsNull(Empty)", "False|Boolean"},
    });
}

// Positions count from 1. A start beyond the end gives an empty string and a length beyond the end
// is cut short, but a start of 0 or a negative length is error 5. For Mid, Null as the text gives
// Null, while Null as the position is error 94. Numbers are turned into their display text first,
// so Len(-1.5) counts the four characters of "-1.5".
TEST(Functions, StringFunctions) {
    // Chr rounds half to even, so 119.5 and 120.5 both mean 120, "x". Replace with a start returns
    // only the text from there on: start 3 in "a-b-c" leaves "b-c", which becomes "b+c"; a count
    // of -1 replaces all matches. StrComp compares character codes by default, so "a" (97) sorts
    // after "B" (66); mode 1 ignores case and reverses that.
    expectRows({
        {"Len(\"abc\")", "3|Long"},
        {"Len(1)", "1|Long"},
        {"Len(-1.5)", "4|Long"},
        {"Len(Null)", "Null|Null"},
        {"Len(Empty)", "0|Long"},
        {"Mid(\"abcdef\", 2, 3)", "bcd|String"},
        {"Mid(\"abcdef\", 4)", "def|String"},
        {"Mid(\"abc\", 5)", "|String"},
        {"Mid(\"abc\", 0)", "error 5"},
        {"Mid(\"abc\", \"x\")", "error 13"},
        {"Mid(\"abc\", Null)", "error 94"},
        {"Mid(Null, 1)", "Null|Null"},
        {"Mid(\"abc\", 1, -1)", "error 5"},
        {"Left(\"abc\", 2)", "ab|String"},
        {"Left(\"abc\", 10)", "abc|String"},
        {"Left(\"abc\", -1)", "error 5"},
        {"Right(\"abc\", 2)", "bc|String"},
        {"Right(12345, 2)", "45|String"},
        {"Left(Null, 1)", "Null|Null"},
        {"Chr(65)", "A|String"},
        {"Chr(120.5)", "x|String"},
        {"Chr(119.5)", "x|String"},
        {"Chr(200)", "И|String"},
        {"Chr(256)", "error 5"},
        {"Chr(-1)", "error 5"},
        {"ChrW(1048)", "И|String"},
        {"Asc(\"A\")", "65|Integer"},
        {"Asc(\"И\")", "200|Integer"},
        {"Asc(\"\")", "error 5"},
        {"Asc(Null)", "error 94"},
        {"AscW(\"И\")", "1048|Integer"},
        {"UCase(\"abc Привет\")", "ABC ПРИВЕТ|String"},
        {"LCase(\"ABC ЁЖ\")", "abc ёж|String"},
        {"UCase(Null)", "Null|Null"},
        {"Trim(\"  a b  \")", "a b|String"},
        {"LTrim(\"  a \")", "a |String"},
        {"RTrim(\"  a \")", "  a|String"},
        {"InStr(\"abcabc\", \"c\")", "3|Long"},
        {"InStr(4, \"abcabc\", \"c\")", "6|Long"},
        {"InStr(\"abc\", \"x\")", "0|Long"},
        {"InStr(\"abc\", \"\")", "1|Long"},
        {"InStr(1, \"ABC\", \"b\", 1)", "2|Long"},
        {"InStr(1, \"ABC\", \"b\", 0)", "0|Long"},
        {"InStr(0, \"abc\", \"a\")", "error 5"},
        {"InStr(Null, \"a\")", "Null|Null"},
        {"Replace(\"a-b-c\", \"-\", \"+\")", "a+b+c|String"},
        {"Replace(\"a-b-c\", \"-\", \"\")", "abc|String"},
        {"Replace(\"a-b-c\", \"-\", \"+\", 3)", "b+c|String"},
        {"Replace(\"a-b-c\", \"-\", \"+\", 1, 1)", "a+b-c|String"},
        {"Replace(\"aAa\", \"a\", \"x\", 1, -1, 1)", "xxx|String"},
        {"Replace(\"abc\", \"\", \"x\")", "abc|String"},
        {"Replace(Null, \"a\", \"b\")", "error 94"},
        {"Space(3) & \"|\"", "   ||String"},
        {"Space(-1)", "error 5"},
        {"String(3, \"xy\")", "xxx|String"},
        {"String(3, 65)", "AAA|String"},
        {"String(2, Null)", "Null|Null"},
        {"String(-1, \"a\")", "error 5"},
        {"StrReverse(\"abc\")", "cba|String"},
        {"StrComp(\"a\", \"B\")", "1|Integer"},
        {"StrComp(\"a\", \"B\", 1)", "-1|Integer"},
        {"StrComp(\"a\", Null)", "Null|Null"},
    });
}

// Two billion UTF-16 characters would take about 4 GB, so such a request must end in error 14 and
// not in a failed allocation. The last row asks for 80000000 characters through &, which covers
// joining as well as the functions that take a count.
TEST(Functions, HugeStringsFailCleanly) {
    expectRows({
        {"Len(Space(1000000))", "1000000|Long"},
        {"Space(2000000000)", "error 14"},
        {"String(2000000000, \"a\")", "error 14"},
        {"Len(Space(40000000) & Space(40000000))", "error 14"},
    });
}

// Rnd has no fixed value, so only its subtype and upper bound are checked. It may stand without
// brackets, whereas a bare Sin is error 450. A blank before the bracket is allowed.
TEST(Functions, CallsWithoutBrackets) {
    expectRows({
        {"TypeName(Rnd)", "Single|String"},
        {"Rnd() < 1", "True|Boolean"},
        {"Sqr (4)", "2|Double"},
    });
}

} // namespace
} // namespace korvel::engine::testing
