#include "adversarial_constants.h"
#include "calc/rewriting.h"
#include "literal_rewriting.h"
#include "qstring_print.h"
#include "services/failure.h"
#include "services/text_limit.h"
#include "text/number_text.h"
#include "text/space_trim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace korvel {
namespace {

using testing::literalDegrees;
using testing::literalFactorials;

// One table row: the input and the exact text expected from it, held as UTF-8 and decoded with
// fromUtf8 before use.
struct Case {
    const char* before;
    const char* after;
};

TEST(DegreeConversion, ExamplesAndOddShapes) {
    // The rows fix where an argument ends: at the first character after which the bracket count is
    // back at zero. In "sin30" the count is still zero after the 3, so the closing part lands
    // before the 0. A bare "sin" ends with the count at zero and is closed at once, while
    // "sin((30)" ends at one and gets no closing part. In "sin)sin(" the first argument drops to
    // minus one at ")" and returns to zero only at the last "(", after which the second name is
    // rewritten in the text that the first one left.
    const Case cases[] = {
        {"sin(30)", "sin((30)/180*3.1415926)"},
        {"2*cos(x+1)", "2*cos((x+1)/180*3.1415926)"},
        {"sin(cos(30))", "sin((cos((30)/180*3.1415926))/180*3.1415926)"},
        {"sin30", "sin(3/180*3.1415926)0"},
        {"SIN(30)", "SIN(30)"},
        {"Sin(30)+sin(30)", "Sin(30)+sin((30)/180*3.1415926)"},
        {"sin", "sin(/180*3.1415926)"},
        {"", ""},
        {"2+3", "2+3"},
        // An unbalanced bracket leaves the argument open for the engine to report.
        {"sin((30)", "sin(((30)"},
        // Overlapping names: the inserted bracket splits the second one.
        {"cosin(1)", "cos(i/180*3.1415926)n(1)"},
        {"sinsin(1)", "sin(s/180*3.1415926)in(1)"},
        {"tan(1)*tan(2)", "tan((1)/180*3.1415926)*tan((2)/180*3.1415926)"},
        {"sin()sin(", "sin(()/180*3.1415926)sin(("},
        {"sin)sin(", "sin()sin((/180*3.1415926)/180*3.1415926)"},
    };
    for (const Case& c : cases) {
        const QString before = QString::fromUtf8(c.before);
        EXPECT_EQ(convertDegrees(before), QString::fromUtf8(c.after)) << c.before;
        // The reference must meet the same rows, otherwise agreement with it on generated texts
        // would prove nothing.
        EXPECT_EQ(literalDegrees(before), QString::fromUtf8(c.after)) << c.before;
    }
}

// Random texts made of name pieces, brackets and a few other characters, compared
// against the literal rewriting character for character.
QString randomText(std::mt19937& rng, int maxPieces, bool bracketHeavy) {
    // Fragments such as "si" and "n", or "c", "o" and "s", can join into a function name across
    // pieces, so names also turn up next to or inside each other.
    static const char* const pieces[] = {"sin", "cos",  "tan",  "s",  "i",  "n",  "c", "o",
                                         "t",   "a",    "(",    ")",  "1",  "30", "x", "+",
                                         "*",   "sin(", "cos(", "si", "in", ")(", "!"};
    // This set has more names and brackets and no digits or operators, which gives deep,
    // unbalanced nesting.
    static const char* const brackets[] = {"(", ")", "sin", "cos(", ")", "(", "tan", "s"};
    // Both ends of the range are included, so empty texts occur too; for the same reason the index
    // ranges below stop at size minus one.
    std::uniform_int_distribution<int> len(0, maxPieces);
    QString s;
    const int count = len(rng);
    for (int k = 0; k < count; ++k) {
        if (bracketHeavy) {
            std::uniform_int_distribution<int> pick(0, std::size(brackets) - 1);
            s += QLatin1String(brackets[pick(rng)]);
        } else {
            std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
            s += QLatin1String(pieces[pick(rng)]);
        }
    }
    return s;
}

TEST(DegreeConversion, SameTextAsTheLiteralScanOnGeneratedTexts) {
    std::mt19937 rng(20240305);
    int differences = 0;
    for (int round = 0; round < 60000; ++round) {
        // The length follows the remainder by 3 and the piece set the remainder by 2, so six
        // rounds in a row cover both lengths with both sets.
        const QString text = randomText(rng, round % 3 == 0 ? 30 : 12, round % 2 == 0);
        const QString fast = convertDegrees(text);
        const QString slow = literalDegrees(text);
        // The counter goes up only on a mismatch, because && skips the increment when the texts
        // agree. Only the first five mismatches are printed, but the rest still count towards the
        // final check.
        if (fast != slow && ++differences <= 5)
            ADD_FAILURE() << "text " << text.toStdString() << "\n fast " << fast.toStdString()
                          << "\n slow " << slow.toStdString();
    }
    EXPECT_EQ(differences, 0);
    // Longer texts: many scans open at once, finishing in every order.
    for (int round = 0; round < 400; ++round) {
        // The counter is not reset after the first loop, so both loops share the limit of five
        // printed mismatches, and a mismatch in the first also fails the last check.
        const QString text = randomText(rng, 300, round % 2 == 0);
        if (convertDegrees(text) != literalDegrees(text) && ++differences <= 5)
            ADD_FAILURE() << "text " << text.toStdString();
    }
    EXPECT_EQ(differences, 0);
}

TEST(DegreeConversion, DeepNestingIsHandledWithoutRescanning) {
    // Thousands of nested calls: each gets its own bracket pair.
    QString text;
    const int depth = 5000;
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("sin(");
    text += QLatin1Char('1');
    for (int i = 0; i < depth; ++i)
        text += QLatin1Char(')');
    const QString out = convertDegrees(text);
    // The closing part must appear once per call. A lost or doubled one shows up in this count
    // even though the nested text is too long to compare by eye.
    EXPECT_EQ(out.count(QStringLiteral("/180*3.1415926)")), depth);
    // With 5000 typed pairs and 5000 inserted ones, both counts should reach 10000.
    EXPECT_EQ(out.count(QLatin1Char('(')), out.count(QLatin1Char(')')));
    EXPECT_TRUE(out.startsWith(QStringLiteral("sin((sin((")));
}

TEST(Factorials, ExpansionTable) {
    // Only a plain whole number in brackets expands, from 1 to 999, with no leading zero, blank or
    // decimal point. The result is not expanded again: "(1)!!" becomes "(1)!" and stays so. In
    // "((3)!)!" the inner part turns into a product, so the outer brackets no longer hold a plain
    // number and their "!" remains.
    const Case cases[] = {
        {"(5)!", "(1*2*3*4*5)"},
        {"(1)!", "(1)"},
        {"(4)!+(10)!", "(1*2*3*4)+(1*2*3*4*5*6*7*8*9*10)"},
        {"(0)!", "(0)!"},
        {"(2.5)!", "(2.5)!"},
        {"( 3)!", "( 3)!"},
        {"3!", "3!"},
        {"(n)!", "(n)!"},
        {"((3)!)!", "((1*2*3))!"},
        {"(05)!", "(05)!"},
        {"(1000)!", "(1000)!"},
        {"(1)!!", "(1)!"},
        {"(3)!(3)!", "(1*2*3)(1*2*3)"},
    };
    for (const Case& c : cases) {
        const QString before = QString::fromUtf8(c.before);
        EXPECT_EQ(expandFactorials(before), QString::fromUtf8(c.after)) << c.before;
        EXPECT_EQ(literalFactorials(before), QString::fromUtf8(c.after)) << c.before;
    }
    // The largest number that expands gives a product too long for the table, so the two
    // implementations are compared instead.
    EXPECT_EQ(expandFactorials(QStringLiteral("(999)!")),
              literalFactorials(QStringLiteral("(999)!")));
    // The step works on text and computes nothing, so 171 is written out although its factorial is
    // past the double range. 171 factors need 170 signs between them.
    EXPECT_EQ(expandFactorials(QStringLiteral("(171)!")).count(QLatin1Char('*')), 170);
}

TEST(Factorials, SameTextAsThreeWholeTextPassesOnGeneratedTexts) {
    // Whole factorials such as "(1)!" sit beside loose brackets, digits and "!". A "(1)!" followed
    // by "!" leaves a new "(1)!" behind, which exposes an implementation that expands its own
    // output.
    static const char* const pieces[] = {"(",  ")",   "!",   "1",    "0",    "5",     "9", "12",
                                         "99", "100", "999", "(3)!", "(1)!", "(12)!", "*", " "};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> len(0, 14);
    int differences = 0;
    for (int round = 0; round < 3000; ++round) {
        QString s;
        const int count = len(rng);
        for (int k = 0; k < count; ++k)
            s += QLatin1String(pieces[pick(rng)]);
        if (expandFactorials(s) != literalFactorials(s) && ++differences <= 5)
            ADD_FAILURE() << s.toStdString();
    }
    EXPECT_EQ(differences, 0);
}

TEST(Rewriting, TangentNameAndCommasAndCut) {
    EXPECT_EQ(replaceTangentName(QStringLiteral("tg(45)+TG(1)+Tg(2)+tG(3)")),
              QStringLiteral("tan(45)+tan(1)+tan(2)+tan(3)"));
    // The match takes the first "tg" and leaves the spare letter, giving "tan" plus "g". In "ttgg"
    // the match starts at the second t.
    EXPECT_EQ(replaceTangentName(QStringLiteral("tgg")), QStringLiteral("tang"));
    EXPECT_EQ(replaceTangentName(QStringLiteral("ttgg")), QStringLiteral("ttang"));
    EXPECT_EQ(decimalPoints(QStringLiteral("2,5*3,1")), QStringLiteral("2.5*3.1"));
    // The text is cut at the equals sign and only the part before it stays, so a typed answer is
    // dropped together with its comma.
    EXPECT_EQ(cutAtEquals(QStringLiteral("2+3=5,0")), QStringLiteral("2+3"));
    EXPECT_EQ(cutAtEquals(QStringLiteral("12=5+7")), QStringLiteral("12"));
    // QString compares null and empty as equal, so either result passes here.
    EXPECT_EQ(cutAtEquals(QStringLiteral("=1")), QString());
    EXPECT_EQ(cutAtEquals(QStringLiteral("2+3")), QStringLiteral("2+3"));
}

TEST(Rewriting, ConstantsReplaceInAnyCaseInFileOrder) {
    const Regional comma = Regional::russian();
    const Regional point = Regional::english();
    // The blanks that pad the name must not take part in the match, or "PI+" would not be found.
    // The value is written with the decimal separator of the Regional passed in.
    const std::vector<Constant> pi = {{QStringLiteral("pi   "), 3.1415926, {}}};
    EXPECT_EQ(substituteConstants(QStringLiteral("2*PI+pi+Pi"), pi, comma),
              QStringLiteral("2*3,1415926+3,1415926+3,1415926"));
    EXPECT_EQ(substituteConstants(QStringLiteral("2*PI"), pi, point),
              QStringLiteral("2*3.1415926"));
    // No regard to word boundaries: "s" also hits sin and cos.
    const std::vector<Constant> s = {{QStringLiteral("  s  "), 2, {}}};
    EXPECT_EQ(substituteConstants(QStringLiteral("sin(s)+cos(1)"), s, comma),
              QStringLiteral("2in(2)+co2(1)"));
    // Each constant works on the text the earlier ones left.
    const std::vector<Constant> chain = {{QStringLiteral("a"), 1.5, {}},
                                         {QStringLiteral("5"), 7, {}}};
    // Replacing a gives "1,5+5", and the second constant then changes both fives, including the
    // one that came from the first value.
    EXPECT_EQ(substituteConstants(QStringLiteral("a+5"), chain, comma), QStringLiteral("1,7+7"));
    // A blank name matches nothing instead of everything.
    const std::vector<Constant> blank = {{QStringLiteral("     "), 1, {}},
                                         {QString(5, QChar(0)), 2, {}}};
    // The second name consists of five null characters, which must count as blank just as spaces
    // do.
    EXPECT_EQ(substituteConstants(QStringLiteral("1+2"), blank, comma), QStringLiteral("1+2"));
    const std::vector<Constant> tiny = {{QStringLiteral("e"), 0.00001, {}}};
    // The value's own text contains an E that the name would match in any case. It stays because a
    // constant is not applied again to what it has just inserted.
    EXPECT_EQ(substituteConstants(QStringLiteral("e"), tiny, comma), QStringLiteral("1E-05"));
}

TEST(Rewriting, StreamedNamesMatchWholeTextReplacement) {
    std::mt19937 rng(11);
    // Names such as "1," and "E-0" can match inside the written form of a value, "Ba" and "ab"
    // overlap, and the Cyrillic ones check case folding outside ASCII.
    static const char* const names[] = {"a",  "ab",  "Ba",  "e", "5", "1,",
                                        "tg", "aaa", "E-0", "Ж", "жж"};
    static const char* const pieces[] = {"a", "b", "A", "B", "e", "E", "5", ",", "1", "-",
                                         "0", "t", "g", "T", "G", "ж", "Ж", "+", "(", ")"};
    std::uniform_int_distribution<int> pickName(0, std::size(names) - 1);
    std::uniform_int_distribution<int> pickPiece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_real_distribution<double> value(-100, 100);
    int differences = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Constant> constants;
        const int n = count(rng);
        // The first constant and each third one after it get 1e-7, which is written with an
        // exponent and so gives the name "E-0" something to match.
        for (int k = 0; k < n; ++k)
            constants.push_back(
                {QString::fromUtf8(names[pickName(rng)]), k % 3 ? value(rng) : 1e-7, {}});
        // Mostly short texts; some longer than a block so matches cross block edges.
        const int length = round % 50 == 0 ? 40000 + round : round % 40;
        QString text;
        while (text.size() < length)
            text += QString::fromUtf8(pieces[pickPiece(rng)]);
        for (const Regional& r : {Regional::russian(), Regional::english()}) {
            const QString expected = *testing::literalConstants(text, constants, r);
            if (substituteConstants(text, constants, r) != expected && ++differences <= 3)
                ADD_FAILURE() << "constants differ on round " << round;
            // Doing both steps in one call must equal doing the tangent name first. The order
            // matters because "tg" is also a constant name here: a typed "tg" is already "tan" by
            // then, so that constant misses it while the constant "a" hits it.
            if (replaceNames(text, constants, r) !=
                    substituteConstants(replaceTangentName(text), constants, r) &&
                ++differences <= 3)
                ADD_FAILURE() << "names differ on round " << round;
        }
    }
    EXPECT_EQ(differences, 0);
}

