// The whole "Вычислить" pipeline on long expressions in degree mode with ten constants.
#include "calc/constants_file.h"
#include "calc/evaluation.h"
#include "calc/rewriting.h"
#include "core/adversarial_constants.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

// Appends whole pieces only while one more piece and the closing digit still fit, so the text
// stays just under the size asked for. With 51-character pieces, size 1024 gives 20 pieces and the
// final 0, 1021 characters.
QString expressionOf(qsizetype size) {
    const QString piece = QStringLiteral("sin(30)+tg(45)*(5)!-2,5*qa+qb/4+cos(qc)-qd*0,25+qe+");
    QString text;
    text.reserve(size + piece.size());
    while (text.size() + piece.size() + 1 < size)
        text += piece;
    // Each piece ends in a plus, so the last one needs an operand.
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
        benchmark::DoNotOptimize(o.expression.size());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The largest constants file (32,767 constants, names of one to five letters) and
// a 1 KB expression, file reading included: the goal is at most 0.1 s.
void BM_ManyConstants(benchmark::State& state) {
    QTemporaryDir dir;
    {
        QFile file(QDir(dir.path()).filePath(korvel::ConstantsFileName));
        file.open(QIODevice::WriteOnly);
        const int count = static_cast<int>(state.range(0));
        file.write(korvel::encodeConstant({QString(), static_cast<double>(count), {}}));
        std::uint32_t seed = 7;
        auto next = [&seed](std::uint32_t bound) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % bound;
        };
        for (int k = 0; k < count; ++k) {
            QString name;
            for (std::uint32_t n = 1 + next(5); n > 0; --n)
                name += QLatin1Char(static_cast<char>('a' + next(26)));
            file.write(korvel::encodeConstant(
                {name, -1000 + next(2000000) / 1000.0, QStringLiteral("константа")}));
        }
    }
    // Numbers, operators, brackets and a few names that are constants.
    QString text;
    while (text.size() < 1024)
        text += QStringLiteral("(12,5+3)*7-41/(2+9)+sin(1)+");
    text += QLatin1Char('1');
    korvel::engine::Engine engine(0);
    korvel::Evaluator evaluator(engine, dir.path(), korvel::Regional::russian());
    for (auto _ : state) {
        const korvel::EvaluationOutcome o = evaluator.evaluate(text, false);
        benchmark::DoNotOptimize(o.expression.size());
    }
    state.counters["goal_s"] = 0.1;
}

// 32,767 constants whose short names feed on the value texts before them (the
// adversarial file): the evaluation fails with 14 at the substitution's work limit.
// The goal is at most about a second per evaluation, file reading included.
void BM_AdversarialConstants(benchmark::State& state) {
    QTemporaryDir dir;
    {
        QFile file(QDir(dir.path()).filePath(korvel::ConstantsFileName));
        file.open(QIODevice::WriteOnly);
        const auto constants = korvel::testing::adversarialConstants(1);
        file.write(korvel::encodeConstant({QString(), double(constants.size()), {}}));
        for (const korvel::Constant& c : constants)
            file.write(korvel::encodeConstant(c));
    }
    korvel::engine::Engine engine(0);
    korvel::Evaluator evaluator(engine, dir.path(), korvel::Regional::russian());
    for (auto _ : state) {
        const korvel::EvaluationOutcome o = evaluator.evaluate(QStringLiteral("2+3*4"), false);
        if (o.ok || o.failureNumber != 14)
            state.SkipWithError("expected error 14");
    }
    state.counters["goal_s"] = 1.0;
}

// Malformed bracket shapes: many scans waiting at once, finishing out of order.
void BM_DegreesMalformed(benchmark::State& state) {
    // Four brackets open and two close in each piece, so the unclosed ones pile up as the text
    // grows.
    const QString piece = QStringLiteral("sin(sin)sin((cos)(");
    QString text;
    while (text.size() < state.range(0))
        text += piece;
    for (auto _ : state)
        benchmark::DoNotOptimize(korvel::convertDegrees(text).size());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_AdversarialConstants)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ManyConstants)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DegreesMalformed)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pipeline)->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
