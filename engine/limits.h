// Resource limits that keep any input from exhausting the process.
#pragma once

#include <cstddef>

namespace korvel::engine::detail {

// Pending operators and brackets: 1,000,000 nested brackets fit comfortably;
// beyond this the evaluation fails with 28 "Out of stack space".
inline constexpr std::size_t kMaxPendingOperators = std::size_t{1} << 22;

// Longest string any operation may build, and the text functions such as
// Space, String and Replace may produce in one evaluation (14 "Out of string space").
inline constexpr std::size_t kMaxStringLength = std::size_t{1} << 26;
inline constexpr std::size_t kStringBudget = std::size_t{1} << 27;

// Text that concatenations may write in one evaluation: appends to a growing
// left side are cheap, but right-nested chains copy their text at every level.
inline constexpr std::size_t kCopyBudget = std::size_t{1} << 30;

} // namespace korvel::engine::detail