// Names made of what number texts are made of, so later constants feed on the texts
// of earlier ones and on the seams between them and the text as it was typed; many of
// them, so most are found through the name table rather than tried in turn.
TEST(Rewriting, ConstantsMatchTheLiteralReplacementWhenNamesFeedOnEachOther) {
    std::mt19937 rng(17);
    // Several names differ only in case, and 300 picks from this short list must repeat some, so a
    // later duplicate has to work on what the earlier one left.
    static const char* const names[] = {
        "1",  "2",  "0",  "5",  "9",  "E",  "e", ",",  ".",  "-", "+",    "E-0", "E+", "1,",
        ",5", "-1", "00", "e-", "12", "5E", "x", "X1", "ab", "B", "1e-0", "0,0", "+2", "ж"};
    static const double values[] = {1,
                                    -2,
                                    0.5,
                                    1e-7,
                                    -1.5e20,
                                    12345,
                                    0.00012,
                                    2.5,
                                    -0.0625,
                                    1e15,
                                    7,
                                    100,
                                    -1.23456789012346E-300,
                                    3.14159,
                                    0,
                                    1e-5};
    static const char* const pieces[] = {"1", "2", "0", "5", "9", "E", "e", ",", ".", "-",
                                         "+", "x", "X", "a", "B", "(", ")", "*", "ж", " "};
    std::uniform_int_distribution<int> pickName(0, std::size(names) - 1);
    std::uniform_int_distribution<int> pickValue(0, std::size(values) - 1);
    std::uniform_int_distribution<int> pickPiece(0, std::size(pieces) - 1);
    int compared = 0;
    int differences = 0;
    for (int round = 0; round < 1500; ++round) {
        std::vector<Constant> constants;
        // Each tenth round uses 300 constants. The others use 0 to 24, so a round with no
        // constants at all is covered as well.
        const int n = round % 10 == 0 ? 300 : round % 25;
        for (int k = 0; k < n; ++k) {
            // Padded as the file stores them, sometimes with leading blanks too.
            QString name = QString::fromUtf8(names[pickName(rng)]);
            if (k % 7 == 3)
                name.prepend(QLatin1Char(' '));
            // The longest name has four characters, and one leading blank makes five, so padding
            // to five cuts nothing off.
            constants.push_back(
                {name.leftJustified(5, QLatin1Char(' ')), values[pickValue(rng)], {}});
        }
        const int length = round % 100 == 0 ? 5000 : round % 60;
        QString text;
        while (text.size() < length)
            text += QString::fromUtf8(pieces[pickPiece(rng)]);
        // The two settings write 0.5 with different separators, so the names "," and "." feed on
        // different value texts in each.
        for (const Regional& r : {Regional::russian(), Regional::english()}) {
            // The last argument bounds how far the reference lets the text grow; past it the
            // result is empty and the pair is skipped.
            const std::optional<QString> expected =
                testing::literalConstants(text, constants, r, 20000);
            if (!expected)
                continue; // grew past what the slow reference can follow
            ++compared;
            if (substituteConstants(text, constants, r) != *expected && ++differences <= 3)
                ADD_FAILURE() << "round " << round << ": " << text.toStdString();
        }
    }
    EXPECT_EQ(differences, 0);
    // 1500 rounds with two settings give 3000 possible comparisons. This keeps the skipped ones
    // from quietly emptying the test.
    EXPECT_GT(compared, 2000);
}

