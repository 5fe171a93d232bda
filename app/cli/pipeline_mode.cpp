#include "cli/pipeline_mode.h"

#include "cli/input_lines.h"

#include "calc/constants_cache.h"
#include "calc/evaluation.h"
#include "text/program_folder.h"
#include "text/regional.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string_view>
#include <unistd.h>

namespace korvel::cli {

namespace {

// The line as UTF-16, decoded a megabyte at a time with the decoded input given
// back as it goes, so a huge line is never held as both bytes and text.
QString decodeLine(InputLines& input, std::string_view line) {
    constexpr std::size_t Piece = 1 << 20;
    if (line.size() <= Piece)
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    QString text;
    text.reserve(static_cast<qsizetype>(line.size()));
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = std::min(line.size(), at + Piece);
        // Never cut a UTF-8 sequence: back up over at most three continuation bytes.
        for (int k = 0; k < 3 && end < line.size() && end > at + 1 &&
                        (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80;
             ++k)
            --end;
        text += QString::fromUtf8(line.data() + at, static_cast<qsizetype>(end - at));
        at = end;
        input.discardBefore(line.data() + at);
    }
    return text;
}

} // namespace

int runPipeline(const QStringList& expressions, bool degrees) {
    // The same per-user fallback folder as the windowed program.
    QCoreApplication::setApplicationName(QStringLiteral("Korvel"));
    const QString folder = resolveProgramFolder(QCoreApplication::applicationDirPath());
    // One engine for the run, seeded afresh so Rnd differs from start to start.
    std::random_device seed;
    engine::Engine engine(seed());
    const EngineCall call = [&engine](std::u16string_view e) { return engine.eval(e); };
    const Regional regional = Regional::fromSystem();
    // constants.calc is read again only when it has changed since the last line.
    ConstantsCache constants(folder);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool failed = false;
    const bool interactive = isatty(STDIN_FILENO) || isatty(STDOUT_FILENO);
    auto run = [&](const QString& expression, bool newInput) {
        // The pane is written as its cut text, "=" and the answer, in pieces, so a
        // long line is never copied whole for the output.
        const EvaluationOutcome o =
            evaluatePane(call, constants, newInput, regional, expression, degrees, false);
        if (o.ok) {
            constexpr qsizetype Piece = 1 << 16;
            for (qsizetype at = 0; at < o.paneText.size(); at += Piece)
                out << QStringView(o.paneText).mid(at, Piece);
            out << '=' << o.lastAnswer << '\n';
        } else {
            failed = true;
            out.flush();
            if (o.failureNumber == -1)
                err << "Error: Unknown number (Non standard)\n";
            else
                err << "Error: " << o.failureNumber << '\n';
            err << o.failureDescription << '\n';
            err.flush();
        }
        // Output is buffered; someone typing at a terminal sees each answer at once.
        if (interactive)
            out.flush();
    };
    if (!expressions.isEmpty()) {
        for (const QString& e : expressions)
            run(e, true);
    } else {
        InputLines input(STDIN_FILENO);
        std::string_view line;
        // Lines of one read of the input lie one after the other in memory: a line
        // that does not follow the one before came with a later read, after
        // whatever the writer did before writing it, such as editing the
        // constants. Only then is the constants file looked at again; a stat per
        // line would cost more than the evaluation.
        const char* follows = nullptr; // where a line of the same read would start
        while (input.next(line)) {
            const bool newInput =
                !follows || (line.data() != follows && line.data() != follows + 1);
            follows = line.data() + line.size() + 1;
            const QString expression = decodeLine(input, line);
            input.discardHandedOut();
            run(expression, newInput);
        }
        if (input.failed()) {
            out.flush();
            err << "Error: reading the input failed\n";
            err.flush();
            failed = true;
        }
    }
    // Output lost to a full disk or a closed pipe is a failure too, not a success.
    out.flush();
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "Error: writing the output failed\n";
        err.flush();
        failed = true;
    }
    return failed ? 1 : 0;
}

} // namespace korvel::cli
