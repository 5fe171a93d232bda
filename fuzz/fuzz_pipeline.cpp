// libFuzzer target for the whole "Вычислить" pipeline after the constants file is
// read: constants, tangent name, degrees, factorials, decimal points, the engine,
// the answer's formatting and the large-number form. Any input must end in an
// answer or a clean failure, never a crash, a sanitizer report, an escaping
// exception, an infinity or NaN shown as an answer, or a constants substitution
// that differs from the constant-by-constant replacement.
//
// Input: byte 0 selects degrees and the decimal separator, byte 1 the number of
// constants (0 to 7); each constant is a length byte, up to five name bytes and
// a byte choosing its value; the rest is the expression (UTF-8).
#include "calc/evaluation.h"
#include "calc/rewriting.h"
#include "text/number_text.h"
#include "text/space_trim.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using korvel::Constant;
using korvel::Regional;

const double Values[] = {0,
                         1,
                         -1,
                         2.5,
                         -1.23456789012346E-300,
                         1e15,
                         1e300,
                         -1e300,
                         std::numeric_limits<double>::max(),
                         1e-5,
                         0.1,
                         3.1415926,
                         12345678901234567.0,
                         -0.0,
                         std::numeric_limits<double>::denorm_min(),
                         7};

QString literalConstants(QString text, const std::vector<Constant>& constants,
                         const Regional& regional, bool& gaveUp) {
    for (const Constant& c : constants) {
        const QString name = korvel::trimSpaces(c.name);
        if (name.isEmpty())
            continue;
        text.replace(name, korvel::NumberText(c.value, regional), Qt::CaseInsensitive);
        if (text.size() > 200000) {
            gaveUp = true;
            return {};
        }
    }
    return text;
}

bool showsNonFinite(const QString& answer) {
    return answer.contains(QLatin1String("Inf")) || answer.contains(QLatin1String("NaN")) ||
           answer.contains(QLatin1String("inf")) || answer.contains(QLatin1String("nan"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const bool degrees = data[0] & 1;
    const Regional regional = (data[0] & 2) ? Regional::english() : Regional::russian();
    std::size_t at = 2;
    std::vector<Constant> constants;
    for (int k = 0; k < data[1] % 8 && at < size; ++k) {
        const std::size_t length = std::min<std::size_t>(data[at++] % 6, size - at);
        QString name = QString::fromLatin1(reinterpret_cast<const char*>(data + at),
                                           static_cast<qsizetype>(length));
        at += length;
        const double value = at < size ? Values[data[at++] % std::size(Values)] : 1;
        constants.push_back({name.leftJustified(5, QLatin1Char(' ')), value, {}});
    }
    const QString pane = QString::fromUtf8(reinterpret_cast<const char*>(data + at),
                                           static_cast<qsizetype>(size - at));

    // The substitution against the literal one-constant-at-a-time replacement.
    bool gaveUp = false;
    const QString expected = literalConstants(pane, constants, regional, gaveUp);
    if (!gaveUp && korvel::substituteConstants(pane, constants, regional) != expected)
        __builtin_trap();

    korvel::engine::Engine engine(0);
    bool textAnswer = false;
    const korvel::EvaluationOutcome o = korvel::evaluateWithConstants(
        [&](std::u16string_view e) {
            korvel::engine::EvalResult r = engine.eval(e);
            // A text the engine hands back is shown as it is unless it reads as a number.
            textAnswer =
                r.ok && r.value.type() == korvel::engine::VarType::String &&
                !korvel::readRegionalNumber(QString::fromStdU16String(r.value.text()), regional);
            return r;
        },
        constants, regional, pane, degrees);
    if (o.ok) {
        if (!textAnswer && showsNonFinite(o.answer))
            __builtin_trap();
        if (o.expression.contains(QLatin1Char('=')) || !pane.startsWith(o.expression))
            __builtin_trap();
    } else if (o.failureNumber == 0 || o.failureDescription.isEmpty() || !o.answer.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
