#pragma once

#include <cstdint>
#include <limits>

// Arithmetic that is defined for every value a peer can send.
namespace model {

/// The nearest 32-bit value.
constexpr int32_t Saturate(int64_t value) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    return value < lowest ? lowest : value > highest ? highest : static_cast<int32_t>(value);
}
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Saturate(int64_t{a} + b);
}
constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) {
    return Saturate(int64_t{a} - b);
}
constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) {
    return Saturate(int64_t{a} * b);
}

/// Truncates toward zero and saturates; not-a-number gives 0.
int32_t Truncate(double value);

/// Rounds with ties to even and saturates; not-a-number gives 0.
int32_t RoundToEven(double value);

/// Divides first and truncates last, as the servers do: 29 % of 100 is 28.
int32_t PercentOf(int32_t percent, int32_t value);

}  // namespace model
