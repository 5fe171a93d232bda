// Degree conversion in one pass.
//
// The rewrite, read literally, walks the growing text: at every "sin", "cos" or "tan" it inserts
// "(" after the name, then scans forward from the next character with a bracket depth
// and inserts "/180*3.1415926)" after the first character at which the depth is 0.
// Every insertion lies ahead of the walk, so the walk's prefix is final, and each
// forward scan sees the text's own characters plus the closing brackets of the scans
// made before it (never those of later ones). Here all forward scans run side by side
// as the walk moves: a scan is "open" (depth > 0, waiting for a closing bracket) or
// "negative" (depth < 0, waiting for an opening one). Open scans form a stack whose
// depths fall strictly with age; negative scans only arise from malformed text and
// live in a segment tree. A finished scan's closing bracket lowers the depth of every
// younger scan by one, exactly as its inserted ")" does in the literal walk.
#include "calc/rewriting.h"

#include "services/text_limit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <vector>

namespace korvel {

namespace {

const QString DegreeSuffix = QStringLiteral("/180*3.1415926)");

bool isTrigAt(const QString& t, qsizetype i) {
    if (i + 3 > t.size())
        return false;
    const char16_t a = t.at(i).unicode();
    const char16_t b = t.at(i + 1).unicode();
    const char16_t c = t.at(i + 2).unicode();
    return (a == u's' && b == u'i' && c == u'n') || (a == u'c' && b == u'o' && c == u's') ||
           (a == u't' && b == u'a' && c == u'n');
}

// Depths of the negative scans, by creation order; range add, and removal of every
// scan whose depth reached 0.
class NegativeScans {
public:
    explicit NegativeScans(int capacity) {
        size_ = 1;
        while (size_ < std::max(capacity, 1))
            size_ *= 2;
        max_.assign(static_cast<std::size_t>(2 * size_), Inactive);
        add_.assign(static_cast<std::size_t>(2 * size_), 0);
    }
    int created() const { return created_; }
    bool empty() const { return active_ == 0; }

    int create() {
        const int index = created_++;
        set(1, 0, size_ - 1, index, 0);
        ++active_;
        return index;
    }
    void addAll(std::int64_t delta) {
        if (active_ > 0)
            apply(1, delta);
    }
    void addFrom(int first, std::int64_t delta) {
        if (active_ > 0 && first < created_)
            add(1, 0, size_ - 1, first, size_ - 1, delta);
    }
    // Every scan whose depth is 0 leaves; their indexes in creation order.
    void takeFinished(std::vector<int>& out) {
        if (active_ > 0 && max_[1] >= 0)
            collect(1, 0, size_ - 1, out);
    }

private:
    static constexpr std::int64_t Inactive = std::numeric_limits<std::int64_t>::min() / 4;

    void apply(int node, std::int64_t d) {
        max_[static_cast<std::size_t>(node)] += d;
        add_[static_cast<std::size_t>(node)] += d;
    }
    void push(int node) {
        const std::int64_t d = add_[static_cast<std::size_t>(node)];
        if (d != 0) {
            apply(2 * node, d);
            apply(2 * node + 1, d);
            add_[static_cast<std::size_t>(node)] = 0;
        }
    }
    void pull(int node) {
        max_[static_cast<std::size_t>(node)] = std::max(
            max_[static_cast<std::size_t>(2 * node)], max_[static_cast<std::size_t>(2 * node + 1)]);
    }
    void set(int node, int lo, int hi, int at, std::int64_t v) {
        if (lo == hi) {
            max_[static_cast<std::size_t>(node)] = v;
            add_[static_cast<std::size_t>(node)] = 0;
            return;
        }
        push(node);
        const int mid = (lo + hi) / 2;
        if (at <= mid)
            set(2 * node, lo, mid, at, v);
        else
            set(2 * node + 1, mid + 1, hi, at, v);
        pull(node);
    }
    void add(int node, int lo, int hi, int l, int r, std::int64_t d) {
        if (r < lo || hi < l)
            return;
        if (l <= lo && hi <= r) {
            apply(node, d);
            return;
        }
        push(node);
        const int mid = (lo + hi) / 2;
        add(2 * node, lo, mid, l, r, d);
        add(2 * node + 1, mid + 1, hi, l, r, d);
        pull(node);
    }
    void collect(int node, int lo, int hi, std::vector<int>& out) {
        if (max_[static_cast<std::size_t>(node)] < 0)
            return;
        if (lo == hi) {
            out.push_back(lo);
            max_[static_cast<std::size_t>(node)] = Inactive;
            --active_;
            return;
        }
        push(node);
        const int mid = (lo + hi) / 2;
        collect(2 * node, lo, mid, out);
        collect(2 * node + 1, mid + 1, hi, out);
        pull(node);
    }

