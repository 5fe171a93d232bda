// Entry of one solver coefficient.
#pragma once

#include "services/platform.h"
#include "text/regional.h"

#include <QString>
#include <optional>

namespace korvel::algebra {

enum class ZeroPolicy { Allowed, Refused };

// The entry's value when the regional number test accepts it, else std::nullopt.
std::optional<double> regionalEntryValue(const std::optional<QString>& entry,
                                         const Regional& regional);

// Asks until an entry passes the regional number test; the value itself is read
// locale-independently, so "1,5" under a decimal comma passes and reads 1.
// Refused entries (Cancel included) bring the same box back without a message.
double askCoefficient(Prompts& prompts, const QString& prompt, ZeroPolicy zero,
                      const Regional& regional);

} // namespace korvel::algebra
