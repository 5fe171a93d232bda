/*
 * Drives the factorization command through scripted prompts, from the entry box to the product
 * line appended to the results. Table cases cover accepted and refused entries under both decimal
 * separators. Further tests record the order of banner, cursor, input and output, count how often
 * waiting input is polled, and start a second run from inside the first. The last tests check the
 * search bound and the product text directly, without prompts.
 */
#include "algebra/factorization.h"

#include "algebra_test_support.h"

namespace korvel::algebra::testing {
namespace {

// The second argument is the text offered in the box. It is itself a valid entry, so accepting it
// unchanged gives 2=2.
const ExpectedBox AskNumber = input(QStringLiteral("Введите число от 2 до 999999"), "2");

struct FactorCase {
    std::string name;
    Separator separator;
    std::vector<std::optional<QString>> entries;
    // Equals the number of entries in a case, because a box takes one entry and the last entry is
    // the accepted one.
    int boxes; // input boxes shown
    // Expected line without the preceding break. Its left side is the typed text rather than the
    // parsed number, so blanks and fraction digits survive.
    QString line;
};

// The separator has to be part of the name: addBoth registers a case twice under one name, and
// FractionRefused is also used twice. GoogleTest requires unique names within a suite.
std::string factorCaseName(const ::testing::TestParamInfo<FactorCase>& info) {
    return info.param.name + "_" + separatorName(info.param.separator);
}

// Takes the case by value and overwrites its separator before each push, so the empty separator
// given in the table has no effect.
void addBoth(std::vector<FactorCase>& cases, FactorCase c) {
    for (Separator s : {Separator::Point, Separator::Comma}) {
        c.separator = s;
        cases.push_back(c);
    }
}

std::vector<FactorCase> factorCases() {
    std::vector<FactorCase> cases;
    addBoth(cases, {"Two", {}, {"2"}, 1, "2=2"});
    addBoth(cases, {"Three", {}, {"3"}, 1, "3=3"});
    addBoth(cases, {"Four", {}, {"4"}, 1, "4=2*2"});
    addBoth(cases, {"ThreeHundredSixty", {}, {"360"}, 1, "360=2*2*2*3*3*5"});
    addBoth(cases, {"Largest", {}, {"999999"}, 1, "999999=3*3*3*7*11*13*37"});
    // The bound for 7 is 6, so this prime lies above its own bound and must still be reported as a
    // factor.
    addBoth(cases, {"SmallPrime", {}, {"7"}, 1, "7=7"});
    addBoth(cases, {"LargePrime", {}, {"999983"}, 1, "999983=999983"});
    // 524288 is 2 to the power 19, the largest power of two within the allowed range, and so gives
    // the longest product.
    addBoth(cases,
            {"PowerOfTwo", {}, {"524288"}, 1, "524288=2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2"});
    // 997 is the largest prime below 1000, so this is the largest square of a prime that can be
    // entered. The factor must appear twice.
    addBoth(cases, {"SquareOfPrime", {}, {"994009"}, 1, "994009=997*997"});
    // The larger factor, 499979, is half the number and lies just below the bound. A search that
    // stopped noticeably earlier would not meet it.
    addBoth(cases, {"TwiceAPrime", {}, {"999958"}, 1, "999958=2*499979"});
    // Out of range, empty, Cancel and non-numbers bring the box back.
    addBoth(cases, {"RefusedEntriesAskAgain",
                    {},
                    {"1000000", "1", "0", "-360", std::nullopt, "", "abc", "360"},
                    8,
                    "360=2*2*2*3*3*5"});
    // The entry is written exactly as typed.
    addBoth(cases, {"LeadingBlanksKept", {}, {"  360"}, 1, "  360=2*2*2*3*3*5"});
    // Whole numbers only: fractions come back like any other refused entry.
    cases.push_back({"FractionRefused", Separator::Comma, {"7,5", "2,5", "7"}, 3, "7=7"});
    // Added separately from the comma case because the entries themselves must use the separator
    // under test.
    cases.push_back({"FractionRefused", Separator::Point, {"7.5", "2.5", "7"}, 3, "7=7"});
    // A point is no decimal separator under a comma.
    cases.push_back({"PointIsNoNumberUnderComma", Separator::Comma, {"7.0", "8"}, 2, "8=2*2*2"});
    // A fraction part of zero leaves a whole number, so 360,0 is accepted where 7,5 is refused.
    // The echo keeps the typed 360,0.
    cases.push_back(
        {"WholeWithFractionDigits", Separator::Comma, {"360,0"}, 1, "360,0=2*2*2*3*3*5"});
    return cases;
}

class FactorizationTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorizationTest, ShowsEveryBoxAndAppendsTheLine) {
    const FactorCase& c = GetParam();
    FakePrompts prompts;
    prompts.inputAnswers.assign(c.entries.begin(), c.entries.end());
    // Starting with text in the pane proves that the answer is appended after a line break and
    // does not replace what was there.
    TextSink results(QStringLiteral("Ранее"));
    NullBusyIndicator busy;
    factorize(prompts, results, busy, regionalFor(c.separator));
    expectBoxes(prompts, std::vector<ExpectedBox>(static_cast<std::size_t>(c.boxes), AskNumber));
    // Leftover entries would mean that the command accepted one too early.
    EXPECT_TRUE(prompts.inputAnswers.empty());
    EXPECT_EQ(results.content, QStringLiteral("Ранее\r\n") + c.line);
}

INSTANTIATE_TEST_SUITE_P(Runs, FactorizationTest, ::testing::ValuesIn(factorCases()),
                         factorCaseName);

TEST(Factorization, AcceptingTheOfferedTwoOnEmptyPane) {
    FakePrompts prompts;
    // The script starts empty; the callback supplies the box's own default as the answer, so it
    // must run before the fake takes an answer.
    prompts.onShow = [&](const ShownBox& box) { prompts.inputAnswers.push_back(box.defaultText); };
    TextSink results;
    NullBusyIndicator busy;
    factorize(prompts, results, busy, Regional::russian());
    EXPECT_EQ(results.content, QStringLiteral("\r\n2=2"));
}

// The banner appears before the first box and stays through the refused entry. The wait cursor is
// set only once 360 is accepted, and the answer is written while it is still shown.
TEST(Factorization, BannerAndCursorAroundTheWork) {
    FakePrompts prompts;
    prompts.inputAnswers = {"abc", "360"};
    RecordingBusy busy;
    prompts.onShow = [&](const ShownBox&) { busy.events.push_back("input box"); };
    TextSink results;
    // Logs the moment of writing in the same event list as the busy indicator, then forwards the
    // text so the sink still works. The pointer has no initial value and must be set before the
    // run.
    struct Watch : TextSink {
        RecordingBusy* busy;
        void setText(const QString& t) override {
            busy->events.push_back("answer");
            TextSink::setText(t);
        }
    } watched;
    watched.busy = &busy;
    factorize(prompts, watched, busy, Regional::russian());
    const std::vector<QString> expected{
        "banner Please wait ...", "input box",  "input box", "wait cursor", "answer",
        "default cursor",         "hide banner"};
    EXPECT_EQ(busy.events, expected);
}

// The exception comes before an entry is accepted, so no cursor event is expected. Hiding the
// banner must not depend on a normal return, and nothing may be written.
TEST(Factorization, CursorAndBannerRestoredWhenTheRunIsCutShort) {
    FakePrompts prompts; // no scripted entry: the fake throws at the first box
    RecordingBusy busy;
    TextSink results;
    EXPECT_THROW(factorize(prompts, results, busy, Regional::russian()), std::runtime_error);
    const std::vector<QString> expected{"banner Please wait ...", "hide banner"};
    EXPECT_EQ(busy.events, expected);
    EXPECT_EQ(results.writes, 0);
}

TEST(Factorization, WaitingInputIsHandledAtMostEveryHundredCandidates) {
    for (const bool waiting : {false, true}) {
        FakePrompts prompts;
        prompts.inputAnswers = {"999983"};
        RecordingBusy busy;
        busy.waiting = waiting;
        TextSink results;
        factorize(prompts, results, busy, Regional::russian());
        // A poll asks whether input is waiting; a pump handles it. With input waiting, the two
        // counts must match, and without it no pump may happen.
        const auto pumps = std::count(busy.events.begin(), busy.events.end(), "pump");
        // The bound for 999983 is 499994.
        EXPECT_LE(busy.polls, 499994 / 100);
        // Guards against passing the upper limit by not polling at all. That limit is 4999 polls,
        // from the integer division 499994/100.
        EXPECT_GT(busy.polls, 0);
        EXPECT_EQ(pumps, waiting ? busy.polls : 0);
        EXPECT_EQ(results.content, QStringLiteral("\r\n999983=999983"));
    }
}

// Another factorization run from the event pump works on its own state; both answers land.
TEST(Factorization, NestedRunFromEventPumpLeavesTheOuterRunIntact) {
    FakePrompts outerPrompts;
    outerPrompts.inputAnswers = {"999999"};
    RecordingBusy busy;
    busy.waiting = true;
    TextSink results(QStringLiteral("Ранее"));
    bool nested = false;
    busy.onProcessEvents = [&] {
        // Waiting stays true throughout the outer run, so the callback fires repeatedly. The flag
        // keeps it to one inner run and one extra line.
        if (nested)
            return;
        nested = true;
        FakePrompts innerPrompts;
        innerPrompts.inputAnswers = {"360"};
        NullBusyIndicator innerBusy;
        factorize(innerPrompts, results, innerBusy, Regional::russian());
    };
    factorize(outerPrompts, results, busy, Regional::russian());
    // The inner answer comes first because it is finished while the outer run is still working.
    // The outer run must append to the text as it stands at the end; a copy taken earlier would
    // lose the 360 line.
    EXPECT_EQ(results.content,
              QStringLiteral("Ранее\r\n360=2*2*2*3*3*5\r\n999999=3*3*3*7*11*13*37"));
}

// The values fit n/2, rounded with halves to even, plus 2: 5 gives 2.5, then 2, then 4, while 7
// gives 3.5, then 4, then 6. Rounding halves up would make the first one 5.
TEST(Factorization, BoundRoundsHalvesToEven) {
    EXPECT_EQ(factorBound(5), 4);
    EXPECT_EQ(factorBound(7), 6);
    EXPECT_EQ(factorBound(2), 3);
    EXPECT_EQ(factorBound(3), 4);
    EXPECT_EQ(factorBound(999983), 499994);
    EXPECT_EQ(factorBound(999999), 500002);
}

// The star stands between factors only, so a single factor is written bare.
TEST(Factorization, ProductText) {
    EXPECT_EQ(factorProductText({2, 2, 3}), QStringLiteral("2*2*3"));
    EXPECT_EQ(factorProductText({999983}), QStringLiteral("999983"));
}

} // namespace
} // namespace korvel::algebra::testing
