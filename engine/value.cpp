// The public Value type and its texts.
#include "engine/conversions.h"
#include "engine/engine.h"
#include "engine/value_access.h"

namespace korvel::engine {

// The text is owned through a pointer, so a copy gets its own string; a value without text stays
// without one.
Value::Value(const Value& other)
    : type_(other.type_), num_(other.num_), cur_(other.cur_),
      str_(other.str_ ? std::make_unique<std::u16string>(*other.str_) : nullptr) {}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        type_ = other.type_;
        num_ = other.num_;
        cur_ = other.cur_;
        str_ = other.str_ ? std::make_unique<std::u16string>(*other.str_) : nullptr;
    }
    return *this;
}

// Without text this refers to one shared empty string, so the reference is valid in either case.
// Otherwise it refers to the value's own string and must not outlive it.
const std::u16string& Value::text() const {
    static const std::u16string kNone;
    return str_ ? *str_ : kNone;
}

// Swapping leaves the value with an empty string and its type unchanged.
std::u16string Value::takeText() {
    std::u16string s;
    if (str_)
        s.swap(*str_);
    return s;
}

Value Value::null() {
    Value v;
    v.type_ = VarType::Null;
    return v;
}

Value Value::boolean(bool b) {
    Value v;
    // True is stored as -1, so number() returns -1 for it.
    ValueAccess::setNumber(v, VarType::Boolean, b ? -1 : 0);
    return v;
}

Value Value::integer(std::int16_t n) {
    Value v;
    ValueAccess::setNumber(v, VarType::Integer, n);
    return v;
}

Value Value::longValue(std::int32_t n) {
    Value v;
    ValueAccess::setNumber(v, VarType::Long, n);
    return v;
}

Value Value::single(float f) {
    Value v;
    ValueAccess::setNumber(v, VarType::Single, f);
    return v;
}

Value Value::dbl(double d) {
    Value v;
    ValueAccess::setNumber(v, VarType::Double, d);
    return v;
}

// Takes the amount in ten-thousandths: 15000 stands for 1.5.
Value Value::currency(std::int64_t scaled) {
    Value v;
    ValueAccess::setCurrency(v, scaled);
    return v;
}

Value Value::byte(std::uint8_t b) {
    Value v;
    ValueAccess::setNumber(v, VarType::Byte, b);
    return v;
}

Value Value::string(std::u16string s) {
    Value v;
    ValueAccess::setString(v, std::move(s));
    return v;
}

bool Value::isNumeric() const {
    switch (type_) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

// Currency is read from its scaled integer, because setCurrency leaves num_ untouched. Types that
// are not numeric give 0 whatever num_ still holds, and text is not parsed.
double Value::number() const {
    if (type_ == VarType::Currency)
        return static_cast<double>(cur_) / 10000.0;
    return isNumeric() ? num_ : 0.0;
}

std::u16string toDisplayString(const Value& v) {
    // Null is answered here and does not reach toText.
    if (v.type() == VarType::Null)
        return u"Null";
    return detail::toText(v);
}

std::u16string typeName(const Value& v) {
    return std::u16string(detail::typeNameOf(v.type()));
}

} // namespace korvel::engine
