// The text rewriting steps of the evaluation, each one pass over the text.
#pragma once

#include "calc/constants_file.h"
#include "engine/engine.h"
#include "text/regional.h"

#include <QString>
#include <vector>

namespace korvel {

// The text before the first "=" (the whole text when there is none).
QString cutAtEquals(const QString& pane);
// Every "tg", in any letter case, becomes "tan".
QString replaceTangentName(const QString& expression);
// Each constant's trimmed name, in any letter case, becomes NumberText of its value,
// constant by constant in file order.
QString substituteConstants(const QString& expression, const std::vector<Constant>& constants,
                            const Regional& regional);
// replaceTangentName, then substituteConstants, in one pass over the text.
QString replaceNames(const QString& expression, const std::vector<Constant>& constants,
                     const Regional& regional);
// sin/cos/tan(x) become sin((x)/180*3.1415926) (lower-case names only).
QString convertDegrees(const QString& expression);
// (k)! for whole k from 1 to 999 becomes (1*2*...*k). Throws Failure(14) when the
// expansion would not fit a string.
QString expandFactorials(const QString& expression);
// Every "," becomes ".".
QString decimalPoints(const QString& expression);
// The factorials, the factorial check and the decimal points in one pass: the same text
// as the three steps one after the other. Throws Failure(-1, "Factorial error") when a
// "!" is left over.
QString expandFactorialsAndPoints(const QString& expression);

// The answer of an engine value with "0.0###"; Null throws Failure 94.
QString formatAnswer(const engine::Value& value, const Regional& regional);
// Large answers ending in the decimal separator and "0" become "mantissa*10^z".
QString largeNumberForm(const QString& answer, const Regional& regional);

} // namespace korvel
