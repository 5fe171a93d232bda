#include "calc/evaluation.h"

#include "calc/constants_cache.h"
#include "calc/constants_file.h"
#include "calc/rewriting.h"
#include "services/failure.h"

#include <new>

namespace korvel {

Evaluator::Evaluator(engine::Engine& engine, QString folder, Regional regional)
    : engine_(engine), folder_(std::move(folder)), regional_(std::move(regional)) {}

EvaluationOutcome Evaluator::evaluate(const QString& text, bool degrees) {
    return evaluateText([this](std::u16string_view e) { return engine_.eval(e); }, folder_,
                        regional_, text, degrees);
}

namespace {

// Called in a catch block: the exception in flight, a Failure or running out
// of memory, as the failure in `out`; any other goes on up.
void takeFailure(EvaluationOutcome& out) {
    try {
        throw;
    } catch (const Failure& f) {
        out.failureNumber = f.number;
        out.failureDescription = f.description;
    } catch (const std::bad_alloc&) {
        out.failureNumber = failureNumber(FailureKind::OutOfMemory);
        out.failureDescription = failureText(FailureKind::OutOfMemory);
    }
    out.ok = false;
}

// The evaluation after `read` has given the constants; a read that fails ends it
// with the text cut at the first "=".
template <class Read>
EvaluationOutcome evaluateAfterReading(const EngineCall& eval, Read read, const Regional& regional,
                                       const QString& text, bool degrees) {
    EvaluationOutcome failed;
    try {
        return evaluateWithConstants(eval, read(), regional, text, degrees);
    } catch (...) {
        takeFailure(failed);
    }
    failed.expression = cutAtEquals(text);
    return failed;
}

} // namespace

EvaluationOutcome evaluateText(const EngineCall& eval, const QString& folder,
                               const Regional& regional, const QString& text, bool degrees) {
    return evaluateAfterReading(
        eval, [&] { return ConstantsFile(folder).readAll(); }, regional, text, degrees);
}

EvaluationOutcome evaluateText(const EngineCall& eval, ConstantsCache& cache, bool lookAtFile,
                               const Regional& regional, const QString& text, bool degrees) {
    return evaluateAfterReading(
        eval, [&]() -> const std::vector<Constant>& { return cache.constants(lookAtFile); },
        regional, text, degrees);
}

EvaluationOutcome evaluateWithConstants(const EngineCall& eval,
                                        const std::vector<Constant>& constants,
                                        const Regional& regional, const QString& text,
                                        bool degrees) {
    EvaluationOutcome out;
    out.expression = cutAtEquals(text);
    out.constantCount = static_cast<int>(constants.size());
    try {
        // Each step hands its input back when it changes nothing, so a plain long
        // expression reaches the engine without a single copy.
        QString expression = replaceNames(out.expression, constants, regional);
        if (degrees)
            expression = convertDegrees(expression);
        expression = expandFactorialsAndPoints(expression);

        const engine::EvalResult result =
            eval(std::u16string_view(reinterpret_cast<const char16_t*>(expression.constData()),
                                     static_cast<std::size_t>(expression.size())));
        if (!result.ok)
            throw Failure(result.error.number, QString::fromStdU16String(result.error.description));

        out.answer = largeNumberForm(formatAnswer(result.value, regional), regional);
        out.ok = true;
    } catch (...) {
        takeFailure(out);
    }
    return out;
}

} // namespace korvel
