#pragma once
#include <QStringList>
namespace korvel::cli {
// Prints "value<TAB>TypeName" or "error<TAB>number<TAB>description" per expression;
// reads standard input when `expressions` is empty. Returns 1 if any failed.
int runRaw(const QStringList& expressions);
} // namespace korvel::cli
