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
    std::size_t nameAt;           // the name's place in the text
    std::size_t nameLength;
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

template <class Unit> std::u16string unquote(const Unit* raw, const Unit* end) {
    std::u16string s;
    s.reserve(static_cast<std::size_t>(end - raw));
    for (; raw < end; ++raw) {
        s.push_back(*raw);
        if (*raw == u'"')
            ++raw; // a doubled quote stands for one
    }
    return s;
}

// A name of the text as the function table and the messages take it: UTF-16
// text is used in place, Latin-1 text widened into `scratch`.
inline std::u16string_view wide(const char16_t* begin, std::size_t length, std::u16string&) {
    return {begin, length};
}
inline std::u16string_view wide(const unsigned char* begin, std::size_t length,
                                std::u16string& scratch) {
    scratch.assign(begin, begin + length);
    return scratch;
}

// Which subtypes the fast path takes, by VarType number: 1 whole (Integer,
// Long), 2 Double.
struct FastTypes {
    std::uint8_t kinds[32] = {};
    constexpr FastTypes() {
        kinds[static_cast<int>(VarType::Integer)] = 1;
        kinds[static_cast<int>(VarType::Long)] = 1;
        kinds[static_cast<int>(VarType::Double)] = 2;
    }
};
constexpr FastTypes kFastTypes;

// + - * / by BinaryOp number as an index into the four results; -1: not one of them.
struct ArithmeticOps {
    std::int8_t index[32] = {};
    constexpr ArithmeticOps() {
        for (std::int8_t& i : index)
            i = -1;
        index[static_cast<int>(BinaryOp::Add)] = 0;
        index[static_cast<int>(BinaryOp::Sub)] = 1;
        index[static_cast<int>(BinaryOp::Mul)] = 2;
        index[static_cast<int>(BinaryOp::Div)] = 3;
    }
};
constexpr ArithmeticOps kArithmetic;

