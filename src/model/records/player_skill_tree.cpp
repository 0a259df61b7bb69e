/*
 * Turns the gems in a player's five sockets into a strength for each colour. GetColorValues adds
 * up GetValue for the filled sockets of one colour and caps the sum, while GetValue looks the gem
 * up in a fixed table.
 */
#include "model/records/player_skill_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace model {
namespace {

/// A graded gem is worth its value once more for each grade.
struct Gem {
    GemColor Color;
    int32_t Value;
    bool IsGraded;
};

constexpr Gem Gems[] = {
    {GemColor::Green, 1, true}, {GemColor::Purple, 1, true},  {GemColor::Blue, 20, true},
    {GemColor::Red, 10, true},  {GemColor::Orange, 1, false}, {GemColor::Yellow, 1, false},
    {GemColor::Cyan, 2, false}, {GemColor::Blue2, 2, false},  {GemColor::Pink, 5, false},
};
constexpr int32_t HighestGrade = 4;
constexpr int32_t ColorCap = 100;

}  // namespace

int32_t PlayerSkillTree::GetValue(const Slot& slot) {
    for (const Gem& gem : Gems) {
        if (gem.Color != slot.Color) continue;
        if (!gem.IsGraded) return gem.Value;
        // A blue gem of grade 2 gives 20 * 3 = 60. A grade outside 0 to 4 falls through to the
        // throw below.
        if (slot.Grade >= 0 && slot.Grade <= HighestGrade) return gem.Value * (slot.Grade + 1);
    }
    throw std::invalid_argument(fmt::format("Unknown slot was given {0} {1}", EnumName(slot.Color), slot.Grade));
}

int32_t PlayerSkillTree::GetColorValues(GemColor color) const {
    int32_t sum = 0;
    for (const auto& slot : {Slot1, Slot2, Slot3, Slot4, Slot5})
        if (slot && slot->Color == color) sum += GetValue(*slot);
    // Two blue gems of grade 4 add up to 200 and count as 100.
    return std::min(sum, ColorCap);
}

}  // namespace model
