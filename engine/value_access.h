// In-place access to a Value's representation for the engine's own operators.
#pragma once

#include "engine/engine.h"

namespace korvel::engine {

struct ValueAccess {
    static double& num(Value& v) { return v.num_; }
    static double num(const Value& v) { return v.num_; }
    static std::int64_t& cur(Value& v) { return v.cur_; }
    // The value's text, created empty when it has none.
    static std::u16string& str(Value& v) {
        if (!v.str_)
            v.str_ = std::make_unique<std::u16string>();
        return *v.str_;
    }
    static void dropText(Value& v) { v.str_.reset(); }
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
        if (v.str_)
            *v.str_ = std::move(s);
        else
            v.str_ = std::make_unique<std::u16string>(std::move(s));
    }
    static void setType(Value& v, VarType t) { v.type_ = t; }
};

} // namespace korvel::engine
