// korvel-eval --raw: the engine's own value and subtype for each expression.
#include "cli/raw_mode.h"

#include "cli/input_lines.h"

#include "engine/engine.h"

#include <QRandomGenerator>
#include <QString>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace korvel::cli {

namespace {

// Returns false when the expression failed.
bool print(const engine::EvalResult& r) {
    std::string line;
    if (r.ok) {
        line = engine::toUtf8(engine::toDisplayString(r.value));
        line += '\t';
        line += engine::toUtf8(engine::typeName(r.value));
    } else {
        line =
            "error\t" + std::to_string(r.error.number) + '\t' + engine::toUtf8(r.error.description);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    return r.ok;
}

} // namespace

int runRaw(const QStringList& expressions) {
    // A fresh Rnd sequence at every start; zero would mean the fixed initial one.
    std::uint32_t seed = QRandomGenerator::system()->generate();
    engine::Engine e(seed == 0 ? 1 : seed);
    bool allOk = true;
    if (!expressions.isEmpty()) {
        for (const QString& x : expressions) {
            const std::u16string_view text(reinterpret_cast<const char16_t*>(x.utf16()),
                                           static_cast<std::size_t>(x.size()));
            allOk = print(e.eval(text)) && allOk;
        }
    } else {
        InputLines input(STDIN_FILENO);
        std::string_view line;
        // Output is buffered; someone typing at a terminal sees each answer at once.
        const bool interactive = isatty(STDIN_FILENO);
        while (input.next(line)) {
            // ASCII is evaluated where it was read; other text is decoded, and
            // the bytes given back before the evaluation.
            engine::EvalResult r;
            if (isAscii(line)) {
                r = e.evalLatin1(line);
                input.discardHandedOut();
            } else {
                const std::u16string expression = engine::fromUtf8(line);
                input.discardHandedOut();
                r = e.eval(expression);
            }
            allOk = print(r) && allOk;
            if (interactive)
                std::fflush(stdout);
        }
        if (input.failed()) {
            std::fputs("Error: reading the input failed\n", stderr);
            allOk = false;
        }
    }
    // Output lost to a full disk or a closed pipe is a failure too, not a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("Error: writing the output failed\n", stderr);
        allOk = false;
    }
    return allOk ? 0 : 1;
}

} // namespace korvel::cli
