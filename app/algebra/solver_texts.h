// The fixed texts the equation solvers write and show.
#pragma once

#include <QString>

namespace korvel::algebra::texts {

inline const QString EquationPromptA = QStringLiteral("Введите коэффицент A квадратного уравнения");
inline const QString EquationPromptB = QStringLiteral("Введите коэффицент B квадратного уравнения");
inline const QString EquationPromptC = QStringLiteral("Введите коэффицент C квадратного уравнения");

inline const QString NegativeDiscriminant = QStringLiteral("D меньше нуля");
inline const QString NoRealSolution =
    QStringLiteral("Уравнение не имеет решения в действительных числах");
inline const QString TwoRoots = QStringLiteral("Уравнение имеет два корня:");
// The blank before the colon belongs to the text.
inline const QString DoubleRoot = QStringLiteral("Уравнение имеет два совпавших корня :");
inline const QString FourRoots = QStringLiteral("Уравнение имеет четыре корня:");

inline const QString RootPattern = QStringLiteral("###0.0000");
inline const QString OneDecimalPattern = QStringLiteral("0.0");

} // namespace korvel::algebra::texts
