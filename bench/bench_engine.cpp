// Engine throughput on long one-line expressions and on deep nesting.
//
//   bench_engine                      Google Benchmark runs
//   bench_engine --emit=BYTES         writes the generated expression to stdout
//   bench_engine --eval-file=PATH [--repeat=N]
//                                     evaluates a file's text, prints the best
//                                     bytes per second (used by engine_vs_bc.sh)
#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Deterministic generator so every run and bc see the same text.
class Lcg {
public:
    // Returns 0 to bound - 1; bound must not be zero. The state wraps modulo 2^64, and the shift
    // keeps its upper 31 bits because the low bits of such a generator repeat after short periods.
    std::uint32_t next(std::uint32_t bound) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state_ >> 33) % bound;
    }

private:
    std::uint64_t state_ = 42;
};

// One time in three a decimal from 1.10 to 9.99, otherwise an integer from 1 to 99. Zero never
// comes out, so the number can stand after a division sign.
void appendNumber(std::string& s, Lcg& g) {
    if (g.next(3) == 0) {
        s += std::to_string(1 + g.next(9));
        s += '.';
        s += std::to_string(10 + g.next(90));
    } else {
        s += std::to_string(1 + g.next(99));
    }
}

void appendFactor(std::string& s, Lcg& g) {
    if (g.next(6) == 0) {
        // A bracket whose value is positive, so dividing by it is safe.
        s += '(';
        appendNumber(s, g);
        // No minus here: it could make the bracket zero or negative.
        s += g.next(2) ? '+' : '*';
        appendNumber(s, g);
        s += ')';
    } else {
        appendNumber(s, g);
    }
}

// + - * / on small integers and decimals with some brackets, about `bytes` long.
std::string makeExpression(std::size_t bytes) {
    // A new generator for each call starts from the same state, so the same size gives the same
    // text, and a longer text begins with the shorter one.
    Lcg g;
    std::string s;
    // The loop tests the size only before a term. A factor has at most 11 characters, as in
    // (1.10+2.20), and a term at most 36: a sign, three factors and two operators. The spare 64
    // therefore spares a reallocation.
    s.reserve(bytes + 64);
    appendFactor(s, g);
    while (s.size() < bytes) {
        s += g.next(2) ? '+' : '-';
        appendFactor(s, g);
        // Zero to two more factors, so each term is a product or quotient of one to three.
        const std::uint32_t more = g.next(3);
        for (std::uint32_t i = 0; i < more; ++i) {
            s += g.next(2) ? '*' : '/';
            appendFactor(s, g);
        }
    }
    return s;
}

// Text and engine are made before the loop, so only evaluation is timed. The text is ASCII, so its
// count of UTF-16 units equals its bytes.
void BM_EvalLongExpression(benchmark::State& state) {
    const std::u16string text =
        korvel::engine::fromUtf8(makeExpression(static_cast<std::size_t>(state.range(0))));
    korvel::engine::Engine engine(0);
    for (auto _ : state) {
        auto r = engine.eval(text);
        if (!r.ok)
            state.SkipWithError("evaluation failed");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_EvalLongExpression)
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

// Depth 3 gives (((1))). At the registered depth of 1000000 the text has 2000001 characters, and
// the value must still be 1.
void BM_DeepNesting(benchmark::State& state) {
    const std::size_t depth = static_cast<std::size_t>(state.range(0));
    std::u16string text(depth, u'(');
    text += u'1';
    text.append(depth, u')');
    korvel::engine::Engine engine(0);
    for (auto _ : state) {
        auto r = engine.eval(text);
        if (!r.ok || r.value.number() != 1)
            state.SkipWithError("deep nesting did not evaluate to 1");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DeepNesting)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Returns 2 when the file cannot be opened, 1 when evaluation fails and 0 after printing the
// speed. repeat must be at least 1, or no time is measured; main sees to that.
int evalFile(const char* path, int repeat) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 2;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // --emit ends its output with a newline; it is dropped here so that it is neither evaluated
    // nor counted in the speed.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.pop_back();
    const std::u16string text = korvel::engine::fromUtf8(bytes);
    korvel::engine::Engine engine(0);
    double best = 1e300;
    for (int i = 0; i < repeat; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto r = engine.eval(text);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!r.ok) {
            std::fprintf(stderr, "evaluation failed: %d\n", r.error.number);
            return 1;
        }
        // The shortest run is kept, as the one least disturbed by other work on the machine.
        best = took.count() < best ? took.count() : best;
    }
    // 1000000 bytes in a best time of 0.5 seconds print 2000000.
    std::printf("%.0f\n", static_cast<double>(bytes.size()) / best);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* file = nullptr;
    int repeat = 3;
    for (int i = 1; i < argc; ++i) {
        // Acts as soon as it is met, so arguments after it are not looked at.
        if (std::strncmp(argv[i], "--emit=", 7) == 0) {
            const std::string s = makeExpression(std::stoul(argv[i] + 7));
            std::fwrite(s.data(), 1, s.size(), stdout);
            std::fputc('\n', stdout);
            return 0;
        }
        if (std::strncmp(argv[i], "--eval-file=", 12) == 0)
            file = argv[i] + 12;
        else if (std::strncmp(argv[i], "--repeat=", 9) == 0)
            repeat = std::stoi(argv[i] + 9);
    }
    if (file)
        return evalFile(file, repeat < 1 ? 1 : repeat);
    // Reached only without --eval-file; the arguments are passed on unchanged, so Google
    // Benchmark's own options work.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
