// The language's operators on variants.
#pragma once

#include "engine/engine.h"

#include <cstddef>
#include <cstdint>

namespace korvel::engine::detail {

enum class BinaryOp : std::uint8_t {
    Pow,
    Mul,
    Div,
    IntDiv,
    Mod,
    Add,
    Sub,
    Concat,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

// `left` receives the result; `right` may be left moved-from. `copyBudget` is
// the text that concatenations may still write in this evaluation.
// Failures throw RuntimeFault.
void applyBinary(BinaryOp op, Value& left, Value& right, std::size_t& copyBudget);
void negate(Value& v);
void logicalNot(Value& v);

} // namespace korvel::engine::detail
