/*
 * Each draw multiplies and adds to one 24-bit state, then divides it by 2^24 to give a float from
 * 0 up to but not including 1; seeding and reseeding just replace that state.
 */
#include "engine/rnd.h"

#include <cstring>

namespace korvel::engine::detail {

namespace {

constexpr std::uint32_t kModulusMask = 0xFFFFFF; // 2^24 - 1
constexpr std::uint32_t kInitialState = 327680;

std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

RndGenerator::RndGenerator(std::uint32_t seed) : state_(kInitialState) {
    if (seed != 0) {
        // Never lands back on the initial state, so a seeded start always differs.
        std::uint32_t offset = 1 + static_cast<std::uint32_t>(mix(seed) % kModulusMask);
        state_ = (kInitialState + offset) & kModulusMask;
    }
}

float RndGenerator::next() {
    // Unsigned overflow wraps modulo 2^32, which leaves the low 24 bits exact.
    state_ = (state_ * 1140671485u + 12820163u) & kModulusMask;
    return last();
}

float RndGenerator::last() const {
    return static_cast<float>(state_) / 16777216.0f;
}

void RndGenerator::reseed(float negative) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &negative, sizeof bits);
    // Folds the top byte into the low bits before the mask drops it: -1.0f is 0xBF800000 and gives
    // 0x8000BF.
    state_ = (bits + (bits >> 24)) & kModulusMask;
}

} // namespace korvel::engine::detail
