// The variant conversions every operator and function builds on.
#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace korvel::engine::detail {

std::u16string_view typeNameOf(VarType t);

// Halves to even, on the binary value (the rounding of CInt, CLng, \ and Mod).
double roundHalfEven(double x);

// Rounds to `places` decimals deciding ties on the value's 15-digit decimal
// form, so 0.12345 is a tie although its binary value lies slightly above it.
double roundDecimalPlaces(double x, int places);

// Numeric value of Empty, Boolean, numbers and numeric strings.
// Null fails with 94, other strings with 13.
double toDouble(const Value& v);

// Rounded half to even into the Long range, else 6 "Overflow".
std::int32_t toLongRounded(const Value& v);
std::int32_t doubleToLongRounded(double d);

// Currency from a double: four decimals, halves to even; out of range is 6.
std::int64_t doubleToCurrency(double d);

// The language's CStr (Null fails with 94).
std::u16string toText(const Value& v);
// Appends CStr of a non-Null value.
void appendText(std::u16string& out, const Value& v);

// The language's CBool: numbers, "True"/"False", "#TRUE#"/"#FALSE#", numeric strings.
bool toBoolean(const Value& v);

// Whether a string reads as a number for the conversions.
bool isNumericText(std::u16string_view s);

} // namespace korvel::engine::detail
