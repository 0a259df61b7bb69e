#pragma once

#include <cstddef>
#include <cstdint>

namespace model {

/// The entry of a table at a number or an enumeration's value, or the fallback when the table has none there.
template <class Index, class T, size_t Size>
constexpr T Lookup(Index index, const T (&table)[Size], T fallback) {
    const auto position = static_cast<int64_t>(index);
    return position >= 0 && position < static_cast<int64_t>(Size) ? table[position] : fallback;
}

}  // namespace model
