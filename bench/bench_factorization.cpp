// Factorizing the largest prime accepted, 999983, end to end: the sieve-based command beside
// plain trial division on the same entry.
#include "algebra/answer_block.h"
#include "algebra/factorization.h"
#include "services/platform.h"
#include "text/regional.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvel;
using namespace korvel::algebra;

const QString Entry = QStringLiteral("999983");

// Types the entry into every input box.
class TypingPrompts : public Prompts {
public:
    MsgResult messageBox(const QString&, MsgButtons, MsgIcon, const QString&, int) override {
        return MsgResult::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return Entry;
    }
};

class TextSink : public ResultsSink {
public:
    QString text() const override { return content; }
    void setText(const QString& t) override { content = t; }
    QString content;
};

void BM_Factorize999983(benchmark::State& state) {
    const Regional regional = Regional::russian();
    for (auto _ : state) {
        TypingPrompts prompts;
        TextSink results;
        NullBusyIndicator busy;
        factorize(prompts, results, busy, regional);
        benchmark::DoNotOptimize(results.content);
    }
}
BENCHMARK(BM_Factorize999983)->Unit(benchmark::kMicrosecond);

// The same run with the prime list built by trial division; with `askForInput` it also asks
// for waiting input after every prime tried.
void trialDivisionRun(bool askForInput) {
    const Regional regional = Regional::russian();
    TypingPrompts prompts;
    TextSink results;
    NullBusyIndicator busy;
    busy.showBanner(QStringLiteral("Please wait ..."));
    const std::optional<QString> entry = prompts.inputBox({}, {}, {});
    const std::optional<int> n = factorizationEntryValue(entry, regional);
    busy.setWaitCursor(true);
    const std::vector<int> factors = trialDivisionFactors(*n, askForInput ? &busy : nullptr);
    appendToResults(results, *entry + QLatin1Char('=') + factorProductText(factors));
    busy.setWaitCursor(false);
    busy.hideBanner();
    benchmark::DoNotOptimize(results.content);
}

void BM_TrialDivision999983(benchmark::State& state) {
    for (auto _ : state)
        trialDivisionRun(true);
}
BENCHMARK(BM_TrialDivision999983)->Unit(benchmark::kMillisecond)->Iterations(3);

// Without the input checks: the arithmetic alone.
void BM_TrialDivision999983NoInputChecks(benchmark::State& state) {
    for (auto _ : state)
        trialDivisionRun(false);
}
BENCHMARK(BM_TrialDivision999983NoInputChecks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
