// "Вычислить": cut the old answer, rewrite the expression, evaluate, format.
// The result comes back in parts; the caller writes the pane (or a line) as
// `expression`, "=" and `answer`, so a long expression is never copied for that.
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
    QString expression; // the text before the first "=", which the pane keeps, failed or not
    QString answer;     // empty on failure (the caller keeps its previous one)
    int failureNumber = 0;
    QString failureDescription;
    int constantCount = 0; // count read from constants.calc
};

// The engine's Eval as the pipeline calls it (a seam for tests).
using EngineCall = std::function<engine::EvalResult(std::u16string_view)>;

// Evaluates `text` with `eval` as the engine and the constants read from
// constants.calc in `folder`.
EvaluationOutcome evaluateText(const EngineCall& eval, const QString& folder,
                               const Regional& regional, const QString& text, bool degrees);

class ConstantsCache;

// The same with the constants from `cache`, which reads the file again only when
// it has changed (looking at it only when `lookAtFile`, see ConstantsCache).
EvaluationOutcome evaluateText(const EngineCall& eval, ConstantsCache& cache, bool lookAtFile,
                               const Regional& regional, const QString& text, bool degrees);

// The same with the constants already read (the constants file is not touched).
EvaluationOutcome evaluateWithConstants(const EngineCall& eval,
                                        const std::vector<Constant>& constants,
                                        const Regional& regional, const QString& text,
                                        bool degrees);

// evaluateText with one engine and the program folder's constants.
class Evaluator {
public:
    Evaluator(engine::Engine& engine, QString folder, Regional regional);
    EvaluationOutcome evaluate(const QString& text, bool degrees);

private:
    engine::Engine& engine_;
    QString folder_;
    Regional regional_;
};

} // namespace korvel
