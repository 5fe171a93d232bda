// Text surgery of the editing commands, on texts of any length.
#pragma once

#include <QString>

namespace korvel {

// The text without the selection that starts after `start` characters and runs
// `length` characters (both clamped to the text).
QString withoutSelection(const QString& text, qsizetype start, qsizetype length);

// The text with `inserted` put in after `start` characters (clamped to the text).
QString withInserted(const QString& text, qsizetype start, const QString& inserted);

} // namespace korvel