// 22 constants named 1 to 6 and 0 in turn, each valued -1.23456789012346E-300: every
// one multiplies the text, so the text would pass any memory long before the last.
TEST(Rewriting, ConstantsThatWouldGrowTheTextPastTheCapFail) {
    // The value is written with 22 characters and contains the digits that serve as names. "1"
    // first becomes 22 characters holding two 2s, and the next constant turns those into 20 + 2 *
    // 22 = 64 characters.
    std::vector<Constant> cycle;
    for (int k = 0; k < 22; ++k)
        cycle.push_back({QString(QLatin1Char("1234560"[k % 7])).leftJustified(5, QLatin1Char(' ')),
                         -1.23456789012346E-300,
                         {}});
    // A text just too long for one replacement fails before it is built.
    const std::vector<Constant> one = {{QStringLiteral("1"), -1.23456789012346E-300, {}}};
    // The division rounds down, so one more than the quotient, times 22 characters, is always over
    // the cap.
    const QString ones((MaxTextLength / 22) + 1, QLatin1Char('1'));
    for (const auto& [text, constants] :
         {std::pair{QStringLiteral("1"), cycle}, std::pair{ones, one}}) {
        try {
            // The result is dropped on purpose, since only the exception matters.
            substituteConstants(text, constants, Regional::russian());
            ADD_FAILURE() << "expected Out of string space";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, 14);
            EXPECT_EQ(f.description, QStringLiteral("Out of string space"));
        }
    }
    // Just within the cap it still works.
    const QString fits(MaxTextLength / 22, QLatin1Char('1'));
    // The size must be exactly 22 characters for each replaced digit, which stays at or below the
    // cap because of the rounding down.
    EXPECT_EQ(substituteConstants(fits, one, Regional::russian()).size(), MaxTextLength / 22 * 22);
}

