// The factorization as first written: slow, but the answers every faster way must match.
#include "algebra/factorization.h"

#include <cmath>

namespace korvel::algebra {

std::vector<int> trialDivisionPrimes(int bound, BusyIndicator* busy) {
    std::vector<int> primes{2};
    // Even candidates are tried too; they fail at once on the first prime, 2. A bound below 3
    // skips the loop and returns just 2.
    for (int k = 3; k <= bound; ++k) {
        bool composite = false;
        const std::size_t listed = primes.size();
        for (std::size_t i = 0; i < listed; ++i) {
            if (k % primes[i] == 0) {
                composite = true;
                break;
            }
            if (busy && busy->inputWaiting() && k % 100 == 0)
                busy->processEvents();
        }
        if (!composite)
            primes.push_back(k);
    }
    return primes;
}

std::vector<int> trialDivisionFactorsFrom(double n, const std::vector<int>& primes) {
    std::vector<int> factors;
    for (std::size_t i = 0; i < primes.size();) {
        const int p = primes[i];
        // The index stays put after a hit, so a prime repeats by its multiplicity: 12 gives 2, 2,
        // 3. n must not round to 0, which every p divides, or the loop would never advance.
        if (static_cast<long long>(std::nearbyint(n)) % p == 0) {
            factors.push_back(p);
            n = n / p;
        } else {
            ++i;
        }
    }
    // Nothing divided n, so it still has its starting value: 7 is tried against 2, 3 and 5 and is
    // returned itself.
    if (factors.empty())
        factors.push_back(static_cast<int>(std::nearbyint(n)));
    return factors;
}

std::vector<int> trialDivisionFactors(double n, BusyIndicator* busy) {
    return trialDivisionFactorsFrom(n, trialDivisionPrimes(factorBound(n), busy));
}

} // namespace korvel::algebra
