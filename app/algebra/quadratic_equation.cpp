/*
 * Solves a quadratic equation and writes the working as one block. The coefficients and
 * discriminant come from askQuadratic(), and rootsFollow() decides whether root lines are added to
 * the echoed equation. Each number passes through computed(), so an overflow drops the line that
 * needs it while the rest of the block is still appended.
 */
#include "algebra/quadratic_equation.h"

#include "algebra/answer_block.h"
#include "algebra/discriminant.h"
#include "algebra/polynomial_text.h"
#include "algebra/solver_texts.h"

#include <cmath>

namespace korvel::algebra {

void solveQuadraticEquation(Prompts& prompts, ResultsSink& results, const Regional& regional) {
    using namespace texts;
    const Quadratic q =
        askQuadratic(prompts, EquationPromptA, EquationPromptB, EquationPromptC, regional);
    // The names bind to the members of Quadratic by position, so they depend on the order of its
    // declaration.
    const auto [a, b, c, d] = q;

    QString block = polynomialText(a, b, c, QStringLiteral("x^2"), QStringLiteral("x"), regional) +
                    QStringLiteral("=0") + CRLF;

    // On false the block is already complete: it has the verdict for a negative D, or just the
    // echo for an overflowed one.
    if (rootsFollow(prompts, q, block)) {
        const double root = std::sqrt(*d);
        const Step minusB = computed(-b);
        // If 2*A overflows, the root lines are dropped even where the quotient itself is finite,
        // because they also print this number.
        const Step twoA = computed(2 * a);
        // With A=1, B=-3, C=2 and D=1, x1 is (3 + 1) / 2 = 2 and x2 is (3 - 1) / 2 = 1. A negative
        // A makes x1 the smaller root.
        const Step x1 = computed((-b + root) / (2 * a));
        const Step x2 = computed((-b - root) / (2 * a));
        // With D = 0 both quotients are the same, so x1 alone serves for the line.
        if (*d == 0) {
            AnswerLine line(regional);
            line.text(DoubleRoot).number(minusB).text(QStringLiteral("/")).number(twoA);
            line.text(QStringLiteral("~")).pattern(x1, RootPattern);
            if (auto text = line.line())
                block += *text;
        } else {
            block += TwoRoots;
            // The first root line writes -B and D with one decimal, the second in general form.
            AnswerLine first(regional);
            first.text(QStringLiteral("X1=(")).pattern(minusB, OneDecimalPattern);
            first.text(QStringLiteral("+sqr(")).pattern(d, OneDecimalPattern);
            first.text(QStringLiteral("))/(")).number(twoA);
            first.text(QStringLiteral(")~")).pattern(x1, RootPattern);
            if (auto text = first.line())
                block += CRLF + *text;
            AnswerLine second(regional);
            second.text(QStringLiteral("X2=(")).number(minusB);
            second.text(QStringLiteral("-sqr(")).number(d);
            second.text(QStringLiteral("))/(")).number(twoA);
            second.text(QStringLiteral(")~")).pattern(x2, RootPattern);
            if (auto text = second.line())
                block += CRLF + *text;
        }
    }
    appendToResults(results, block);
}

} // namespace korvel::algebra