// The common case of + - * / on Integer, Long and Double operands, with the
// same result as the general operators; false means "use the general path".
// The operator and the subtypes are data, not branches: in long arithmetic
// they change at random from one step to the next.
[[gnu::always_inline]] inline bool fastArithmetic(BinaryOp op, Value& left, const Value& right) {
    const int k = kArithmetic.index[static_cast<unsigned>(op) & 31];
    const unsigned a = static_cast<unsigned>(left.type());
    const unsigned b = static_cast<unsigned>(right.type());
    const unsigned ka = kFastTypes.kinds[a & 31];
    const unsigned kb = kFastTypes.kinds[b & 31];
    if (k < 0 || a > 31 || b > 31 || ka == 0 || kb == 0)
        return false;
    const double x = ValueAccess::num(left);
    const double y = ValueAccess::num(right);
    // Whole operands are at most 2^31 in size, so their sum, difference and
    // product are exact in 64 bits, and rounding that to a double gives the
    // same as the double operation rounds the exact result to.
    const double results[4] = {x + y, x - y, x * y, x / y};
    double r = results[k];
    const bool division = k == 3;
    if (!std::isfinite(r) || (division && y == 0))
        return false; // the general path reports the overflow or the division by zero
    VarType t = VarType::Double;
    if ((ka & kb & 1) && !division) {
        const bool isLong =
            a == static_cast<unsigned>(VarType::Long) || b == static_cast<unsigned>(VarType::Long);
        const bool fitsInteger = r >= -32768 && r <= 32767;
        const bool fitsLong = r >= INT32_MIN && r <= INT32_MAX;
        t = fitsLong ? VarType::Long : VarType::Double;
        if (fitsInteger && !isLong)
            t = VarType::Integer;
        r += 0.0; // a whole zero is +0, as the 64-bit result converts: 0 * -5 is not -0
    }
    ValueAccess::setNumber(left, t, r);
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

    std::u16string nameScratch; // a Latin-1 name widened

    template <class Unit> Value run(const Unit* text, const Unit* textEnd);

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
    [[gnu::always_inline]] void reduce(std::uint8_t upTo) {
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
    template <class Unit> EvalResult evaluate(const Unit* text, const Unit* textEnd);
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

template <class Unit> Value Engine::State::run(const Unit* text, const Unit* textEnd) {
    ops.clear();
    values.clear();
    calls.clear();
    openBarriers = 0;
    fault.reset();
    stringBudget = kStringBudget;
    copyBudget = kCopyBudget;

    Lexer<Unit> lex(text, textEnd);
    typename Lexer<Unit>::Token t;
    lex.next(t);
    auto name = [&](const Unit* begin, std::size_t length) {
        return wide(begin, length, nameScratch);
    };
    auto tokenText = [&] { return name(t.begin, static_cast<std::size_t>(t.end - t.begin)); };
    auto frameName = [&](const CallFrame& f) {
        return f.function ? std::u16string_view() : name(text + f.nameAt, f.nameLength);
    };
    while (t.kind == Tok::Newline)
        lex.next(t);
    if (t.kind == Tok::End)
        return Value();

    bool expectOperand = true;
    bool callJustOpened = false;
    // The first token has been read; each later one is read where it is
    // known whether an operand or an operator is due.
    for (bool first = true;; first = false) {
        if (expectOperand) {
            if (!first)
                lex.template next<true>(t);
            const bool justOpened = callJustOpened;
            callJustOpened = false;
            // Numbers first, as a plain test: most operands are numbers.
            if (t.kind == Tok::Number) {
                Value& v = values.emplace_back();
                if (t.overflow)
                    record(RuntimeFault{err::Overflow, std::u16string(describe(err::Overflow))});
                else
                    ValueAccess::setNumber(v, t.numType, t.num);
                expectOperand = false;
                continue;
            }
            switch (t.kind) {
            case Tok::String:
                values.push_back(Value::string(unquote(t.begin, t.end)));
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
                    failNamed(err::ObjectRequired, tokenText());
                } catch (RuntimeFault& f) {
                    record(std::move(f));
                }
                values.emplace_back();
                expectOperand = false;
                continue;
            case Tok::Name: {
                const FunctionInfo* fn = findFunction(tokenText());
                if (lex.peek().kind == Tok::LParen) {
                    lex.dropPeeked();
                    push({PendingKind::Call, BinaryOp::Add, kBarrier,
                          static_cast<std::uint32_t>(calls.size())});
                    calls.push_back({fn, static_cast<std::size_t>(t.begin - text),
                                     static_cast<std::size_t>(t.end - t.begin), values.size()});
                    ++openBarriers;
                    callJustOpened = true;
                    continue;
                }
                if (fn) {
                    call(fn, {}, values.size());
                } else {
                    try {
                        failNamed(err::VariableUndefined, tokenText());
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
                    call(frame.function, frameName(frame), frame.valueBase);
                    expectOperand = false;
                    continue;
                }
                abortWith(err::SyntaxError);
            default:
                abortWith(err::SyntaxError);
            }
        }

        // An operand is complete: an operator, a closing bracket or the end follows.
        if (!first)
            lex.next(t);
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
                call(frame.function, frameName(frame), frame.valueBase);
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
                lex.next(t);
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

template <class Unit> EvalResult Engine::State::evaluate(const Unit* text, const Unit* textEnd) {
    EvalResult result;
    try {
        result.value = run(text, textEnd);
        result.ok = true;
    } catch (RuntimeFault& f) {
        result.error = {f.number, std::move(f.description)};
    } catch (AbortFault& f) {
        result.error = {f.number, std::u16string(describe(f.number))};
    } catch (const std::bad_alloc&) {
        result.error = {err::OutOfMemory, std::u16string(describe(err::OutOfMemory))};
    }
    releaseMemory();
    return result;
}

EvalResult Engine::eval(std::u16string_view expression) {
    return state_->evaluate(expression.data(), expression.data() + expression.size());
}

EvalResult Engine::evalLatin1(std::string_view expression) {
    const auto* text = reinterpret_cast<const unsigned char*>(expression.data());
    return state_->evaluate(text, text + expression.size());
}

} // namespace korvel::engine
