#include "model/rules/gems.h"

#include <array>

namespace model {

std::optional<GemKind> AsGem(BasicCurrency item) {
    using enum GemColor;
    // In the order of `BasicCurrency`, where the small gems of a colour follow one another by grade.
    constexpr std::array smallColors{Green, Red, Blue, Purple};
    constexpr std::array bigColors{Green, Red, Blue, Purple, Yellow, Cyan, Orange, Pink, Blue2};
    if (item < BasicCurrency::GemGreenCircle || item > BasicCurrency::GemBigBlue2) return std::nullopt;
    const auto after = [item](BasicCurrency first) { return static_cast<int32_t>(item) - static_cast<int32_t>(first); };
    if (item >= BasicCurrency::GemBigGreen)
        return GemKind{bigColors.at(after(BasicCurrency::GemBigGreen)), BigGemLevel};
    const int32_t index = after(BasicCurrency::GemGreenCircle);
    return GemKind{smallColors.at(index / BigGemLevel), index % BigGemLevel};
}

}  // namespace model
