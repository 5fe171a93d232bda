// Constants substitution: each constant, in file order, replaces every occurrence of
// its trimmed name (any letter case) in the text the constants before it left.
//
// Most constants change nothing because their name does not occur in the text at
// hand; skipping such a constant leaves exactly the text its replacement would have
// left. So the work goes only to the constants that occur: a table of the names
// finds the next constant whose name occurs in one pass over the text, whatever
// the number of constants, and only a constant that occurs rewrites the text. A few
// constants after each rewrite are tried directly first, since with names made of
// digits (which the number texts feed) the next one often occurs anyway.
//
// The length cap alone does not bound the time: with short names made of what
// number texts are made of, nearly every constant occurs once the text has grown,
// and each one rewrites a text of up to the cap. So the characters scanned and
// written are counted too, and a substitution that would pass about a second's
// worth fails as a text past the cap does.
#include "calc/rewriting.h"

#include "services/text_limit.h"
#include "text/number_text.h"
#include "text/space_trim.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

namespace {

inline char16_t folded(char16_t c) {
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Characters scanned and written in one substitution: building a text of the
// whole cap from one replacement fits, many rewrites of texts that size do not.
constexpr std::uint64_t WorkLimit = std::uint64_t(1) << 29;

class Work {
public:
    // Counts `units` before they are done; throws Failure 14 past the limit.
    void spend(std::uint64_t units) {
        spent_ += units;
        if (spent_ > WorkLimit)
            throw outOfStringSpace();
    }

private:
    std::uint64_t spent_ = 0;
};

inline std::uint64_t hashStep(std::uint64_t h, char16_t c) {
    return (h ^ c) * 0x100000001b3ull;
}
constexpr std::uint64_t HashSeed = 0xcbf29ce484222325ull;

// The next occurrence of `key` (folded) in `t` at or after `from`; npos if none.
// Stepping past each match gives the leftmost, never overlapping matches a
// whole-text replace makes.
std::size_t nextMatch(std::u16string_view t, std::u16string_view key, std::size_t from) {
    const std::size_t m = key.size();
    const char16_t first = key[0];
    for (std::size_t i = from; i + m <= t.size(); ++i) {
        if (folded(t[i]) != first)
            continue;
        std::size_t k = 1;
        while (k < m && folded(t[i + k]) == key[k])
            ++k;
        if (k == m)
            return i;
    }
    return std::u16string_view::npos;
}

// How many matches there are, stopping after `limit` of them.
std::size_t countMatches(std::u16string_view t, std::u16string_view key, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = nextMatch(t, key, 0); i != std::u16string_view::npos && count < limit;
         i = nextMatch(t, key, i + key.size()))
        ++count;
    return count;
}

void replaceMatches(std::u16string_view t, std::u16string_view key, std::u16string_view by,
                    std::size_t count, QString& out, Work& work) {
    const qsizetype length = static_cast<qsizetype>(t.size()) +
                             static_cast<qsizetype>(count) * (static_cast<qsizetype>(by.size()) -
                                                              static_cast<qsizetype>(key.size()));
    requireTextLength(length);
    work.spend(t.size() + static_cast<std::uint64_t>(length));
    out.resize(length);
    char16_t* w = reinterpret_cast<char16_t*>(out.data());
    std::size_t from = 0;
    for (std::size_t i = nextMatch(t, key, 0); i != std::u16string_view::npos;
         i = nextMatch(t, key, from)) {
        w = std::copy(t.data() + from, t.data() + i, w);
        w = std::copy(by.begin(), by.end(), w);
        from = i + key.size();
    }
    std::copy(t.data() + from, t.data() + t.size(), w);
}

// The distinct folded names, each with the file positions of its constants.
class NameTable {
public:
    explicit NameTable(const std::vector<Constant>& constants) {
        nameOf_.assign(constants.size(), -1);
        std::vector<std::vector<int>> positions;
        std::size_t capacity = 16;
        while (capacity < constants.size() * 2)
            capacity *= 2;
        slots_.assign(capacity, -1);
        for (std::size_t i = 0; i < constants.size(); ++i) {
            const QString name = trimSpaces(constants[i].name);
            if (name.isEmpty())
                continue; // nothing to look for
            std::u16string key;
            std::uint64_t h = HashSeed;
            for (QChar ch : name) {
                key.push_back(folded(ch.unicode()));
                h = hashStep(h, key.back());
            }
            int id = find(h, key.data(), key.size());
            if (id < 0) {
                id = static_cast<int>(keys_.size());
                keys_.push_back(key);
                hashes_.push_back(h);
                positions.emplace_back();
                insert(h, id);
                maxLength_ = std::max(maxLength_, key.size());
            }
            positions[static_cast<std::size_t>(id)].push_back(static_cast<int>(i));
            nameOf_[i] = id;
        }
        lengthUsed_.assign(maxLength_ + 1, false);
        for (const std::u16string& k : keys_)
            lengthUsed_[k.size()] = true;
        for (const std::vector<int>& p : positions) {
            cursor_.push_back(order_.size());
            order_.insert(order_.end(), p.begin(), p.end());
            end_.push_back(order_.size());
        }
    }

