#pragma once

#include "core/prelude.h"

namespace game {

class HeroFigure;

/// A stand that shows one hero outside battle. All but `Show`, `Load` and `Hide` throw while it is empty.
class HeroSpawner : public Component {
public:
    void Show(const Prefab<>& unit, int32_t heroId, int32_t costume);
    /// Shows the hero in a later frame, once its model has loaded, and then runs `onShown`. The last request wins.
    void Load(int32_t heroId, int32_t costume, Action onShown = {});
    /// Also drops a pending load.
    void Hide();

    void SetCasualAnimation(int pose) const;
    void SetMainScreenIdleClick() const;
    void Rotate(Quat rotation) const;
    /// Shows the set aura of the player's copy of the hero; throws if they have none.
    void CheckEquipBonus(const Player& player) const;

    /// The load of the hero that is to stand here next; whoever starts another stops this one.
    TaskHandle PendingLoad;

private:
    HeroFigure& Shown() const;

    Handle<HeroFigure> _shown;
    int32_t _heroId = 0;
};

}  // namespace game
