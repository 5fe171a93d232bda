// Shared helpers: evaluate a UTF-8 expression and describe the outcome as one
// text ("value|Type" or "error N"), so table rows compare in a single assertion.
#pragma once

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvel::engine::testing {

inline std::string outcome(Engine& e, const std::string& expression) {
    const EvalResult r = e.eval(fromUtf8(expression));
    if (!r.ok)
        return "error " + std::to_string(r.error.number);
    return toUtf8(toDisplayString(r.value)) + "|" + toUtf8(typeName(r.value));
}

inline std::string outcome(const std::string& expression) {
    Engine e(0);
    return outcome(e, expression);
}

struct Row {
    const char* expression;
    const char* expected; // "value|Type" or "error N"
};

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << r.expression << " -> " << r.expected;
}

// Checks every row and names the failing expression.
inline void expectRows(std::initializer_list<Row> rows) {
    for (const Row& r : rows)
        EXPECT_EQ(outcome(r.expression), r.expected) << "expression: " << r.expression;
}

} // namespace korvel::engine::testing
