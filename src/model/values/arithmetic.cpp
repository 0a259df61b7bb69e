#include "model/values/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace model {

int32_t Truncate(double value) {
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int32_t RoundToEven(double value) {
    return Truncate(std::nearbyint(value));
}

int32_t PercentOf(int32_t percent, int32_t value) {
    return Truncate(percent / 100.0 * value);
}

}  // namespace model