// 32,767 constants whose names feed on the value texts of the ones before: nearly
// every one occurs once the text has grown, each rewriting a text of up to the cap.
// The substitution stops at its work limit with the error a text past the cap gives,
// the same for every seed and expression, instead of running for many seconds.
TEST(Rewriting, ConstantsThatKeepFeedingEachOtherFailAtTheWorkLimit) {
    const QString expressions[] = {QStringLiteral("2+3*4"),
                                   QStringLiteral("(12,5+3)*7-41/(2+9)+sin(1)+1")};
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const std::vector<Constant> constants = testing::adversarialConstants(seed);
        for (const QString& e : expressions) {
            try {
                substituteConstants(e, constants, Regional::russian());
                ADD_FAILURE() << "seed " << seed << ": expected Out of string space";
            } catch (const Failure& f) {
                EXPECT_EQ(f.number, 14);
                EXPECT_EQ(f.description, QStringLiteral("Out of string space"));
            }
        }
    }
    // The same file with names that never occur, or that occur and change nothing,
    // answers.
    std::vector<Constant> quiet = testing::adversarialConstants(1);
    for (Constant& c : quiet)
        c.name = QStringLiteral("жжжжж");
    EXPECT_EQ(substituteConstants(QStringLiteral("2+3*4"), quiet, Regional::russian()),
              QStringLiteral("2+3*4"));
    for (Constant& c : quiet) {
        c.name = QStringLiteral("1    ");
        c.value = 1;
    }
    EXPECT_EQ(substituteConstants(QStringLiteral("1+1"), quiet, Regional::russian()),
              QStringLiteral("1+1"));
}

