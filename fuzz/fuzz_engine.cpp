// libFuzzer target: any input must give a value or a clean error, never a crash,
// a sanitizer report, an infinite or NaN result, or an unknown error number.
#include "engine/engine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool knownError(std::int32_t n) {
    switch (n) {
    case 5:
    case 6:
    case 7:
    case 11:
    case 13:
    case 14:
    case 28:
    case 94:
    case 424:
    case 450:
    case 500:
    case 1002:
    case 1006:
    case 1025:
    case 1030:
    case 1031:
    case 1032:
    case 1033:
        return true;
    default:
        return false;
    }
}

void check(korvel::engine::Engine& engine, std::u16string_view text) {
    using korvel::engine::VarType;
    const korvel::engine::EvalResult r = engine.eval(text);
    if (!r.ok) {
        if (!knownError(r.error.number) || r.error.description.empty())
            __builtin_trap();
        return;
    }
    const VarType t = r.value.type();
    if ((t == VarType::Double || t == VarType::Single) && !std::isfinite(r.value.number()))
        __builtin_trap();
    if (korvel::engine::typeName(r.value).empty())
        __builtin_trap();
    const std::u16string shown = korvel::engine::toDisplayString(r.value);
    if (t != VarType::String && t != VarType::Empty && shown.empty())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh engine per input keeps every finding reproducible (Rnd has state).
    korvel::engine::Engine engine(0);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(engine, korvel::engine::fromUtf8(bytes));
    // Read as Latin-1 in place, the bytes must evaluate exactly as the same
    // characters in UTF-16 (fresh engines: Rnd has state).
    {
        korvel::engine::Engine latin1(0);
        korvel::engine::Engine utf16(0);
        const std::u16string wide(data, data + size);
        const korvel::engine::EvalResult a = latin1.evalLatin1(bytes);
        const korvel::engine::EvalResult b = utf16.eval(wide);
        if (a.ok != b.ok || a.error.number != b.error.number ||
            a.error.description != b.error.description ||
            (a.ok &&
             (a.value.type() != b.value.type() || korvel::engine::toDisplayString(a.value) !=
                                                      korvel::engine::toDisplayString(b.value))))
            __builtin_trap();
    }
    // The same bytes as raw UTF-16, to reach units UTF-8 text rarely produces.
    if (size >= 2) {
        std::u16string units(size / 2, u'\0');
        std::memcpy(units.data(), data, units.size() * 2);
        check(engine, units);
    }
    return 0;
}
