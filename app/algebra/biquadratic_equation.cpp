#include "algebra/biquadratic_equation.h"

#include "algebra/answer_block.h"
#include "algebra/discriminant.h"
#include "algebra/polynomial_text.h"
#include "algebra/solver_texts.h"

#include <cmath>
#include <vector>

namespace korvel::algebra {

namespace {

// One root line: label, then P, the inner sign, Q, R and the decimal root. P, Q and R are
// always in general form here.
std::optional<QString> rootLine(const QString& label, Step minusB, const QString& innerSign, Step d,
                                Step twoA, Step root, const Regional& regional) {
    // The label has already opened two brackets, so the closing ones here depend on it. A=1, B=-5,
    // C=4 gives X1=-sqr((5+sqr(9))/(2))~ followed by the root -2 in the pattern.
    AnswerLine line(regional);
    line.text(label).number(minusB).text(innerSign + QStringLiteral("sqr(")).number(d);
    line.text(QStringLiteral("))/(")).number(twoA).text(QStringLiteral("))~"));
    line.pattern(root, texts::RootPattern);
    return line.line();
}

} // namespace

void solveBiquadraticEquation(Prompts& prompts, ResultsSink& results, const Regional& regional) {
    using namespace texts;
    const Quadratic q =
        askQuadratic(prompts, EquationPromptA, EquationPromptB, EquationPromptC, regional);
    const auto [a, b, c, d] = q;

    // Its own leading line break leaves an empty line before the echo.
    QString block =
        CRLF + polynomialText(a, b, c, QStringLiteral("x^4"), QStringLiteral("x^2"), regional) +
        QStringLiteral("=0") + CRLF;

    if (rootsFollow(prompts, q, block)) {
        const double root = std::sqrt(*d);
        const Step t1 = computed((-b + root) / (2 * a));
        const Step t2 = computed((-b - root) / (2 * a));
        // Which roots exist is known only when both values of t are.
        if (t1 && t2) {
            const Step minusB = computed(-b);
            const Step twoA = computed(2 * a);
            // t = 0 counts as no root: x = 0 is never reported.
            const bool firstPair = *t1 > 0;
            const bool secondPair = *t2 > 0;
            std::vector<std::optional<QString>> lines;
            const QString plus = QStringLiteral("+");
            const QString minus = QStringLiteral("-");
            if (firstPair) {
                lines.push_back(rootLine(QStringLiteral("X1=-sqr(("), minusB, plus, d, twoA,
                                         computed(-std::sqrt(*t1)), regional));
                lines.push_back(rootLine(QStringLiteral("X2=sqr(("), minusB, plus, d, twoA,
                                         computed(std::sqrt(*t1)), regional));
            }
            if (secondPair) {
                lines.push_back(
                    rootLine(firstPair ? QStringLiteral("X3=-sqr((") : QStringLiteral("X1=-sqr(("),
                             minusB, minus, d, twoA, computed(-std::sqrt(*t2)), regional));
                lines.push_back(
                    rootLine(firstPair ? QStringLiteral("X4=sqr((") : QStringLiteral("X2=sqr(("),
                             minusB, minus, d, twoA, computed(std::sqrt(*t2)), regional));
            }
            if (lines.empty())
                block += NoRealSolution;
            else
                block += lines.size() == 4 ? FourRoots : TwoRoots;
            for (const auto& line : lines)
                if (line)
                    block += CRLF + *line;
        }
    }
    appendToResults(results, block);
}

} // namespace korvel::algebra
