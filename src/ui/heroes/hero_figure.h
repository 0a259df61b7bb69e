#pragma once

#include "core/prelude.h"

namespace game {

/// A hero as a stand outside battle shows it. The battle's units are such figures.
class HeroFigure : public Component {
public:
    /// Shows its model in that costume.
    virtual void ShowCostume(int32_t costume) = 0;
    /// Plays one of the idle poses of the home screen.
    virtual void CasualAnimation(int pose) = 0;
    /// Lets a tap on it play its greeting.
    virtual void SetMainScreenIdleClick() = 0;
    /// Shows the aura of a full set, if the hero wears one.
    virtual void CheckEquipmentForSpecialSetBonus(const Hero& hero) = 0;
};

}  // namespace game
