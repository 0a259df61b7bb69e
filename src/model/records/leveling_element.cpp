/*
 * Turns experience into levels and sets the cost of each next level. AddExperience() takes the
 * steps one at a time, because GetRequiredExp() derives each cost from the previous one.
 */
#include "model/records/leveling_element.h"

#include <algorithm>

#include "model/values/arithmetic.h"

namespace model {

bool LevelingElement::AddExperience(int32_t exp) {
    // Kept in a local because LevelingEvent() zeroes Exp. At level 1 with 10 of 16, gaining 30
    // makes 40: 16 and then 20 are paid, leaving 4 at level 3.
    int32_t total = SaturatingAdd(Exp, exp);
    const int32_t before = Level;
    while (Level < LevelCap && total >= ExpToLevel) {
        total = SaturatingSubtract(total, ExpToLevel);
        LevelingEvent();
    }
    Exp = Level >= LevelCap ? std::min(total, ExpToLevel) : total;
    if (Level == before) return false;
    Leveled();
    return true;
}

bool LevelingElement::LevelingEvent() {
    Exp = 0;
    Level = SaturatingAdd(Level, 1);
    GetRequiredExp(GetLevelConstant(Level));
    Leveled(Level);
    return true;
}

void LevelingElement::SetNewHero() {
    Level = 1;
    Exp = 0;
    // ExpToLevel must still be 0 here, so that level 1 costs (2 / 0.5)² - 0 = 16.
    GetRequiredExp(GetLevelConstant(Level));
    SetHero();
}

int32_t LevelingElement::GetRequiredExp(double lvlConst) {
    const int32_t next = SaturatingAdd(Level, 1);
    const double root = next / lvlConst;
    // The later levels are let off less of what the level before them cost.
    const int32_t divisor = next < 30 ? 1 : next < 40 ? 2 : next < 45 ? 3 : 5;
    ExpToLevel = SaturatingSubtract(Truncate(root * root), ExpToLevel / divisor);
    return ExpToLevel;
}

double LevelingElement::GetLevelConstant(std::optional<int32_t> /*newLevel*/) {
    return 0.5;
}

}  // namespace model
