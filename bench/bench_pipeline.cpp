// The whole "Вычислить" pipeline on long expressions in degree mode with ten constants.
#include "calc/constants_file.h"
#include "calc/evaluation.h"
#include "calc/rewriting.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

QString expressionOf(qsizetype size) {
    const QString piece = QStringLiteral("sin(30)+tg(45)*(5)!-2,5*qa+qb/4+cos(qc)-qd*0,25+qe+");
    QString text;
    text.reserve(size + piece.size());
    while (text.size() + piece.size() + 1 < size)
        text += piece;
    text += QLatin1Char('0');
    return text;
}

void BM_Pipeline(benchmark::State& state) {
    QTemporaryDir dir;
    korvel::ConstantsFile constants(dir.path());
    const char* names[] = {"qa", "qb", "qc", "qd", "qe", "qf", "qg", "qh", "qi", "qj"};
    for (int k = 0; k < 10; ++k)
        constants.append({QString::fromLatin1(names[k]), 1.25 + k, QStringLiteral("константа")});
    const QString text = expressionOf(static_cast<qsizetype>(state.range(0)));
    korvel::engine::Engine engine(0);
    korvel::Evaluator evaluator(engine, dir.path(), korvel::Regional::russian());
    for (auto _ : state) {
        const korvel::EvaluationOutcome o = evaluator.evaluate(text, true);
        if (!o.ok)
            state.SkipWithError(o.failureDescription.toStdString().c_str());
        benchmark::DoNotOptimize(o.paneText.size());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Malformed bracket shapes: many scans waiting at once, finishing out of order.
void BM_DegreesMalformed(benchmark::State& state) {
    const QString piece = QStringLiteral("sin(sin)sin((cos)(");
    QString text;
    while (text.size() < state.range(0))
        text += piece;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::convertDegrees(text).size());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_DegreesMalformed)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline)->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
