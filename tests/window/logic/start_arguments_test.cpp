/*
 * Checks two string helpers for the start arguments: one joins them into a single text, the other
 * decides by position, not by parsing, whether such a text names the settings file.
 */
#include "window/start_arguments.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct ArgumentCase {
    const char* text;
    bool settingsOnly;
};

class SettingsFileArgument : public ::testing::TestWithParam<ArgumentCase> {};

// A quoted path ends in 13 characters, options.calc and the closing quote, so the first twelve
// match. The bare name has just 12 characters and is compared whole. The comparison is
// case-sensitive.
TEST_P(SettingsFileArgument, FirstTwelveOfTheLastThirteenCharacters) {
    EXPECT_EQ(namesSettingsFile(QString::fromUtf8(GetParam().text)), GetParam().settingsOnly)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, SettingsFileArgument,
    ::testing::Values(ArgumentCase{"\"C:\\Program Files\\Korvel\\options.calc\"", true},
                      ArgumentCase{"\"/home/anna/Korvel/options.calc\"", true},
                      ArgumentCase{"options.calc", true},
                      // The unquoted full path: its last 13 characters start with the separator.
                      ArgumentCase{"/home/anna/Korvel/options.calc", false},
                      ArgumentCase{"C:\\Korvel\\options.calc", false},
                      ArgumentCase{"OPTIONS.CALC", false}, ArgumentCase{"\"Options.calc\"", false},
                      ArgumentCase{"", false}, ArgumentCase{"options.cal", false},
                      ArgumentCase{"constants.calc", false}));

TEST(ArgumentText, ArgumentsJoinedByBlanksWithTheirQuotes) {
    EXPECT_EQ(argumentText({}), QString());
    EXPECT_EQ(argumentText({QStringLiteral("\"/tmp/options.calc\"")}),
              QStringLiteral("\"/tmp/options.calc\""));
    // An argument with a blank inside gets no quotes added, so "a" and "b c" can't be told from
    // three arguments afterwards.
    EXPECT_EQ(argumentText({QStringLiteral("a"), QStringLiteral("b c")}), QStringLiteral("a b c"));
}

} // namespace
} // namespace korvel
