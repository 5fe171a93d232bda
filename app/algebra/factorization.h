// "Разложить на множители": a whole number from 2 to 999999 as the product of its prime
// factors, such as 360=2*2*2*3*3*5.
#pragma once

#include "algebra/busy_indicator.h"
#include "algebra/results_sink.h"
#include "services/platform.h"
#include "text/regional.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvel::algebra {

inline constexpr int SmallestFactorized = 2;
inline constexpr int LargestFactorized = 999999;

// The number an entry stands for, when it is a whole number from 2 to 999999 under the
// regional reading; fractions are refused.
std::optional<int> factorizationEntryValue(const std::optional<QString>& entry,
                                           const Regional& regional);

// The last candidate of the prime list: n/2 + 2, halves to even (5 gives 4, 7 gives 6).
int factorBound(double n);

// The primes from 2 to bound, ascending, by a sieve. The busy indicator, when given, may let
// the window handle waiting input, never more often than every hundredth candidate.
std::vector<int> sievePrimes(int bound, BusyIndicator* busy = nullptr);

// Divides n by the primes in ascending order, each as often as it divides; a prime n is its
// own single factor. primes must hold every prime up to factorBound(n).
std::vector<int> factorsFromPrimes(int n, const std::vector<int>& primes);

// The prime factors of n (n >= 2), ascending, each repeated by its multiplicity.
std::vector<int> primeFactors(int n, BusyIndicator* busy = nullptr);

// The factors joined by "*".
QString factorProductText(const std::vector<int>& factors);

// Plain trial division, kept as the reference the sieve is checked and
// measured against: every candidate up to the bound is tried against every prime found so
// far, asking the busy indicator for waiting input after each prime that does not divide.
std::vector<int> trialDivisionPrimes(int bound, BusyIndicator* busy = nullptr);
// Its division pass over a prime list: the remainder of n rounded, an exact division, and
// n itself when no listed prime divides it.
std::vector<int> trialDivisionFactorsFrom(double n, const std::vector<int>& primes);
std::vector<int> trialDivisionFactors(double n, BusyIndicator* busy = nullptr);

void factorize(Prompts& prompts, ResultsSink& results, BusyIndicator& busy,
               const Regional& regional);

} // namespace korvel::algebra
