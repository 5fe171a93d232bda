// "Вычислить": cut the old answer, rewrite the expression, evaluate, format, append.
#pragma once

#include "calc/constants_file.h"
#include "engine/engine.h"
#include "text/regional.h"

#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace korvel {

struct EvaluationOutcome {
    bool ok = false;
    QString paneText;   // the new main pane; on failure the pane as cut at the first "="
    QString lastAnswer; // empty on failure (the caller keeps its previous one)
    int failureNumber = 0;
    QString failureDescription;
    int constantCount = 0; // count read from constants.calc
};

// The engine's Eval as the pipeline calls it (a seam for tests).
using EngineCall = std::function<engine::EvalResult(std::u16string_view)>;

// Steps from the cut at "=" to the appended answer, with `eval` as the engine.
// With `appendAnswer` false, paneText stays the cut text even on success: the
// caller writes it, "=" and lastAnswer itself and no long text is copied for that.
EvaluationOutcome evaluatePane(const EngineCall& eval, const QString& folder,
                               const Regional& regional, const QString& paneText, bool degrees,
                               bool appendAnswer = true);

class ConstantsCache;

// The same with the constants from `cache`, which reads the file again only when
// it has changed (looking at it only when `lookAtFile`, see ConstantsCache).
EvaluationOutcome evaluatePane(const EngineCall& eval, ConstantsCache& cache, bool lookAtFile,
                               const Regional& regional, const QString& paneText, bool degrees,
                               bool appendAnswer = true);

// The same with the constants already read (the constants file is not touched).
EvaluationOutcome evaluateWithConstants(const EngineCall& eval,
                                        const std::vector<Constant>& constants,
                                        const Regional& regional, const QString& paneText,
                                        bool degrees, bool appendAnswer = true);

class Evaluator {
public:
    Evaluator(engine::Engine& engine, QString folder, Regional regional);
    EvaluationOutcome evaluate(const QString& paneText, bool degrees);
    // As evaluate, with paneText left as the cut text (see evaluatePane).
    EvaluationOutcome evaluateAnswer(const QString& paneText, bool degrees);

private:
    engine::Engine& engine_;
    QString folder_;
    Regional regional_;
};

} // namespace korvel
