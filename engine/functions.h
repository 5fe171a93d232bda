// The built-in functions an expression can call.
#pragma once

#include "engine/engine.h"
#include "engine/rnd.h"

#include <cstddef>
#include <string_view>

namespace korvel::engine::detail {

struct CallContext {
    RndGenerator& rnd;
    std::size_t& stringBudget; // text the string builders may still produce
};

using FunctionImpl = void (*)(CallContext&, Value* args, int argc, Value& result);

struct FunctionInfo {
    std::u16string_view name;
    int minArgs;
    int maxArgs;
    FunctionImpl impl;
};

// The function of that name in any letter case, or nullptr.
const FunctionInfo* findFunction(std::u16string_view name);

// Checks the argument count (450) and runs the function; throws RuntimeFault.
void callFunction(const FunctionInfo& f, CallContext& ctx, Value* args, int argc, Value& result);

} // namespace korvel::engine::detail
