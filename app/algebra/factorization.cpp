#include "algebra/factorization.h"

#include "algebra/answer_block.h"
#include "algebra/ask_coefficient.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace korvel::algebra {

namespace {

const QString Prompt = QStringLiteral("Введите число от 2 до 999999");
const QString Banner = QStringLiteral("Please wait ...");

// The window may handle waiting input only at these candidates (a multiple of 100).
constexpr int PumpEvery = 100;

// Restores the cursor and hides the banner however the command ends.
class BusyScope {
public:
    explicit BusyScope(BusyIndicator& busy) : busy_(busy) { busy_.showBanner(Banner); }
    ~BusyScope() {
        if (waiting_)
            busy_.setWaitCursor(false);
        busy_.hideBanner();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    void wait() {
        busy_.setWaitCursor(true);
        waiting_ = true;
    }

private:
    BusyIndicator& busy_;
    bool waiting_ = false;
};

} // namespace

std::optional<int> factorizationEntryValue(const std::optional<QString>& entry,
                                           const Regional& regional) {
    const std::optional<double> value = regionalEntryValue(entry, regional);
    if (!value || *value < SmallestFactorized || *value > LargestFactorized)
        return std::nullopt;
    if (*value != std::floor(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

int factorBound(double n) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(n / 2 + 2));
}

std::vector<int> sievePrimes(int bound, BusyIndicator* busy) {
    if (bound < 3)
        return {2};
    // composite[i] stands for the odd number 2*i + 1.
    const auto size = static_cast<std::size_t>(bound / 2 + 1);
    std::vector<char> composite(size, 0);
    for (std::size_t i = 1; (2 * i + 1) * (2 * i + 1) <= static_cast<std::size_t>(bound); ++i) {
        if (composite[i])
            continue;
        const std::size_t p = 2 * i + 1;
        for (std::size_t j = p * p / 2; j < size; j += p)
            composite[j] = 1;
    }
    // Room for every prime up to the bound (fewer than 1.25506 * n / ln n); each candidate
    // is written and kept only when prime, which saves a branch per candidate.
    std::vector<int> primes(static_cast<std::size_t>(1.26 * bound / std::log(bound)) + 16);
    primes[0] = 2;
    std::size_t count = 1;
    // Candidates go in runs of a hundred, so waiting input is looked at only at multiples of
    // a hundred.
    for (int start = 0; start <= bound; start += PumpEvery) {
        if (busy && start > 0 && busy->inputWaiting())
            busy->processEvents();
        const int end = std::min(start + PumpEvery - 1, bound);
        for (int k = std::max(start, 3) | 1; k <= end; k += 2) {
            primes[count] = k;
            count += composite[static_cast<std::size_t>(k / 2)] ? 0 : 1;
        }
    }
    primes.resize(count);
    return primes;
}

std::vector<int> factorsFromPrimes(int n, const std::vector<int>& primes) {
    std::vector<int> factors;
    long long rest = n;
    for (const int p : primes) {
        if (rest == 1)
            break;
        // No factor up to the square root: what is left is prime (listed unless it is n).
        if (static_cast<long long>(p) * p > rest)
            break;
        while (rest % p == 0) {
            factors.push_back(p);
            rest /= p;
        }
    }
    if (rest > 1)
        factors.push_back(static_cast<int>(rest));
    return factors;
}

std::vector<int> primeFactors(int n, BusyIndicator* busy) {
    return factorsFromPrimes(n, sievePrimes(factorBound(n), busy));
}

QString factorProductText(const std::vector<int>& factors) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(factors.size()));
    for (const int factor : factors)
        parts << QString::number(factor);
    return parts.join(QLatin1Char('*'));
}

void factorize(Prompts& prompts, ResultsSink& results, BusyIndicator& busy,
               const Regional& regional) {
    BusyScope scope(busy);
    std::optional<QString> entry;
    std::optional<int> n;
    while (!n) {
        entry = prompts.inputBox(Prompt, ProgramTitle, QStringLiteral("2"));
        n = factorizationEntryValue(entry, regional);
    }
    scope.wait();
    // The entry goes into the answer exactly as typed.
    const QString answer = *entry + QLatin1Char('=') + factorProductText(primeFactors(*n, &busy));
    appendToResults(results, answer);
}

} // namespace korvel::algebra
