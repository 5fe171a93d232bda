#include "calc/evaluation.h"

#include "calc/constants_cache.h"
#include "calc/constants_file.h"
#include "calc/rewriting.h"
#include "services/failure.h"

#include <new>

namespace korvel {

Evaluator::Evaluator(engine::Engine& engine, QString folder, Regional regional)
    : engine_(engine), folder_(std::move(folder)), regional_(std::move(regional)) {}

EvaluationOutcome Evaluator::evaluate(const QString& paneText, bool degrees) {
    return evaluatePane([this](std::u16string_view e) { return engine_.eval(e); }, folder_,
                        regional_, paneText, degrees);
}

EvaluationOutcome Evaluator::evaluateAnswer(const QString& paneText, bool degrees) {
    return evaluatePane([this](std::u16string_view e) { return engine_.eval(e); }, folder_,
                        regional_, paneText, degrees, false);
}

namespace {

// The pipeline after `read` has given the constants; a read that fails ends it
// with the pane cut at the first "=".
template <class Read>
EvaluationOutcome evaluateAfterReading(const EngineCall& eval, Read read, const Regional& regional,
                                       const QString& paneText, bool degrees, bool appendAnswer) {
    EvaluationOutcome failed;
    try {
        return evaluateWithConstants(eval, read(), regional, paneText, degrees, appendAnswer);
    } catch (const Failure& f) {
        failed.failureNumber = f.number;
        failed.failureDescription = f.description;
    } catch (const std::bad_alloc&) {
        failed.failureNumber = failureNumber(FailureKind::OutOfMemory);
        failed.failureDescription = failureText(FailureKind::OutOfMemory);
    }
    failed.paneText = cutAtEquals(paneText);
    return failed;
}

} // namespace

EvaluationOutcome evaluatePane(const EngineCall& eval, const QString& folder,
                               const Regional& regional, const QString& paneText, bool degrees,
                               bool appendAnswer) {
    return evaluateAfterReading(
        eval, [&] { return ConstantsFile(folder).readAll(); }, regional, paneText, degrees,
        appendAnswer);
}

EvaluationOutcome evaluatePane(const EngineCall& eval, ConstantsCache& cache, bool lookAtFile,
                               const Regional& regional, const QString& paneText, bool degrees,
                               bool appendAnswer) {
    return evaluateAfterReading(
        eval, [&]() -> const std::vector<Constant>& { return cache.constants(lookAtFile); },
        regional, paneText, degrees, appendAnswer);
}

EvaluationOutcome evaluateWithConstants(const EngineCall& eval,
                                        const std::vector<Constant>& constants,
                                        const Regional& regional, const QString& paneText,
                                        bool degrees, bool appendAnswer) {
    EvaluationOutcome out;
    const QString cut = cutAtEquals(paneText);
    out.paneText = cut;
    out.constantCount = static_cast<int>(constants.size());
    try {
        // Each step hands its input back when it changes nothing, so a plain long
        // expression reaches the engine without a single copy.
        QString expression = replaceNames(cut, constants, regional);
        if (degrees)
            expression = convertDegrees(expression);
        expression = expandFactorialsAndPoints(expression);

        const engine::EvalResult result =
            eval(std::u16string_view(reinterpret_cast<const char16_t*>(expression.constData()),
                                     static_cast<std::size_t>(expression.size())));
        if (!result.ok)
            throw Failure(result.error.number, QString::fromStdU16String(result.error.description));

        QString answer = formatAnswer(result.value, regional);
        answer = largeNumberForm(answer, regional);
        out.ok = true;
        out.lastAnswer = answer;
        if (appendAnswer)
            out.paneText = cut + QLatin1Char('=') + answer;
    } catch (const Failure& f) {
        out.ok = false;
        out.failureNumber = f.number;
        out.failureDescription = f.description;
    } catch (const std::bad_alloc&) {
        out.ok = false;
        out.failureNumber = failureNumber(FailureKind::OutOfMemory);
        out.failureDescription = failureText(FailureKind::OutOfMemory);
    }
    return out;
}

} // namespace korvel
