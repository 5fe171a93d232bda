// Evaluates one expression in a single left-to-right pass: operators wait on an
// explicit stack (never the native one) and are applied as soon as precedence
// allows, so time and memory grow linearly with the text.
#include "engine/engine.h"

#include "engine/errors.h"
#include "engine/functions.h"
#include "engine/lexer.h"
#include "engine/limits.h"
#include "engine/operators.h"
#include "engine/rnd.h"
#include "engine/value_access.h"

#include <cmath>
#include <new>
#include <optional>
#include <vector>

namespace korvel::engine {

using namespace detail;

namespace {

enum class PendingKind : std::uint8_t { Binary, Negate, Plus, Not, Group, Call };

constexpr std::uint8_t kBarrier = 255;

struct Pending {
    PendingKind kind;
    BinaryOp op;
    std::uint8_t precedence; // 1 binds tightest; brackets are barriers
    std::uint32_t call;      // index into the call frames
};

struct CallFrame {
    const FunctionInfo* function; // nullptr: not a known function
    std::u16string_view name;
    std::size_t valueBase;
};

constexpr std::uint8_t kNotPrecedence = 9;

// Binary operators by token: the operator and its precedence (0: not binary).
struct BinaryInfo {
    BinaryOp op = BinaryOp::Add;
    std::uint8_t precedence = 0;
};

struct BinaryTable {
    BinaryInfo entries[static_cast<std::size_t>(Tok::Nothing) + 1] = {};
    constexpr void set(Tok t, BinaryOp op, std::uint8_t precedence) {
        entries[static_cast<std::size_t>(t)] = {op, precedence};
    }
    constexpr BinaryTable() {
        set(Tok::Caret, BinaryOp::Pow, 2);
        set(Tok::Star, BinaryOp::Mul, 3);
        set(Tok::Slash, BinaryOp::Div, 3);
        set(Tok::Backslash, BinaryOp::IntDiv, 4);
        set(Tok::Mod, BinaryOp::Mod, 5);
        set(Tok::Plus, BinaryOp::Add, 6);
        set(Tok::Minus, BinaryOp::Sub, 6);
        set(Tok::Amp, BinaryOp::Concat, 7);
        set(Tok::Eq, BinaryOp::Eq, 8);
        set(Tok::Ne, BinaryOp::Ne, 8);
        set(Tok::Lt, BinaryOp::Lt, 8);
        set(Tok::Gt, BinaryOp::Gt, 8);
        set(Tok::Le, BinaryOp::Le, 8);
        set(Tok::Ge, BinaryOp::Ge, 8);
        set(Tok::Is, BinaryOp::Is, 8);
        // Not (9) sits between the comparisons and And.
        set(Tok::And, BinaryOp::And, 10);
        set(Tok::Or, BinaryOp::Or, 11);
        set(Tok::Xor, BinaryOp::Xor, 12);
        set(Tok::Eqv, BinaryOp::Eqv, 13);
        set(Tok::Imp, BinaryOp::Imp, 14);
    }
    constexpr const BinaryInfo& operator[](Tok t) const {
        return entries[static_cast<std::size_t>(t)];
    }
};
constexpr BinaryTable kBinary;

std::u16string unquote(std::u16string_view raw) {
    std::u16string s;
    s.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        s.push_back(raw[i]);
        if (raw[i] == u'"')
            ++i; // a doubled quote stands for one
    }
    return s;
}

bool isWholeNumber(VarType t) {
    return t == VarType::Integer || t == VarType::Long;
}

// The common case of + - * / on Integer, Long and Double operands, with the
// same result as the general operators; false means "use the general path".
inline bool fastArithmetic(BinaryOp op, Value& left, const Value& right) {
    const VarType a = left.type();
    const VarType b = right.type();
    const bool wa = isWholeNumber(a);
    const bool wb = isWholeNumber(b);
    if (!(wa || a == VarType::Double) || !(wb || b == VarType::Double))
        return false;
    const double x = ValueAccess::num(left);
    const double y = ValueAccess::num(right);
    if (wa && wb && op != BinaryOp::Div) {
        const auto i = static_cast<std::int64_t>(x);
        const auto j = static_cast<std::int64_t>(y);
        std::int64_t r = 0;
        switch (op) {
        case BinaryOp::Add:
            r = i + j;
            break;
        case BinaryOp::Sub:
            r = i - j;
            break;
        case BinaryOp::Mul:
            r = i * j;
            break;
        default:
            return false;
        }
        const bool isLong = a == VarType::Long || b == VarType::Long;
        VarType t = VarType::Double;
        if (!isLong && r >= -32768 && r <= 32767)
            t = VarType::Integer;
        else if (r >= INT32_MIN && r <= INT32_MAX)
            t = VarType::Long;
        ValueAccess::setNumber(left, t, static_cast<double>(r));
        return true;
    }
    double r = 0;
    switch (op) {
    case BinaryOp::Add:
        r = x + y;
        break;
    case BinaryOp::Sub:
        r = x - y;
        break;
    case BinaryOp::Mul:
        r = x * y;
        break;
    case BinaryOp::Div:
        if (y == 0)
            return false;
        r = x / y;
        break;
    default:
        return false;
    }
    if (!std::isfinite(r))
        return false; // the general path reports the overflow
    ValueAccess::setNumber(left, VarType::Double, r);
    return true;
}

} // namespace

