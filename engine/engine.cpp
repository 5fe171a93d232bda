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

std::uint8_t precedenceOf(BinaryOp op) {
    switch (op) {
    case BinaryOp::Pow:
        return 2;
    case BinaryOp::Mul:
    case BinaryOp::Div:
        return 3;
    case BinaryOp::IntDiv:
        return 4;
    case BinaryOp::Mod:
        return 5;
    case BinaryOp::Add:
    case BinaryOp::Sub:
        return 6;
    case BinaryOp::Concat:
        return 7;
    case BinaryOp::Eq:
    case BinaryOp::Ne:
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge:
    case BinaryOp::Is:
        return 8;
    case BinaryOp::And:
        return 10;
    case BinaryOp::Or:
        return 11;
    case BinaryOp::Xor:
        return 12;
    case BinaryOp::Eqv:
        return 13;
    case BinaryOp::Imp:
        return 14;
    }
    return 14;
}

constexpr std::uint8_t kNotPrecedence = 9;

std::optional<BinaryOp> binaryOf(Tok t) {
    switch (t) {
    case Tok::Caret:
        return BinaryOp::Pow;
    case Tok::Star:
        return BinaryOp::Mul;
    case Tok::Slash:
        return BinaryOp::Div;
    case Tok::Backslash:
        return BinaryOp::IntDiv;
    case Tok::Mod:
        return BinaryOp::Mod;
    case Tok::Plus:
        return BinaryOp::Add;
    case Tok::Minus:
        return BinaryOp::Sub;
    case Tok::Amp:
        return BinaryOp::Concat;
    case Tok::Eq:
        return BinaryOp::Eq;
    case Tok::Ne:
        return BinaryOp::Ne;
    case Tok::Lt:
        return BinaryOp::Lt;
    case Tok::Gt:
        return BinaryOp::Gt;
    case Tok::Le:
        return BinaryOp::Le;
    case Tok::Ge:
        return BinaryOp::Ge;
    case Tok::Is:
        return BinaryOp::Is;
    case Tok::And:
        return BinaryOp::And;
    case Tok::Or:
        return BinaryOp::Or;
    case Tok::Xor:
        return BinaryOp::Xor;
    case Tok::Eqv:
        return BinaryOp::Eqv;
    case Tok::Imp:
        return BinaryOp::Imp;
    default:
        return std::nullopt;
    }
}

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

} // namespace

struct Engine::State {
    explicit State(std::uint32_t seed) : rnd(seed) {}

    RndGenerator rnd;
    std::vector<Pending> ops;
    std::vector<Value> values;
    std::vector<CallFrame> calls;
    std::size_t openBarriers = 0;
    std::size_t stringBudget = 0;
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
        while (!ops.empty() && ops.back().precedence <= upTo)
            applyTop();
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
                applyBinary(p.op, left, right);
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

void Engine::State::call(const FunctionInfo* function, std::u16string_view name,
                         std::size_t base) {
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
        if (const auto op = binaryOf(t.kind)) {
            const std::uint8_t prec = precedenceOf(*op);
            reduce(prec);
            push({PendingKind::Binary, *op, prec, 0});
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
