#include "cli/raw_mode.h"
// Placeholder until the engine lands.
namespace korvel::cli {
int runRaw(const QStringList&) { return 1; }
} // namespace korvel::cli
