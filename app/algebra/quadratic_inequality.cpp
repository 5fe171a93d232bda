/*
 * Solves a quadratic inequality by way of its bounding equation. The coefficients are asked first
 * and the relation next; the sign of A, the sign of the discriminant and the relation then pick
 * the solution set from a table. The equation's roots are worked out separately, to give values to
 * the x1 and x2 that the set names. Two texts are built, and the equation is written before the
 * inequality although it is finished later.
 */
#include "algebra/quadratic_inequality.h"

#include "algebra/discriminant.h"
#include "algebra/polynomial_text.h"
#include "algebra/solver_texts.h"

#include <array>
#include <cmath>

namespace korvel::algebra {

namespace {

const QString PromptA = QStringLiteral("Введите коэффицент A квадратного неравенства");
const QString PromptB = QStringLiteral("Введите коэффицент B квадратного неравенства");
const QString PromptC = QStringLiteral("Введите коэффицент C квадратного неравенства");

// These are fixed texts: x1 and x2 stay as symbols, and their values appear only in the root lines
// of the equation part.
const QString EmptySet = QStringLiteral("Пустое множество");
const QString AllNumbers = QStringLiteral("Все рациональные числа");
const QString OutsideOpen = QStringLiteral("(-inf;x1)U(x2;+inf)");
const QString BetweenOpen = QStringLiteral("(x1;x2)");
const QString OutsideClosed = QStringLiteral("(-inf;x1]U[x2;+inf)");
const QString BetweenClosed = QStringLiteral("[x1;x2]");
const QString SinglePoint = QStringLiteral("X1");

} // namespace

QString relationText(Relation relation) {
    switch (relation) {
    case Relation::Greater:
        return QStringLiteral(">");
    case Relation::GreaterOrEqual:
        return QStringLiteral(">=");
    case Relation::Less:
        return QStringLiteral("<");
    case Relation::LessOrEqual:
        return QStringLiteral("<=");
    }
    // Every enumerator returns above, so the empty string comes only from a value outside the
    // enumeration.
    return {};
}

Relation askRelation(Prompts& prompts) {
    static constexpr std::array<Relation, 4> order{Relation::Greater, Relation::GreaterOrEqual,
                                                   Relation::Less, Relation::LessOrEqual};
    for (;;) {
        for (Relation relation : order) {
            const QString question = QStringLiteral("Является ли знак '") + relationText(relation) +
                                     QStringLiteral("' знаком неравенства?");
            // Only Yes ends the questions; any other result moves on to the next sign.
            if (prompts.messageBox(question, MsgButtons::YesNo, MsgIcon::None, ProgramTitle, 0) ==
                MsgResult::Yes)
                return relation;
        }
    }
}

std::optional<QString> solutionSetText(Relation relation, double a, Step d) {
    if (!d)
        return std::nullopt;
    // Columns: A > 0 with D < 0, D = 0, D > 0, then A < 0 with D < 0, D = 0, D > 0.
    static const std::array<std::array<const QString*, 6>, 4> table{{
        {&AllNumbers, &OutsideOpen, &OutsideOpen, &EmptySet, &EmptySet, &BetweenOpen},
        {&AllNumbers, &AllNumbers, &OutsideClosed, &EmptySet, &SinglePoint, &BetweenClosed},
        {&EmptySet, &EmptySet, &BetweenOpen, &AllNumbers, &OutsideOpen, &OutsideOpen},
        {&EmptySet, &SinglePoint, &BetweenClosed, &AllNumbers, &AllNumbers, &OutsideClosed},
    }};
    // The column is 0 to 2 for A > 0 and 3 to 5 otherwise, plus 0, 1 or 2 for D below, at or above
    // zero. The row is the enumerator's value, so the table's rows must keep the order in which
    // Relation is declared. For LessOrEqual with A=1 and D=0 this is row 3, column 1: the single
    // point X1.
    const int column = (a > 0 ? 0 : 3) + (*d < 0 ? 0 : *d == 0 ? 1 : 2);
    return *table[static_cast<std::size_t>(relation)][static_cast<std::size_t>(column)];
}

void solveQuadraticInequality(Prompts& prompts, ResultsSink& results, const Regional& regional) {
    using namespace texts;
    const Quadratic q = askQuadratic(prompts, PromptA, PromptB, PromptC, regional);
    const auto [a, b, c, d] = q;
    // The sign is asked before the discriminant is judged, so the box for a negative D appears
    // only after this answer.
    const Relation relation = askRelation(prompts);
    const QString polynomial =
        polynomialText(a, b, c, QStringLiteral("x^2"), QStringLiteral("x"), regional);

    // When the equation part ends in text, the first break closes that line and the second leaves
    // an empty line before the inequality.
    QString inequality =
        CRLF + CRLF + polynomial + relationText(relation) + QStringLiteral("0") + CRLF;
    // An overflowed discriminant gives no set, and the inequality is then echoed alone.
    if (auto set = solutionSetText(relation, a, d))
        inequality += *set;

    QString equation = polynomial + QStringLiteral("=0") + CRLF;
    // A negative D adds its verdict to the equation text only; the inequality keeps the set found
    // above, which may still be all numbers.
    if (rootsFollow(prompts, q, equation)) {
        // Here X1 is the root with "-sqr(": the smaller one when A > 0.
        const double root = std::sqrt(*d);
        const Step minusB = computed(-b);
        const Step twoA = computed(2 * a);
        // For A=1, B=-3, C=2 and D=1, r1 is (3 - 1) / 2 = 1 and r2 is (3 + 1) / 2 = 2. The
        // quadratic equation solver labels these two the other way round.
        const Step r1 = computed((-b - root) / (2 * a));
        const Step r2 = computed((-b + root) / (2 * a));
        if (*d == 0) {
            AnswerLine line(regional);
            line.text(DoubleRoot).number(minusB).text(QStringLiteral("/")).number(twoA);
            line.text(QStringLiteral("~")).pattern(r1, RootPattern);
            if (auto text = line.line())
                equation += *text;
        } else {
            equation += TwoRoots;
            // Both root lines share this form and differ in label, inner sign and value. A line
            // with a missing number is left out, while the heading above it stays.
            const auto rootLine = [&](const QString& label, const QString& sign, Step value) {
                AnswerLine line(regional);
                line.text(label).number(minusB).text(sign + QStringLiteral("sqr("));
                line.pattern(d, OneDecimalPattern).text(QStringLiteral("))/(")).number(twoA);
                line.text(QStringLiteral(")~")).pattern(value, RootPattern);
                if (auto text = line.line())
                    equation += CRLF + *text;
            };
            rootLine(QStringLiteral("X1=("), QStringLiteral("-"), r1);
            rootLine(QStringLiteral("X2=("), QStringLiteral("+"), r2);
        }
    }
    // One call appends both parts, so the pane gets the whole answer at once, and only after the
    // last question and message box.
    appendToResults(results, equation + inequality);
}

} // namespace korvel::algebra
