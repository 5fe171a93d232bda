// How numbers are written: CStr with a point, 15 significant digits for Double.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace korvel::engine {
namespace {

// Turns values into display text and checks that text exactly, with this helper joining
// toDisplayString and toUtf8 for the number tests. The tables fix the digit limit of each floating
// subtype and the point where exponent form takes over. A further test switches the whole process
// to a comma locale and evaluates expressions there, so it has to restore the old locale at its
// end. The last test covers the UTF-8 conversions in both directions, including malformed input.
std::string text(const Value& v) {
    return toUtf8(toDisplayString(v));
}

TEST(NumberText, DoublesUseFifteenSignificantDigits) {
    struct Row {
        double value;
        const char* expected;
    };
    // Rounding to 15 digits hides binary noise, so 0.1 + 0.2 shows as 0.3. Plain form lasts up to
    // 15 digits on either side of the point: 999999999999999 and 0.000000000000001 stay plain,
    // while 1e15 and 1e-16 take an exponent.
    const Row rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {3.5, "3.5"},
        {-3.5, "-3.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {9.2 * 100, "920"},
        {0.1 + 0.2, "0.3"},
        {0.000005, "0.000005"},
        {1e-15, "0.000000000000001"},
        {1e-16, "1E-16"},
        {1.5e-16, "1.5E-16"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {123456789012345.6, "123456789012346"},
        {1.23e20, "1.23E+20"},
        {812.405825167543, "812.405825167543"},
        {DBL_MAX, "1.79769313486232E+308"},
        {-DBL_MIN, "-2.2250738585072E-308"},
        {5e-324, "4.94065645841247E-324"},
        {1e100, "1E+100"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(text(Value::dbl(r.value)), r.expected) << r.value;
}

TEST(NumberText, SinglesUseSevenSignificantDigits) {
    EXPECT_EQ(text(Value::single(0.7055475f)), "0.7055475");
    EXPECT_EQ(text(Value::single(0.1f)), "0.1");
    // Eight whole digits exceed the limit of seven, so the value is rounded and takes an exponent
    // of at least two digits; 1234567 just fits.
    EXPECT_EQ(text(Value::single(12345678.0f)), "1.234568E+07");
    EXPECT_EQ(text(Value::single(1234567.0f)), "1234567");
    EXPECT_EQ(text(Value::single(-1.5e-10f)), "-1.5E-10");
}

TEST(NumberText, OtherSubtypes) {
    EXPECT_EQ(text(Value::integer(-32768)), "-32768");
    EXPECT_EQ(text(Value::longValue(2147483647)), "2147483647");
    EXPECT_EQ(text(Value::byte(255)), "255");
    EXPECT_EQ(text(Value::boolean(true)), "True");
    EXPECT_EQ(text(Value::boolean(false)), "False");
    // Currency is built from a count of ten-thousandths: 15000 / 10000 = 1.5, and 1 is the
    // smallest step, 0.0001.
    EXPECT_EQ(text(Value::currency(15000)), "1.5");
    EXPECT_EQ(text(Value::currency(1)), "0.0001");
    EXPECT_EQ(text(Value::currency(-10000)), "-1");
    EXPECT_EQ(text(Value::currency(INT64_MIN)), "-922337203685477.5808");
    EXPECT_EQ(text(Value::empty()), "");
    EXPECT_EQ(text(Value::null()), "Null");
    EXPECT_EQ(toUtf8(typeName(Value::currency(1))), "Currency");
}

// A comma locale for the test: the system's when it has one, else one compiled
// from the locale sources into a folder of the test's own (LOCPATH).
bool switchToCommaLocale(const std::filesystem::path& spare) {
    // A successful call has already switched the locale; a null result leaves the current one in
    // place.
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr)
        return true;
    const std::string command =
        "localedef -i ru_RU -f UTF-8 '" + (spare / "ru_RU.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    // LOCPATH is needed only while setlocale loads the locale. The loaded locale stays active
    // after the variable is removed.
    setenv("LOCPATH", spare.c_str(), 1);
    const bool switched = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return switched;
}

TEST(NumberText, IndependentOfTheCLocale) {
    // The calculator runs under the user's locale; the engine must still use '.'.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text is copied because later setlocale calls may overwrite the storage behind the
    // returned pointer.
    const std::string saved = previous ? previous : "C";
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path spare =
        std::filesystem::temp_directory_path() / ("korvel-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(spare);
    ASSERT_TRUE(switchToCommaLocale(spare)) << "no ru_RU locale and localedef could not make one";
    // Shows that the comma is really in force; without this the checks below could pass under a
    // locale that uses a point.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    Engine e(0);
    EXPECT_EQ(toUtf8(toDisplayString(e.eval(u"1.5 + 1").value)), "2.5");
    // Covers reading a number from text as well as writing one.
    EXPECT_EQ(toUtf8(toDisplayString(e.eval(u"CDbl(\"0.25\")").value)), "0.25");
    std::setlocale(LC_ALL, saved.c_str());
    std::filesystem::remove_all(spare);
}

TEST(Utf8, RoundTripsAndReplacesMalformedInput) {
    const std::string s = "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(fromUtf8(s), std::u16string(u"aЖ€\U0001F600"));
    EXPECT_EQ(toUtf8(fromUtf8(s)), s);
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // a is one.
    EXPECT_EQ(fromUtf8("\xFF"
                       "a"),
              std::u16string(u"\uFFFDa"));
    // A sequence cut short gives one replacement character per byte, here two.
    EXPECT_EQ(fromUtf8("\xE2\x82"), std::u16string(u"\uFFFD\uFFFD"));
    // Half of a surrogate pair has no UTF-8 form, so it is written as U+FFFD.
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
} // namespace korvel::engine
