#include "cli/pipeline_mode.h"
// Placeholder until the pipeline lands.
namespace korvel::cli {
int runPipeline(const QStringList&, bool) { return 1; }
} // namespace korvel::cli