TEST(Rewriting, StepsThatChangeNothingHandBackTheirInput) {
    const QString text = QStringLiteral("1+2*3-4/5");
    const std::vector<Constant> absent = {{QStringLiteral("q"), 1, {}}};
    for (const QString& out :
         {replaceTangentName(text), substituteConstants(text, absent, Regional::russian()),
          convertDegrees(text), expandFactorialsAndPoints(text)}) {
        EXPECT_EQ(out, text);
        // QString shares its buffer between copies and constData does not detach, so equal
        // pointers show that no new text was built.
        EXPECT_EQ(out.constData(), text.constData()); // shared, not copied
    }
}

// Runs the step and requires a Failure with this number and description; what labels the case in
// the output. An exception of another type is not caught here and reaches the test framework.
void expectFailure(const std::function<void()>& step, int number, const char* description,
                   const char* what) {
    try {
        step();
        ADD_FAILURE() << what << ": expected failure " << number;
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, number) << what;
        EXPECT_EQ(f.description, QString::fromUtf8(description)) << what;
    }
}

// An answer the engine handed back as text: a long run of zeros makes a power of ten
// past the double range, which fails with Overflow as reading it as a number does.
TEST(Answers, LargeNumberFormPastTheDoubleRangeFailsWithOverflow) {
    const Regional comma = Regional::russian();
    // The largest double is about 1.8 * 10^308, so 309 zeros is the shortest run that goes past
    // it.
    const QString zeros309(309, QLatin1Char('0'));
    expectFailure(
        [&] {
            largeNumberForm(QStringLiteral("1000000000000000x") + zeros309 + QStringLiteral(",0"),
                            comma);
        },
        6, "Overflow", "309 zeros after x");
    expectFailure(
        [&] { largeNumberForm(QStringLiteral("1") + zeros309 + QStringLiteral(",0"), comma); }, 6,
        "Overflow", "1 and 309 zeros");
    // 308 zeros is still a power of ten the double range holds.
    EXPECT_EQ(
        largeNumberForm(QStringLiteral("1") + QString(308, QLatin1Char('0')) + QStringLiteral(",0"),
                        comma),
        QStringLiteral("1*10^308"));
    // The digits 1203 and 15 zeros make 1203*10^15. Moving the last digit behind the comma raises
    // the exponent by one, to 120,3*10^16.
    EXPECT_EQ(largeNumberForm(QStringLiteral("1203000000000000000,0"), comma),
              QStringLiteral("120,3*10^16"));
}

