#include "model/rules/hero_costs.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "model/records/hero.h"
#include "model/records/player_skill_tree.h"
#include "model/rules/constants.h"

namespace model {
namespace {

using GemCosts = Constants::GemCosts;

constexpr std::array GradeValues{GemCosts::Grade1EquipCost, GemCosts::Grade2EquipCost, GemCosts::Grade3EquipCost,
                                 GemCosts::Grade4EquipCost, GemCosts::Grade5EquipCost};

int32_t GradeValue(int32_t grade, const char* error) {
    if (grade < 0 || grade >= std::ssize(GradeValues)) throw std::invalid_argument(error);
    return GradeValues.at(static_cast<size_t>(grade));
}

}  // namespace

SkillCost GetSkillCost(const Hero& hero) {
    return {.Major = GetSkillCurrencies(hero.SkillLevel, hero.SkillBookType),
            .Minor = GetSkillCurrencies(hero.SkillLevel, hero.SkillBookTypeMinor),
            .MajorCount = hero.SkillLevel == MaxSkillLevel - 1 ? 10 : 5,
            .MinorCount = hero.SkillLevel == 0 ? 0 : 5};
}

BasicCurrency GetSkillCurrencies(int32_t level, int32_t bookType) {
    using enum BasicCurrency;
    // Each is followed by its three larger sizes.
    constexpr std::array smallBooks{BookSmallGreen,  BookSmallBlue, BookSmallWhite,
                                    BookSmallPurple, BookSmallRed,  BookSmallYellow};
    if (level < 0 || level >= MaxSkillLevel || bookType < 0 || bookType >= std::ssize(smallBooks)) return BookSmallRed;
    const auto small = static_cast<int32_t>(smallBooks.at(static_cast<size_t>(bookType)));
    return static_cast<BasicCurrency>(small + std::min(level, 3));
}

Shared<Slot>& GemSlot(PlayerSkillTree& tree, int32_t number) {
    const std::array slots{&tree.Slot1, &tree.Slot2, &tree.Slot3, &tree.Slot4, &tree.Slot5};
    return *slots.at(static_cast<size_t>(number) - 1);
}

int32_t GetCostFromGrade(int32_t grade) {
    return GradeValue(grade, "grade is not accurate");
}

int32_t GetRemovalCost(const Slot* slot) {
    if (!slot) throw std::invalid_argument("Given slot was null");
    return 4 * GradeValue(slot->Grade, "Slot grade could not be found");
}

int32_t GetGemSellPrice(int32_t grade) {
    return GetCostFromGrade(grade) / 10;
}

}  // namespace model
