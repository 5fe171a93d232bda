#pragma once
#include <QStringList>
namespace korvel::cli {
// Runs the evaluation pipeline per expression and prints the main pane's text;
// reads standard input when `expressions` is empty. Returns 1 if any failed.
int runPipeline(const QStringList& expressions, bool degrees);
} // namespace korvel::cli
