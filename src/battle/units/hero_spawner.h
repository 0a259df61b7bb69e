#pragma once

#include "core/prelude.h"

namespace game {

class BaseHero;

/// A stand that shows one hero outside battle. All but `Show` and `Hide` throw while it is empty.
class HeroSpawner : public Component {
public:
    void Show(const Prefab<>& unit, int32_t heroId, int32_t costume);
    void Hide();

    void SetCasualAnimation(int pose) const;
    void SetMainScreenIdleClick() const;
    void Rotate(Quat rotation) const;
    /// Shows the set aura of the player's copy of the hero; throws if they have none.
    void CheckEquipBonus(const Player& player) const;

    /// The load of the hero that is to stand here next; whoever starts another stops this one.
    TaskHandle PendingLoad;

private:
    BaseHero& Shown() const;

    Handle<BaseHero> _shown;
    int32_t _heroId = 0;
};

}  // namespace game
