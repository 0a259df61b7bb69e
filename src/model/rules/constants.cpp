/*
 * Answers cost and chance questions from small tables indexed by colour, quality or piece count,
 * with a fallback for an index outside the table.
 */
#include "model/rules/constants.h"

#include <iterator>

#include "model/values/lookup.h"

namespace model {
namespace {

constexpr int32_t FewestFused = 2;

/// By colour from white to orange, for two to five pieces.
constexpr int32_t FusePercents[][4] = {
    {50, 75, 100, 100}, {30, 60, 90, 100}, {20, 40, 60, 99}, {10, 20, 30, 66}, {5, 10, 15, 33},
};

}  // namespace

int32_t Constants::GetFusionPotionCost(ColorLevel color) {
    return Lookup(color, {0, 1, 2, 3, 4}, 0);
}

int32_t Constants::GetCardFusePercent(int32_t count, ColorLevel color, bool fusionPotion) {
    const auto row = static_cast<int32_t>(color);
    if (row < 0 || row >= std::ssize(FusePercents)) return 0;
    // Three orange pieces and a potion give 3 + 1 - 2 = 2, so 15 %. One piece alone gives -1 and
    // therefore 0. The 64-bit sum keeps an extreme count from overflowing.
    return Lookup(int64_t{count} + (fusionPotion ? 1 : 0) - FewestFused, FusePercents[row], 0);
}

int32_t Constants::GetGemFuseCost(int32_t quality) {
    return Lookup(quality, {25000, 50000, 100000, 250000}, 1000000);
}

int32_t Constants::GetGemFusePercent(int32_t quality, int32_t count) {
    return GetCardFusePercent(count, static_cast<ColorLevel>(quality), false);
}

ReforgeCost Constants::GetReforgeCost(ColorLevel /*color*/) {
    return {.Diamonds = 250, .Fragments = 250};
}

}  // namespace model
