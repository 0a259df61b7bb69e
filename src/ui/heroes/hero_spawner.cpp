/*
 * Keeps one hero's figure under its node and replaces it with each `Show`. `Load` fetches the
 * layout and then goes through `Show`, so the former figure stays until the new one is ready. The
 * calls that pose, turn or decorate the figure reach it through `Shown`, which throws while there
 * is none.
 */
#include "ui/heroes/hero_spawner.h"

#include "ui/heroes/hero_figure.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

void HeroSpawner::Show(const Prefab<>& unit, int32_t heroId, int32_t costume) {
    GetNode().DestroyChildren();
    _heroId = heroId;
    _shown = unit.Instantiate(GetNode()).Get<HeroFigure>();
    _shown->ShowCostume(costume);
}

void HeroSpawner::Load(int32_t heroId, int32_t costume, Action onShown) {
    // Without this, a slower earlier load could finish last and replace the hero asked for later.
    PendingLoad.Stop();
    PendingLoad = HeroResourceHolder::GetModelFromId(heroId, *this, [=, this](Prefab<> unit) {
        // If there is no layout, the stand keeps its present figure and `onShown` does not run.
        if (!unit) return;
        Show(unit, heroId, costume);
        if (onShown) onShown();
    });
}

void HeroSpawner::Hide() {
    PendingLoad.Stop();
    GetNode().DestroyChildren();
    _shown = nullptr;
}

HeroFigure& HeroSpawner::Shown() const {
    if (!_shown) throw std::logic_error("Show must be called first");
    return *_shown;
}

void HeroSpawner::SetCasualAnimation(int pose) const {
    Shown().CasualAnimation(pose);
}

void HeroSpawner::SetMainScreenIdleClick() const {
    Shown().SetMainScreenIdleClick();
}

void HeroSpawner::Rotate(Quat rotation) const {
    Shown().GetNode().LocalRotation = rotation;
}

void HeroSpawner::CheckEquipBonus(const Player& player) const {
    HeroFigure& unit = Shown();
    for (const auto& hero : player.HeroCollection) {
        // `_heroId` was set together with the figure, so the bonus is that of the hero on show.
        if (hero->Identifier == _heroId) return unit.CheckEquipmentForSpecialSetBonus(*hero);
    }
    throw std::out_of_range(fmt::format("the player does not own hero {}", _heroId));
}

}  // namespace game
