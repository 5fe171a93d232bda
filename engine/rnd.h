// The language's Rnd generator: a 24-bit linear congruential sequence.
#pragma once

#include <cstdint>

namespace korvel::engine::detail {

class RndGenerator {
public:
    // Seed 0 keeps the language's initial state; any other seed moves off it.
    explicit RndGenerator(std::uint32_t seed);

    float next();
    float last() const;
    // Rnd with a negative argument: a state derived from the argument's bits.
    void reseed(float negative);

private:
    std::uint32_t state_;
};

} // namespace korvel::engine::detail
