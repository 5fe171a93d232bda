// In-place access to a Value's representation for the engine's own operators.
#pragma once

#include "engine/engine.h"

namespace korvel::engine {

struct ValueAccess {
    static double& num(Value& v) { return v.num_; }
    static double num(const Value& v) { return v.num_; }
    static std::int64_t& cur(Value& v) { return v.cur_; }
    static std::u16string& str(Value& v) { return v.str_; }
    // Integer-like subtypes and floating ones keep their value in the double.
    static void setNumber(Value& v, VarType t, double n) {
        v.type_ = t;
        v.num_ = n;
    }
    static void setCurrency(Value& v, std::int64_t scaled) {
        v.type_ = VarType::Currency;
        v.cur_ = scaled;
    }
    static void setString(Value& v, std::u16string s) {
        v.type_ = VarType::String;
        v.str_ = std::move(s);
    }
    static void setType(Value& v, VarType t) { v.type_ = t; }
};

} // namespace korvel::engine
