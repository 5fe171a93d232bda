// The sieve must give exactly the answers of plain trial division.
#include "algebra/factorization.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace korvel::algebra {
namespace {

// The trial-division prime list for a bound is the front of the list for any larger bound,
// so one list serves every number; the reference's own division pass runs on it.
std::vector<int> primesUpTo(const std::vector<int>& list, int bound) {
    return {list.begin(), std::upper_bound(list.begin(), list.end(), bound)};
}

TEST(FactorizationReference, SieveListEqualsTrialDivisionList) {
    for (int bound : {2, 3, 4, 5, 6, 9, 10, 25, 49, 100, 101, 1000, 10002})
        EXPECT_EQ(sievePrimes(bound), trialDivisionPrimes(bound)) << "bound " << bound;
}

TEST(FactorizationReference, EndToEndForSmallNumbers) {
    for (int n = 2; n <= 3000; ++n)
        ASSERT_EQ(primeFactors(n), trialDivisionFactors(n)) << n;
}

TEST(FactorizationReference, EveryNumberUpTo20000) {
    const std::vector<int> reference = trialDivisionPrimes(factorBound(20000));
    for (int n = 2; n <= 20000; ++n)
        ASSERT_EQ(primeFactors(n),
                  trialDivisionFactorsFrom(n, primesUpTo(reference, factorBound(n))))
            << n;
}

TEST(FactorizationReference, LargeEntries) {
    const std::vector<int> reference = trialDivisionPrimes(factorBound(999999));
    EXPECT_EQ(sievePrimes(factorBound(999999)), reference);
    for (int n : {999983, 999999, 524288}) {
        const std::vector<int> expected =
            trialDivisionFactorsFrom(n, primesUpTo(reference, factorBound(n)));
        EXPECT_EQ(primeFactors(n), expected) << n;
    }
    EXPECT_EQ(primeFactors(999983), std::vector<int>{999983});
}

} // namespace
} // namespace korvel::algebra
