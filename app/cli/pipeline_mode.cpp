#include "cli/pipeline_mode.h"

#include "cli/input_lines.h"

#include "calc/constants_cache.h"
#include "calc/evaluation.h"
#include "text/program_folder.h"
#include "text/regional.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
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

// Standard output as UTF-8 in one buffer: the answers are short and ASCII almost
// always, and a text stream's work per call cost more than the answer itself.
class Output {
public:
    ~Output() { flush(); }
    void put(QStringView text) {
        // A piece never ends between the two halves of a surrogate pair.
        constexpr qsizetype Piece = 1 << 16;
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = std::min(text.size(), at + Piece);
            if (end < text.size() && text.at(end - 1).isHighSurrogate())
                --end;
            putPiece(text.sliced(at, end - at));
            at = end;
        }
    }
    void put(char c) {
        bytes_.push_back(c);
        if (bytes_.size() >= Flush)
            flush();
    }
    void flush() {
        if (bytes_.empty())
            return;
        if (std::fwrite(bytes_.data(), 1, bytes_.size(), stdout) != bytes_.size())
            failed_ = true;
        bytes_.clear();
        if (std::fflush(stdout) != 0)
            failed_ = true;
    }
    bool failed() const { return failed_ || std::ferror(stdout); }

private:
    static constexpr std::size_t Flush = 1 << 16;
    void putPiece(QStringView text) {
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            const std::size_t at = bytes_.size();
            bytes_.resize(at + static_cast<std::size_t>(text.size()));
            for (qsizetype i = 0; i < text.size(); ++i)
                bytes_[at + static_cast<std::size_t>(i)] = static_cast<char>(text.at(i).unicode());
        } else {
            const QByteArray utf8 = text.toUtf8();
            bytes_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
        if (bytes_.size() >= Flush)
            flush();
    }

    std::string bytes_;
    bool failed_ = false;
};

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

    Output out;
    QTextStream err(stderr);
    bool failed = false;
    const bool interactive = isatty(STDIN_FILENO) || isatty(STDOUT_FILENO);
    auto run = [&](const QString& expression, bool newInput) {
        // The line is written as its expression, "=" and the answer, so a long
        // line is never copied whole for the output.
        const EvaluationOutcome o =
            evaluateText(call, constants, newInput, regional, expression, degrees);
        if (o.ok) {
            out.put(o.expression);
            out.put('=');
            out.put(o.answer);
            out.put('\n');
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
        std::uintptr_t follows = 0; // where a line of the same read would start
        while (input.next(line)) {
            const auto at = reinterpret_cast<std::uintptr_t>(line.data());
            const bool newInput = follows == 0 || (at != follows && at != follows + 1);
            follows = at + line.size() + 1;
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
    if (out.failed()) {
        err << "Error: writing the output failed\n";
        err.flush();
        failed = true;
    }
    return failed ? 1 : 0;
}

} // namespace korvel::cli