struct Engine::State {
    explicit State(std::uint32_t seed) : rnd(seed) {}

    RndGenerator rnd;
    std::vector<Pending> ops;
    std::vector<Value> values;
    std::vector<CallFrame> calls;
    std::size_t openBarriers = 0;
    std::size_t stringBudget = 0;
    std::size_t copyBudget = 0;
    // The first run-time failure; afterwards the rest is only checked for syntax.
    std::optional<RuntimeFault> fault;

    Value run(std::u16string_view text);

    void record(RuntimeFault&& f) {
        if (!fault)
            fault = std::move(f);
    }

    void push(Pending p) {
        if (ops.size() >= kMaxPendingOperators)
            abortWith(err::OutOfStackSpace);
        ops.push_back(p);
    }

    void applyTop();
    void reduce(std::uint8_t upTo) {
        while (!ops.empty() && ops.back().precedence <= upTo) {
            const Pending& p = ops.back();
            if (p.kind == PendingKind::Binary && !fault &&
                fastArithmetic(p.op, values[values.size() - 2], values.back())) {
                values.pop_back();
                ops.pop_back();
                continue;
            }
            applyTop();
        }
    }
    void call(const FunctionInfo* function, std::u16string_view name, std::size_t base);
    void releaseMemory();
};

void Engine::State::applyTop() {
    const Pending p = ops.back();
    ops.pop_back();
    if (p.kind == PendingKind::Binary) {
        Value& left = values[values.size() - 2];
        Value& right = values.back();
        if (!fault) {
            try {
                applyBinary(p.op, left, right, copyBudget);
            } catch (RuntimeFault& f) {
                record(std::move(f));
            }
        }
        values.pop_back();
        return;
    }
    if (fault || p.kind == PendingKind::Plus)
        return; // unary plus converts nothing
    try {
        if (p.kind == PendingKind::Negate)
            negate(values.back());
        else
            logicalNot(values.back());
    } catch (RuntimeFault& f) {
        record(std::move(f));
    }
}

void Engine::State::call(const FunctionInfo* function, std::u16string_view name, std::size_t base) {
    Value result;
    if (!fault) {
        try {
            if (!function)
                failNamed(err::VariableUndefined, name);
            CallContext ctx{rnd, stringBudget};
            callFunction(*function, ctx, values.data() + base,
                         static_cast<int>(values.size() - base), result);
        } catch (RuntimeFault& f) {
            record(std::move(f));
        }
    }
    values.resize(base);
    values.push_back(std::move(result));
}