// No infinity or NaN is ever an answer: a text that reads as a number past the double
// range fails with Overflow, as the engine does for the same value.
TEST(Answers, ValuesPastTheDoubleRangeFailWithOverflow) {
    const Regional comma = Regional::russian();
    const Regional point = Regional::english();
    // The cases cover both signs, both letter cases of the exponent and a decimal comma, which
    // must overflow even under the setting that writes a point.
    const char* texts[] = {"1e400", "-1e400", "1E3005", "-1,5e309"};
    for (const char* t : texts)
        for (const Regional& r : {comma, point})
            expectFailure(
                [&] {
                    formatAnswer(engine::Value::string(QString::fromUtf8(t).toStdU16String()), r);
                },
                6, "Overflow", t);
    // Here the value arrives as a double rather than as text. NaN is not greater than any limit,
    // so a plain range comparison would let it through.
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        expectFailure([&] { formatAnswer(engine::Value::dbl(v), comma); }, 6, "Overflow", "double");
    // Texts that are not numbers stay texts, tiny numbers read as zero.
    EXPECT_EQ(formatAnswer(engine::Value::string(u"Inf"), comma), QStringLiteral("Inf"));
    // The value is below the smallest double, so it reads as zero instead of failing, and the zero
    // is shown with one decimal place.
    EXPECT_EQ(formatAnswer(engine::Value::string(u"1e-400"), comma), QStringLiteral("0,0"));
}

TEST(Rewriting, FactorialExpansionThatCannotFitFails) {
    QString huge;
    // One "(999)!" grows from 6 characters to 3889: 2889 digits, 998 signs and two brackets.
    // 200000 of them would need about 778 million characters.
    for (int i = 0; i < 200000; ++i)
        huge += QStringLiteral("(999)!");
    try {
        expandFactorials(huge);
        FAIL() << "expected a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 14);
        EXPECT_EQ(f.description, QStringLiteral("Out of string space"));
    }
}

} // namespace
} // namespace korvel