    bool empty() const { return keys_.empty(); }
    int nameOf(std::size_t constant) const { return nameOf_[constant]; }
    const std::u16string& key(int id) const { return keys_[static_cast<std::size_t>(id)]; }

    // The first constant at or after `from` whose name occurs in `t`; INT_MAX if none.
    int nextOccurring(std::u16string_view t, int from, Work& work) {
        int best = INT_MAX;
        char16_t window[64];
        const std::size_t maxLength = std::min<std::size_t>(maxLength_, std::size(window));
        const std::size_t n = t.size();
        work.spend(static_cast<std::uint64_t>(n) * maxLength);
        for (std::size_t p = 0; p < n; ++p) {
            std::uint64_t h = HashSeed;
            const std::size_t upTo = std::min(maxLength, n - p);
            for (std::size_t len = 1; len <= upTo; ++len) {
                window[len - 1] = folded(t[p + len - 1]);
                h = hashStep(h, window[len - 1]);
                if (!lengthUsed_[len])
                    continue;
                const int id = find(h, window, len);
                if (id < 0)
                    continue;
                const int next = nextOf(id, from);
                if (next < best) {
                    best = next;
                    if (best == from)
                        return best;
                }
            }
        }
        if (maxLength < maxLength_) {
            // Names longer than the window: rare enough for a direct search each.
            for (std::size_t id = 0; id < keys_.size(); ++id) {
                if (keys_[id].size() <= maxLength)
                    continue;
                const int next = nextOf(static_cast<int>(id), from);
                if (next < best && countMatches(t, keys_[id], 1) > 0)
                    best = next;
            }
        }
        return best;
    }

private:
    int find(std::uint64_t h, const char16_t* key, std::size_t len) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = mix(h) & mask;; s = (s + 1) & mask) {
            const int id = slots_[s];
            if (id < 0)
                return -1;
            if (hashes_[static_cast<std::size_t>(id)] == h &&
                std::u16string_view(keys_[static_cast<std::size_t>(id)]) ==
                    std::u16string_view(key, len))
                return id;
        }
    }
    void insert(std::uint64_t h, int id) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t s = mix(h) & mask;
        while (slots_[s] >= 0)
            s = (s + 1) & mask;
        slots_[s] = id;
    }
    static std::size_t mix(std::uint64_t h) { return static_cast<std::size_t>(h ^ (h >> 29)); }

    // The name's first constant at or after `from` (the search only moves forward).
    int nextOf(int id, int from) {
        std::size_t& c = cursor_[static_cast<std::size_t>(id)];
        const std::size_t e = end_[static_cast<std::size_t>(id)];
        while (c < e && order_[c] < from)
            ++c;
        return c < e ? order_[c] : INT_MAX;
    }

    std::vector<std::u16string> keys_;
    std::vector<std::uint64_t> hashes_;
    std::vector<int> slots_;
    std::vector<int> nameOf_;
    std::vector<int> order_;
    std::vector<std::size_t> cursor_;
    std::vector<std::size_t> end_;
    std::vector<bool> lengthUsed_;
    std::size_t maxLength_ = 0;
};

} // namespace

QString substituteConstants(const QString& expression, const std::vector<Constant>& constants,
                            const Regional& regional) {
    if (constants.empty())
        return expression;
    NameTable names(constants);
    if (names.empty())
        return expression;
    Work work;

    // The text is the caller's until the first constant rewrites it.
    QString text = expression;
    QString next;
    auto view = [&] {
        return std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()),
                                   static_cast<std::size_t>(text.size()));
    };
    auto occurrences = [&](std::u16string_view key) {
        work.spend(text.size());
        return countMatches(view(), key, SIZE_MAX);
    };
    auto apply = [&](std::size_t constant, std::size_t count) {
        const QString by = NumberText(constants[constant].value, regional);
        replaceMatches(view(), names.key(names.nameOf(constant)),
                       std::u16string_view(reinterpret_cast<const char16_t*>(by.constData()),
                                           static_cast<std::size_t>(by.size())),
                       count, next, work);
        text.swap(next);
        next = QString(); // the old text goes now, not at the next rewrite
    };

    constexpr int DirectTries = 8;
    const int total = static_cast<int>(constants.size());
    int from = 0;
    while (from < total) {
        bool applied = false;
        for (int tries = 0; from < total && tries < DirectTries; ++from) {
            const int id = names.nameOf(static_cast<std::size_t>(from));
            if (id < 0)
                continue;
            ++tries;
            if (const std::size_t count = occurrences(names.key(id))) {
                apply(static_cast<std::size_t>(from), count);
                ++from;
                applied = true;
                break;
            }
        }
        if (applied || from >= total)
            continue;
        const int found = names.nextOccurring(view(), from, work);
        if (found >= total)
            break;
        const std::u16string_view key = names.key(names.nameOf(static_cast<std::size_t>(found)));
        apply(static_cast<std::size_t>(found), occurrences(key));
        from = found + 1;
    }
    return text;
}

QString replaceNames(const QString& expression, const std::vector<Constant>& constants,
                     const Regional& regional) {
    return substituteConstants(replaceTangentName(expression), constants, regional);
}

} // namespace korvel
