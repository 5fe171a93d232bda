// Public interface of the expression engine: one VBScript expression per call,
// evaluated the way the script engine's Eval does it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace korvel::engine {

// Variant subtypes, numbered as VarType reports them.
enum class VarType : std::uint8_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
};

// A result value. Numbers of every subtype are reachable as a double; Currency also
// as its exact scaled integer (value * 10000). Strings are UTF-16, as in the language.
class Value {
public:
    Value() = default; // Empty
    static Value empty() { return {}; }
    static Value null();
    static Value boolean(bool b);
    static Value integer(std::int16_t v);
    static Value longValue(std::int32_t v);
    static Value single(float v);
    static Value dbl(double v);
    static Value currency(std::int64_t scaled);
    static Value byte(std::uint8_t v);
    static Value string(std::u16string s);

    VarType type() const { return type_; }
    bool isNumeric() const; // Integer, Long, Single, Double, Currency, Byte, Boolean
    double number() const;  // numeric subtypes and Boolean (-1/0); 0 otherwise
    std::int64_t currencyScaled() const { return cur_; }
    const std::u16string& text() const; // String subtype only
    // Moves the text out (String subtype only); the value keeps an empty text.
    std::u16string takeText();

    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&&) noexcept = default;
    Value& operator=(Value&&) noexcept = default;
    ~Value() = default;

private:
    friend struct ValueAccess; // the engine's operators build values in place

    VarType type_ = VarType::Empty;
    double num_ = 0;
    std::int64_t cur_ = 0;
    // Held apart so numbers stay small and cheap to move on the engine's stacks.
    std::unique_ptr<std::u16string> str_;
};

// An error as the script engine reports it: number and English description.
struct Error {
    std::int32_t number = 0;
    std::u16string description;
};

struct EvalResult {
    bool ok = false;
    Value value;
    Error error;
};

class Engine {
public:
    // The Rnd generator starts from the language's own initial state, then is
    // mixed with `rndSeed` so every program start gives a fresh sequence.
    // Engine(0) keeps the language's initial state exactly (tests rely on it).
    explicit Engine(std::uint32_t rndSeed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Evaluates one expression. Never throws, never recurses natively per nesting level.
    EvalResult eval(std::u16string_view expression);
    // The same for text of one byte a character (Latin-1), such as plain
    // ASCII read from a file: it is read in place, never widened.
    EvalResult evalLatin1(std::string_view expression);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The language's CStr with a point as decimal separator; Null gives "Null",
// Empty gives "".
std::u16string toDisplayString(const Value& v);
// The language's TypeName ("Integer", "Double", "Empty", ...).
std::u16string typeName(const Value& v);

// UTF-8 <-> UTF-16 helpers for the console tool and tests.
std::u16string fromUtf8(std::string_view s);
std::string toUtf8(std::u16string_view s);

} // namespace korvel::engine