Value Engine::State::run(std::u16string_view text) {
    ops.clear();
    values.clear();
    calls.clear();
    openBarriers = 0;
    fault.reset();
    stringBudget = kStringBudget;
    copyBudget = kCopyBudget;

    Lexer lex(text);
    Token t = lex.next();
    while (t.kind == Tok::Newline)
        t = lex.next();
    if (t.kind == Tok::End)
        return Value();

    bool expectOperand = true;
    bool callJustOpened = false;
    for (;; t = lex.next()) {
        if (expectOperand) {
            const bool justOpened = callJustOpened;
            callJustOpened = false;
            switch (t.kind) {
            case Tok::Number: {
                Value& v = values.emplace_back();
                if (t.overflow)
                    record(RuntimeFault{err::Overflow, std::u16string(describe(err::Overflow))});
                else
                    ValueAccess::setNumber(v, t.numType, t.num);
                expectOperand = false;
                continue;
            }
            case Tok::String:
                values.push_back(Value::string(unquote(t.text())));
                expectOperand = false;
                continue;
            case Tok::True:
            case Tok::False:
                values.push_back(Value::boolean(t.kind == Tok::True));
                expectOperand = false;
                continue;
            case Tok::Empty:
                values.emplace_back();
                expectOperand = false;
                continue;
            case Tok::Null:
                values.push_back(Value::null());
                expectOperand = false;
                continue;
            case Tok::Nothing:
                // There are no objects, so the one object literal cannot be used.
                try {
                    failNamed(err::ObjectRequired, t.text());
                } catch (RuntimeFault& f) {
                    record(std::move(f));
                }
                values.emplace_back();
                expectOperand = false;
                continue;
            case Tok::Name: {
                const FunctionInfo* fn = findFunction(t.text());
                if (lex.peek().kind == Tok::LParen) {
                    lex.next();
                    push({PendingKind::Call, BinaryOp::Add, kBarrier,
                          static_cast<std::uint32_t>(calls.size())});
                    calls.push_back({fn, t.text(), values.size()});
                    ++openBarriers;
                    callJustOpened = true;
                    continue;
                }
                if (fn) {
                    call(fn, t.text(), values.size());
                } else {
                    try {
                        failNamed(err::VariableUndefined, t.text());
                    } catch (RuntimeFault& f) {
                        record(std::move(f));
                    }
                    values.emplace_back();
                }
                expectOperand = false;
                continue;
            }
            case Tok::LParen:
                push({PendingKind::Group, BinaryOp::Add, kBarrier, 0});
                ++openBarriers;
                continue;
            case Tok::Minus:
                push({PendingKind::Negate, BinaryOp::Sub, 1, 0});
                continue;
            case Tok::Plus:
                push({PendingKind::Plus, BinaryOp::Add, 1, 0});
                continue;
            case Tok::Not:
                push({PendingKind::Not, BinaryOp::And, kNotPrecedence, 0});
                continue;
            case Tok::RParen:
                if (justOpened) {
                    const CallFrame frame = calls[ops.back().call];
                    ops.pop_back();
                    calls.pop_back();
                    --openBarriers;
                    call(frame.function, frame.name, frame.valueBase);
                    expectOperand = false;
                    continue;
                }
                abortWith(err::SyntaxError);
            default:
                abortWith(err::SyntaxError);
            }
        }

        // An operand is complete: an operator, a closing bracket or the end follows.
        if (const BinaryInfo& bin = kBinary[t.kind]; bin.precedence != 0) {
            reduce(bin.precedence);
            push({PendingKind::Binary, bin.op, bin.precedence, 0});
            expectOperand = true;
            continue;
        }
        switch (t.kind) {
        case Tok::RParen: {
            reduce(kBarrier - 1);
            if (ops.empty())
                abortWith(err::ExpectedEndOfStatement);
            const Pending open = ops.back();
            ops.pop_back();
            --openBarriers;
            if (open.kind == PendingKind::Call) {
                const CallFrame frame = calls[open.call];
                calls.pop_back();
                call(frame.function, frame.name, frame.valueBase);
            }
            continue;
        }
        case Tok::Comma:
            reduce(kBarrier - 1);
            if (ops.empty())
                abortWith(err::ExpectedEndOfStatement);
            if (ops.back().kind != PendingKind::Call)
                abortWith(err::ExpectedRightParen);
            expectOperand = true;
            continue;
        case Tok::Newline:
        case Tok::End:
            if (openBarriers > 0)
                abortWith(err::ExpectedRightParen);
            while (t.kind == Tok::Newline)
                t = lex.next();
            if (t.kind != Tok::End)
                abortWith(err::ExpectedEndOfStatement);
            break;
        default:
            abortWith(openBarriers > 0 ? err::ExpectedRightParen : err::ExpectedEndOfStatement);
        }
        break;
    }
    reduce(kBarrier - 1);
    if (fault)
        throw std::move(*fault);
    return std::move(values.back());
}

void Engine::State::releaseMemory() {
    // Deep or long inputs may have grown the stacks; do not keep that memory.
    constexpr std::size_t kKeep = 4096;
    if (ops.capacity() > kKeep)
        std::vector<Pending>().swap(ops);
    if (values.capacity() > kKeep)
        std::vector<Value>().swap(values);
    if (calls.capacity() > kKeep)
        std::vector<CallFrame>().swap(calls);
    ops.clear();
    values.clear();
    calls.clear();
}

Engine::Engine(std::uint32_t rndSeed) : state_(std::make_unique<State>(rndSeed)) {}

Engine::~Engine() = default;

EvalResult Engine::eval(std::u16string_view expression) {
    EvalResult result;
    try {
        result.value = state_->run(expression);
        result.ok = true;
    } catch (RuntimeFault& f) {
        result.error = {f.number, std::move(f.description)};
    } catch (AbortFault& f) {
        result.error = {f.number, std::u16string(describe(f.number))};
    } catch (const std::bad_alloc&) {
        result.error = {err::OutOfMemory, std::u16string(describe(err::OutOfMemory))};
    }
    state_->releaseMemory();
    return result;
}

} // namespace korvel::engine