    int size_ = 1;
    int created_ = 0;
    int active_ = 0;
    std::vector<std::int64_t> max_;
    std::vector<std::int64_t> add_;
};

struct OpenScan {
    std::int64_t age;
    std::int64_t gap;    // depth of the scan below minus this one's (bottom: unused)
    int negativesBefore; // negative scans created before this one
};

struct Finisher {
    std::int64_t age;
    bool negative;
    int index; // negative: its index; open: negative scans created before it
    bool operator>(const Finisher& o) const { return age > o.age; }
};

} // namespace

QString convertDegrees(const QString& t) {
    const qsizetype n = t.size();
    // Scans that start at a ")" need the tree; count them to size it.
    int negativeCapacity = 0;
    qsizetype names = 0;
    for (qsizetype i = 0; i + 2 < n; ++i) {
        if (isTrigAt(t, i)) {
            ++names;
            if (i + 3 < n && t.at(i + 3) == QLatin1Char(')'))
                ++negativeCapacity;
        }
    }
    if (names == 0)
        return t; // the caller's text, uncopied
    // Each conversion adds 16 characters; past the cap the length is checked as it grows.
    const bool checkLength = n + 16 * names > MaxTextLength;
    NegativeScans negatives(negativeCapacity);

    std::vector<OpenScan> open; // oldest at the front
    std::int64_t bottomDepth = 0;
    std::int64_t topDepth = 0;
    std::int64_t nextAge = 0;
    std::vector<std::int64_t> negativeAge;

    auto lowerOpenYoungerThan = [&](std::int64_t age) {
        // The open scans younger than `age` form the top of the stack.
        auto it = std::upper_bound(open.begin(), open.end(), age,
                                   [](std::int64_t a, const OpenScan& s) { return a < s.age; });
        if (it == open.end())
            return;
        if (it == open.begin())
            --bottomDepth;
        else
            ++it->gap;
        --topDepth;
    };
    auto popOpen = [&]() {
        const OpenScan s = open.back();
        open.pop_back();
        if (!open.empty())
            topDepth += s.gap;
        return s;
    };

    QString out;
    out.reserve(std::min(n + 16 * names, MaxTextLength));
    // Suffixes attached after each of the last few characters, and where converted
    // names began (a name's letters must stay untouched), indexed by position & 7.
    int suffixesAt[8] = {};
    bool convertedAt[8] = {};
    bool scanStartsHere = false; // a converted name ends just before this character
    std::vector<int> finishedNegatives;
    std::priority_queue<Finisher, std::vector<Finisher>, std::greater<Finisher>> finishers;

    for (qsizetype x = 0; x < n; ++x) {
        const QChar ch = t.at(x);
        const int bracket = ch == QLatin1Char('(') ? 1 : ch == QLatin1Char(')') ? -1 : 0;
        int suffixes = 0;
        if (bracket == 0) {
            if (scanStartsHere)
                suffixes = 1; // an argument without brackets is its first character
        } else {
            if (scanStartsHere) {
                if (bracket > 0) {
                    const std::int64_t gap = open.empty() ? 0 : topDepth;
                    open.push_back({nextAge++, gap, negatives.created()});
                    if (open.size() == 1)
                        bottomDepth = 0;
                    topDepth = 0;
                } else {
                    negativeAge.push_back(nextAge++);
                    negatives.create();
                }
            }
            if (!open.empty()) {
                bottomDepth += bracket;
                topDepth += bracket;
            }
            negatives.addAll(bracket);
            if (bracket > 0) {
                finishedNegatives.clear();
                negatives.takeFinished(finishedNegatives);
                for (int i : finishedNegatives)
                    finishers.push({negativeAge[static_cast<std::size_t>(i)], true, i});
            } else if (!open.empty() && topDepth == 0) {
                const OpenScan s = popOpen();
                finishers.push({s.age, false, s.negativesBefore});
            }
            while (!finishers.empty()) {
                const Finisher f = finishers.top();
                finishers.pop();
                ++suffixes;
                // Its ")" is seen by every younger scan.
                negatives.addFrom(f.negative ? f.index + 1 : f.index, -1);
                if (f.negative) {
                    lowerOpenYoungerThan(f.age);
                    if (!open.empty() && topDepth == 0 && open.back().age > f.age) {
                        const OpenScan s = popOpen();
                        finishers.push({s.age, false, s.negativesBefore});
                    }
                }
            }
        }
        scanStartsHere = false;
        if (checkLength)
            requireTextLength(out.size() + 2 + qsizetype(suffixes + 1) * DegreeSuffix.size());
        const int slot = static_cast<int>(x & 7);
        suffixesAt[slot] = suffixes;
        convertedAt[slot] = false;

        out += ch;
        // A name ending here is converted unless an insertion already split its letters.
        if (x >= 2 && isTrigAt(t, x - 2)) {
            const int first = static_cast<int>((x - 2) & 7);
            const int second = static_cast<int>((x - 1) & 7);
            // "cosin": the "(" after cos lands inside sin.
            const bool split = suffixesAt[first] > 0 || suffixesAt[second] > 0 ||
                               (x >= 4 && convertedAt[static_cast<int>((x - 4) & 7)]);
            if (!split) {
                convertedAt[first] = true;
                out += QLatin1Char('(');
                if (x + 1 < n)
                    scanStartsHere = true;
                else
                    out += DegreeSuffix; // nothing follows: the empty argument ends at once
            }
        }
        for (int k = 0; k < suffixes; ++k)
            out += DegreeSuffix;
    }
    return out;
}

} // namespace korvel
