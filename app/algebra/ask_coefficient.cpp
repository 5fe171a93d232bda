/*
 * Reads one coefficient by asking until an entry is usable, with the regional reading as the gate
 * and leadingNumber() as the source of the value returned.
 */
#include "algebra/ask_coefficient.h"

#include "text/number_text.h"

#include <cmath>

namespace korvel::algebra {

std::optional<double> regionalEntryValue(const std::optional<QString>& entry,
                                         const Regional& regional) {
    if (!entry || entry->isEmpty())
        return std::nullopt;
    const std::optional<double> value = readRegionalNumber(*entry, regional);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double askCoefficient(Prompts& prompts, const QString& prompt, ZeroPolicy zero,
                      const Regional& regional) {
    for (;;) {
        const std::optional<QString> entry = prompts.inputBox(prompt, ProgramTitle, QString());
        if (!regionalEntryValue(entry, regional))
            continue;
        // The entry holds text here, because regionalEntryValue() gives nothing for an absent or
        // empty one.
        const double value = leadingNumber(*entry);
        // A reading that overflows is no coefficient to work with.
        if (!std::isfinite(value))
            continue;
        // Zero is tested on the value that will be returned, so under a decimal comma "0,5" passes
        // the regional test, reads as 0 and is asked for again.
        if (zero == ZeroPolicy::Refused && value == 0)
            continue;
        return value;
    }
}

} // namespace korvel::algebra
