/*
 * Applies the script language's operators to values, leaving the result in the left operand.
 * applyBinary picks a helper by operator group; each one settles Null first, derives a result type
 * from the operand classes, computes, and stores through the set functions, which also choose
 * wider types or report overflow. Operands are read before the left one is overwritten, and the
 * right one may lose its text. The copy budget belongs to the caller and shrinks across calls as
 * strings are joined. negate and logicalNot change their single operand in place.
 */
#include "engine/operators.h"

#include "engine/conversions.h"
#include "engine/errors.h"
#include "engine/limits.h"
#include "engine/text_case.h"
#include "engine/value_access.h"

#include <cfloat>
#include <cmath>

namespace korvel::engine::detail {

namespace {

using A = ValueAccess;
// Wide enough for any sum or product of two 64-bit scaled amounts, so the range check can come
// after the calculation.
__extension__ using Int128 = __int128;

void setNull(Value& v) {
    A::dropText(v);
    A::setType(v, VarType::Null);
}

void setNum(Value& v, VarType t, double n) {
    // A string gives up its text before a number takes its place; other types have none to drop.
    if (v.type() == VarType::String)
        A::dropText(v);
    A::setNumber(v, t, n);
}

void setCur(Value& v, std::int64_t c) {
    if (v.type() == VarType::String)
        A::dropText(v);
    A::setCurrency(v, c);
}

// Stores an exact whole-number result in the narrowest of `t` and the wider
// integer subtypes, as overflowing integer arithmetic promotes.
void setWhole(Value& v, VarType t, std::int64_t r) {
    // Byte 200 + 100 becomes Integer 300, Byte 1 - 2 becomes Integer -1, and Integer 32767 + 1
    // becomes Long. Nothing is narrowed below `t`: a small Long result stays Long.
    if (t == VarType::Byte && r >= 0 && r <= 255)
        setNum(v, VarType::Byte, static_cast<double>(r));
    else if ((t == VarType::Byte || t == VarType::Integer) && r >= -32768 && r <= 32767)
        setNum(v, VarType::Integer, static_cast<double>(r));
    else if (r >= INT32_MIN && r <= INT32_MAX)
        setNum(v, VarType::Long, static_cast<double>(r));
    else
        setNum(v, VarType::Double, static_cast<double>(r));
}

void setDouble(Value& v, double r) {
    // Catches both infinity and NaN, so neither is stored as a result.
    if (!std::isfinite(r))
        fail(err::Overflow);
    setNum(v, VarType::Double, r);
}

// Single results that leave the Single range continue as Double.
void setSingle(Value& v, double r) {
    if (!std::isfinite(r))
        fail(err::Overflow);
    // Tested before the cast, which could not represent such a value: 3E+38 + 3E+38 of two Singles
    // is kept as the Double 6E+38.
    if (std::fabs(r) > FLT_MAX)
        setNum(v, VarType::Double, r);
    else
        setNum(v, VarType::Single, static_cast<float>(r));
}

void checkLength(std::size_t n) {
    if (n > kMaxStringLength)
        fail(err::OutOfStringSpace);
}

void spendCopy(std::size_t& budget, std::size_t n) {
    // Comparing before subtracting keeps the unsigned budget from wrapping round to a huge value.
    if (n > budget)
        fail(err::OutOfStringSpace);
    budget -= n;
}

// Operand classes for the arithmetic result-type rules; strings count as Double.
enum Kind : std::uint8_t { KEmpty, KBool, KByte, KInt, KLong, KSingle, KDouble, KCur };

Kind kindOf(const Value& v) {
    // Callers deal with Null beforehand, since it would otherwise fall into the default and be
    // treated as a Double.
    switch (v.type()) {
    case VarType::Empty:
        return KEmpty;
    case VarType::Boolean:
        return KBool;
    case VarType::Byte:
        return KByte;
    case VarType::Integer:
        return KInt;
    case VarType::Long:
        return KLong;
    case VarType::Single:
        return KSingle;
    case VarType::Currency:
        return KCur;
    default:
        return KDouble;
    }
}

bool isWholeKind(Kind k) {
    return k == KEmpty || k == KBool || k == KByte || k == KInt || k == KLong;
}

// Both operands' numeric values, left first so its failure is the one reported.
struct Operands {
    double a;
    double b;
};

Operands numbers(const Value& l, const Value& r) {
    double a = toDouble(l);
    double b = toDouble(r);
    return {a, b};
}

std::int64_t toScaled(const Value& v, Kind k, double d) {
    // The stored integer is used directly, because large amounts do not survive a trip through
    // double.
    if (k == KCur)
        return v.currencyScaled();
    // Exact, as even the largest Long times 10000 is far below the 64-bit limit: 3 becomes 30000.
    if (isWholeKind(k))
        return static_cast<std::int64_t>(d) * 10000;
    return doubleToCurrency(d);
}

std::int64_t checkedCurrency(Int128 r) {
    if (r > INT64_MAX || r < INT64_MIN)
        fail(err::Overflow);
    return static_cast<std::int64_t>(r);
}

// Divides by 10000 with halves to even (Currency * Currency).
Int128 unscale(Int128 p) {
    // Division truncates toward zero and the remainder keeps the sign, hence the mirrored branch
    // for negatives. 25000 gives 2 with remainder 5000 and stays at the even 2; 35000 gives 3 and
    // moves to 4.
    Int128 q = p / 10000;
    Int128 rem = p % 10000;
    if (rem > 5000 || (rem == 5000 && (q & 1)))
        ++q;
    else if (rem < -5000 || (rem == -5000 && (q & 1)))
        --q;
    return q;
}

void arithmetic(BinaryOp op, Value& l, Value& r, std::size_t& copyBudget) {
    // Comes before every conversion, so Null wins even over a string that is not a number.
    if (l.type() == VarType::Null || r.type() == VarType::Null) {
        setNull(l);
        return;
    }
    // Add joins text only when both sides are strings, or one is a string and the other Empty. A
    // string and a number continue to the numeric rules, where "2" + 3 is the Double 5.
    if (op == BinaryOp::Add) {
        const bool ls = l.type() == VarType::String;
        const bool rs = r.type() == VarType::String;
        if (ls && rs) {
            // Both limits are checked before appending, so a failure leaves the left text
            // unchanged.
            checkLength(l.text().size() + r.text().size());
            // Only the right side is charged, since the left text is extended where it stands.
            spendCopy(copyBudget, r.text().size());
            A::str(l) += r.text();
            return;
        }
        if (ls && r.type() == VarType::Empty)
            return;
        if (rs && l.type() == VarType::Empty) {
            // Takes over the right operand's text, so `r` must not be read as a string afterwards.
            A::setString(l, r.takeText());
            return;
        }
    }
    const Kind ka = kindOf(l);
    const Kind kb = kindOf(r);
    const Operands n = numbers(l, r);
    const bool anyCur = ka == KCur || kb == KCur;
    const bool anyDouble = ka == KDouble || kb == KDouble;
    const bool anySingle = ka == KSingle || kb == KSingle;

    // Currency prevails in sums and differences, even against a Double, but its product with a
    // Double, Single or string is a Double.
    if (anyCur && !(op == BinaryOp::Mul && (anyDouble || anySingle))) {
        const std::int64_t ca = toScaled(l, ka, n.a);
        const std::int64_t cb = toScaled(r, kb, n.b);
        Int128 res = 0;
        switch (op) {
        case BinaryOp::Add:
            res = static_cast<Int128>(ca) + cb;
            break;
        case BinaryOp::Sub:
            res = static_cast<Int128>(ca) - cb;
            break;
        default:
            // Both factors carry a scale of 10000, so one of them is divided out: 1.5 * 1.5 is
            // 15000 * 15000, which comes back as 22500, or 2.25.
            res = unscale(static_cast<Int128>(ca) * cb);
            break;
        }
        setCur(l, checkedCurrency(res));
        return;
    }
    // A Currency operand reaches this point only in a product with a floating one.
    if (anyDouble || anyCur) {
        double res = op == BinaryOp::Add ? n.a + n.b : op == BinaryOp::Sub ? n.a - n.b : n.a * n.b;
        setDouble(l, res);
        return;
    }
    if (anySingle) {
        const double fa = static_cast<float>(n.a);
        const double fb = static_cast<float>(n.b);
        double res = op == BinaryOp::Add ? fa + fb : op == BinaryOp::Sub ? fa - fb : fa * fb;
        // A Single cannot hold every Long exactly, so this pair is recomputed from the unrounded
        // operands and becomes a Double.
        if (ka == KLong || kb == KLong) {
            res = op == BinaryOp::Add ? n.a + n.b : op == BinaryOp::Sub ? n.a - n.b : n.a * n.b;
            setDouble(l, res);
        } else {
            setSingle(l, res);
        }
        return;
    }
    // Byte remains only for two Bytes, or a Byte and an Empty. Booleans count as Integer, so True
    // + True is the Integer -2, and two Empty operands give the Integer 0.
    VarType t = VarType::Byte;
    if (ka == KLong || kb == KLong)
        t = VarType::Long;
    else if (ka == KInt || kb == KInt || ka == KBool || kb == KBool ||
             (ka == KEmpty && kb == KEmpty))
        t = VarType::Integer;
    const auto ia = static_cast<std::int64_t>(n.a);
    const auto ib = static_cast<std::int64_t>(n.b);
    // 64 bits hold even the product of two extreme Longs, 2^62, so promotion can be decided from
    // the finished result.
    std::int64_t res = op == BinaryOp::Add ? ia + ib : op == BinaryOp::Sub ? ia - ib : ia * ib;
    setWhole(l, t, res);
}

void divide(Value& l, Value& r) {
    if (l.type() == VarType::Null || r.type() == VarType::Null) {
        setNull(l);
        return;
    }
    const Kind ka = kindOf(l);
    const Kind kb = kindOf(r);
    const Operands n = numbers(l, r);
    // The dividend decides the error: 0 / 0 is Overflow, anything else over zero is
    // DivisionByZero.
    if (n.b == 0)
        fail(n.a == 0 ? err::Overflow : err::DivisionByZero);
    auto singleFriendly = [](Kind k) {
        return k == KSingle || k == KByte || k == KInt || k == KBool || k == KEmpty;
    };
    // One Single is required, and the other side may be no wider than Integer. A Long, Currency,
    // Double or string makes the result a Double, as do two whole operands: 6 / 2 is the Double 3.
    const bool single =
        (ka == KSingle || kb == KSingle) && singleFriendly(ka) && singleFriendly(kb);
    if (single)
        setSingle(l, static_cast<double>(static_cast<float>(n.a)) / static_cast<float>(n.b));
    else
        setDouble(l, n.a / n.b);
}

// Operand classes for \, Mod and the logical operators.
enum WholeKind : std::uint8_t { WEmpty, WBool, WByte, WInt, WLong };

WholeKind wholeKindOf(const Value& v) {
    switch (v.type()) {
    case VarType::Empty:
        return WEmpty;
    case VarType::Boolean:
        return WBool;
    case VarType::Byte:
        return WByte;
    case VarType::Integer:
        return WInt;
    // Long, floating, Currency and string operands all count as Long, matching their conversion by
    // toLongRounded.
    default:
        return WLong;
    }
}

VarType wholeResultType(WholeKind a, WholeKind b) {
    // Only two Bytes give a Byte; a Byte with an Empty is an Integer here, unlike in addition.
    if (a == WByte && b == WByte)
        return VarType::Byte;
    if (a != WLong && b != WLong)
        return VarType::Integer;
    return VarType::Long;
}

void integerDivide(BinaryOp op, Value& l, Value& r) {
    if (l.type() == VarType::Null || r.type() == VarType::Null) {
        setNull(l);
        return;
    }
    const VarType t = wholeResultType(wholeKindOf(l), wholeKindOf(r));
    // Operands are rounded to whole numbers before the division, so a divisor that rounds to 0
    // fails just as 0 does.
    const std::int64_t a = toLongRounded(l);
    const std::int64_t b = toLongRounded(r);
    if (b == 0)
        fail(err::DivisionByZero);
    const std::int64_t res = op == BinaryOp::IntDiv ? a / b : a % b;
    if (t == VarType::Long && (res > INT32_MAX || res < INT32_MIN))
        fail(err::Overflow);
    setWhole(l, t, res);
}

void power(Value& l, Value& r) {
    if (l.type() == VarType::Null || r.type() == VarType::Null) {
        setNull(l);
        return;
    }
    const Operands n = numbers(l, r);
    // std::pow would return infinity here, which setDouble would report as Overflow instead of
    // InvalidCall.
    if (n.a == 0 && n.b < 0)
        fail(err::InvalidCall);
    // A negative base has a real power only for a whole exponent: (-8) ^ 3 passes, (-8) ^ 0.5 does
    // not.
    if (n.a < 0 && n.b != std::floor(n.b))
        fail(err::InvalidCall);
    setDouble(l, std::pow(n.a, n.b));
}

void concatenate(Value& l, Value& r, std::size_t& copyBudget) {
    // The left side is already Null and serves as the result. A single Null does not stop the
    // concatenation.
    if (l.type() == VarType::Null && r.type() == VarType::Null)
        return;
    if (l.type() == VarType::String) {
        const std::size_t before = l.text().size();
        if (r.type() == VarType::String) {
            checkLength(before + r.text().size());
            spendCopy(copyBudget, r.text().size());
            A::str(l) += r.text();
        } else {
            // The length of the converted text is not known in advance, so the limit is checked
            // after the append.
            appendText(A::str(l), r);
            checkLength(l.text().size());
        }
        return;
    }
    std::u16string s;
    appendText(s, l);
    if (r.type() == VarType::String) {
        checkLength(s.size() + r.text().size());
        // The left side was not a string, so the joined text is built anew and both parts are
        // charged.
        spendCopy(copyBudget, s.size() + r.text().size());
        s += r.text();
    } else {
        appendText(s, r);
    }
    A::setString(l, std::move(s));
}

// -1, 0 or 1 as `l` sorts before, with or after `r`; both non-Null.
int compareValues(const Value& l, const Value& r) {
    const bool ls = l.type() == VarType::String;
    const bool rs = r.type() == VarType::String;
    if (ls || rs) {
        // Compares code units, so case matters and "B" sorts before "a".
        if (ls && rs)
            return l.text().compare(r.text()) < 0 ? -1 : (l.text() == r.text() ? 0 : 1);
        // Empty acts as the empty string here: equal to "" and before any longer text.
        if (ls && r.type() == VarType::Empty)
            return l.text().empty() ? 0 : 1;
        if (rs && l.type() == VarType::Empty)
            return r.text().empty() ? 0 : -1;
        // A number sorts before any string.
        return ls ? 1 : -1;
    }
    // Compared as integers, because doubles could make two different large amounts look equal.
    if (l.type() == VarType::Currency && r.type() == VarType::Currency) {
        auto a = l.currencyScaled();
        auto b = r.currencyScaled();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const double a = l.number();
    const double b = r.number();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void compare(BinaryOp op, Value& l, Value& r) {
    // Fails whatever the operands are, even when one is Null, as this check comes first.
    if (op == BinaryOp::Is)
        fail(err::ObjectRequired);
    if (l.type() == VarType::Null || r.type() == VarType::Null) {
        setNull(l);
        return;
    }
    const int c = compareValues(l, r);
    bool res = false;
    switch (op) {
    case BinaryOp::Eq:
        res = c == 0;
        break;
    case BinaryOp::Ne:
        res = c != 0;
        break;
    case BinaryOp::Lt:
        res = c < 0;
        break;
    case BinaryOp::Gt:
        res = c > 0;
        break;
    case BinaryOp::Le:
        res = c <= 0;
        break;
    default:
        res = c >= 0;
        break;
    }
    // True is -1, all bits set, so that the bitwise operators also work as logical ones.
    setNum(l, VarType::Boolean, res ? -1 : 0);
}

// A logical operand: its bits and its class. Strings read as Booleans when they
// are "True"/"False" words, else as numbers.
struct LogicOperand {
    // When set, the other two fields keep their defaults and must not be used as a value.
    bool null = false;
    WholeKind kind = WEmpty;
    std::int32_t bits = 0;
};

LogicOperand logicOperand(const Value& v) {
    LogicOperand o;
    switch (v.type()) {
    case VarType::Null:
        o.null = true;
        return o;
    case VarType::String: {
        // Lowering the text first makes the words match in any case. Bits stay 0 for the false
        // words, and any other string is converted as a number and classed as Long.
        std::u16string s = lowerCase(v.text());
        if (s == u"true" || s == u"#true#") {
            o.kind = WBool;
            o.bits = -1;
        } else if (s == u"false" || s == u"#false#") {
            o.kind = WBool;
        } else {
            o.kind = WLong;
            o.bits = toLongRounded(v);
        }
        return o;
    }
    default:
        o.kind = wholeKindOf(v);
        o.bits = toLongRounded(v);
        return o;
    }
}

VarType logicResultType(WholeKind a, WholeKind b) {
    // Boolean survives only between two Booleans: True And 3 is the Integer 3.
    if (a == WBool && b == WBool)
        return VarType::Boolean;
    return wholeResultType(a, b);
}

void setLogic(Value& v, VarType t, std::int32_t bits) {
    // Cuts the 32-bit result to the width of its type: Not on the Byte 5 yields -6, stored as 250.
    if (t == VarType::Byte)
        bits &= 0xFF;
    else if (t == VarType::Integer || t == VarType::Boolean)
        bits = static_cast<std::int16_t>(bits);
    setNum(v, t, bits);
}

void logical(BinaryOp op, Value& l, Value& r) {
    // Both sides are converted before `l` is written, so an unreadable right operand fails even
    // when the left one is Null.
    const LogicOperand a = logicOperand(l);
    const LogicOperand b = logicOperand(r);
    if (!a.null && !b.null) {
        const VarType t = logicResultType(a.kind, b.kind);
        std::int32_t bits = 0;
        switch (op) {
        case BinaryOp::And:
            bits = a.bits & b.bits;
            break;
        case BinaryOp::Or:
            bits = a.bits | b.bits;
            break;
        case BinaryOp::Xor:
            bits = a.bits ^ b.bits;
            break;
        case BinaryOp::Eqv:
            bits = ~(a.bits ^ b.bits);
            break;
        default:
            // Imp is "not a, or b" bit by bit: 0 Imp 0 is -1.
            bits = ~a.bits | b.bits;
            break;
        }
        setLogic(l, t, bits);
        return;
    }
    // Three-valued logic: Null stands for "unknown" unless the other side decides.
    const LogicOperand& known = a.null ? b : a;
    // Xor and Eqv depend on both sides, so one known operand never settles them. Empty beside Null
    // also gives Null.
    if ((a.null && b.null) || known.kind == WEmpty || op == BinaryOp::Xor || op == BinaryOp::Eqv) {
        setNull(l);
        return;
    }
    const VarType t = logicResultType(known.kind, known.kind);
    // The value with every bit set in the result type, which for a Byte is 255 and not -1.
    const std::int32_t all = t == VarType::Byte ? 0xFF : -1;
    switch (op) {
    case BinaryOp::And:
        // A zero forces And to zero whatever the unknown side holds.
        if (known.bits == 0)
            setLogic(l, t, 0);
        else
            setNull(l);
        return;
    case BinaryOp::Or:
        // Any nonzero value is returned as it stands, so 5 Or Null is 5.
        if (known.bits != 0)
            setLogic(l, t, known.bits);
        else
            setNull(l);
        return;
    default: // Imp
        if (b.null) {
            // A false premise makes the implication true for any right side, hence all bits set.
            if (a.bits == 0)
                setLogic(l, t, all);
            else
                setNull(l);
        } else {
            // Only a right side with all bits set gives the same result for every left side; the
            // mask lets a Byte 255 qualify.
            if ((b.bits & all) == all)
                setLogic(l, t, b.bits);
            else
                setNull(l);
        }
        return;
    }
}

} // namespace

void applyBinary(BinaryOp op, Value& left, Value& right, std::size_t& copyBudget) {
    // The budget is passed on only where text can be joined; the other groups store no strings.
    switch (op) {
    case BinaryOp::Add:
    case BinaryOp::Sub:
    case BinaryOp::Mul:
        arithmetic(op, left, right, copyBudget);
        return;
    case BinaryOp::Div:
        divide(left, right);
        return;
    case BinaryOp::IntDiv:
    case BinaryOp::Mod:
        integerDivide(op, left, right);
        return;
    case BinaryOp::Pow:
        power(left, right);
        return;
    case BinaryOp::Concat:
        concatenate(left, right, copyBudget);
        return;
    case BinaryOp::Eq:
    case BinaryOp::Ne:
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge:
    case BinaryOp::Is:
        compare(op, left, right);
        return;
    case BinaryOp::And:
    case BinaryOp::Or:
    case BinaryOp::Xor:
    case BinaryOp::Eqv:
    case BinaryOp::Imp:
        logical(op, left, right);
        return;
    }
}

void negate(Value& v) {
    switch (v.type()) {
    case VarType::Null:
        return;
    case VarType::Empty:
        // Gives Empty a concrete type, so negating it yields the Integer 0.
        setNum(v, VarType::Integer, 0);
        return;
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
        // Byte and Boolean are negated as Integer: Byte 5 becomes -5 and True becomes 1. The
        // Integer -32768 widens to the Long 32768.
        setWhole(v, VarType::Integer, -static_cast<std::int64_t>(v.number()));
        return;
    case VarType::Long:
        // The smallest Long has no positive Long counterpart and becomes the Double 2147483648.
        setWhole(v, VarType::Long, -static_cast<std::int64_t>(v.number()));
        return;
    case VarType::Single:
        setNum(v, VarType::Single, -v.number());
        return;
    case VarType::Currency:
        // This amount has no positive counterpart in 64 bits, and there is no wider Currency to
        // continue in.
        if (v.currencyScaled() == INT64_MIN)
            fail(err::Overflow);
        setCur(v, -v.currencyScaled());
        return;
    default:
        // Strings arrive here as well and are read as numbers, so negating "5" gives the Double
        // -5.
        setDouble(v, -toDouble(v));
        return;
    }
}

void logicalNot(Value& v) {
    const LogicOperand o = logicOperand(v);
    if (o.null)
        return;
    const VarType t = o.kind == WEmpty ? VarType::Integer : logicResultType(o.kind, o.kind);
    // Flips every bit, so Not 5 is -6, and Not True is 0 and still a Boolean. Null was left
    // unchanged above.
    setLogic(v, t, ~o.bits);
}

} // namespace korvel::engine::detail
