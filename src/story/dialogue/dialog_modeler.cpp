/*
 * Stands the speakers' models on three places and swaps them as the conversation goes on. `Show`
 * brings a place forward and hands `Stand` a model from the cache, or loads it and does so when it
 * arrives; `Clear` takes a model away after a short fade. `_places` tells who stands where and
 * `_cache` keeps one model for each hero, so a hero who changes sides is moved. `Refresh` empties
 * both before a new conversation.
 */
#include "story/dialogue/dialog_modeler.h"

#include "battle/effects/hero_particle_manager.h"
#include "battle/units/base_hero.h"
#include "engine/render3d/figure/animator.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

void DialogModeler::WireFields(Wirer& wirer) {
    WIRE(LeftParent, RightParent, CenterParent, LeftAnimator, RightAnimator, CenterAnimator, EffectHolder);
}

void DialogModeler::OnCreate() {
    // The order must be that of `PortraitSide`, Left, Right, Center, because `At` and `HeroAt` use
    // its value as the index.
    _places = {{{LeftParent, LeftAnimator}, {RightParent, RightAnimator}, {CenterParent, CenterAnimator}}};
}

void DialogModeler::Refresh() {
    for (Place& place : _places) {
        // Stopped so that a model still on its way cannot turn up in the next conversation.
        place.Loading.Stop();
        place.Hero = nullptr;
        place.Parent->DestroyChildren();
    }
    _cache.clear();
}

void DialogModeler::Show(PortraitSide side, int32_t heroId, bool heroNeedsParticles) {
    FadeIn(side);
    Place& place = At(side);
    // Without this, the model of an earlier speaker could arrive late and take the place from this
    // one.
    place.Loading.Stop();
    if (place.Hero && place.Hero->Identifier != heroId) std::exchange(place.Hero, nullptr)->SetActive(false);
    if (_cache.contains(heroId)) return Stand(*_cache.at(heroId), place, heroNeedsParticles);

    place.Loading = HeroResourceHolder::GetModelFromId(heroId, *this, [=, this, &place](const Prefab<>& model) {
        if (!model) return LogWarning("Speaker {} has no model", heroId);
        // Looked up again on arrival, since another place may have loaded the same hero in the
        // meantime.
        if (!_cache.contains(heroId)) {
            auto& hero = model.Instantiate(*place.Parent).Get<BaseHero>();
            hero.SetHeroForDialog();
            hero.Identifier = heroId;
            hero.Model->HeroAnimator->OneOff = true;
            _cache.emplace(heroId, hero);
        }
        Stand(*_cache.at(heroId), place, heroNeedsParticles);
    });
}

void DialogModeler::Stand(BaseHero& hero, Place& place, bool needsParticles) {
    Node& node = hero.GetNode();
    // Comes before the early return, so that a hero who already stands here still gets the effects
    // that a later line needs.
    if (needsParticles && !hero.HeroParticleManager) hero.HeroParticleManager = EffectHolder.Instantiate(node);
    if (place.Hero.Get() == &hero) return;
    // A hero has a single model, so one who moves from Left to Right must leave Left empty, or
    // `HeroAt` would find them on both.
    for (Place& other : _places) {
        if (other.Hero.Get() == &hero) other.Hero = nullptr;
    }
    place.Hero = hero;
    node.SetParent(*place.Parent);
    node.LocalPosition = Vec3{0};
    node.LocalRotation = Quat{1, 0, 0, 0};
    node.SetActive(true);
    hero.Model->HeroAnimator->CasualIdle();
}

void DialogModeler::Clear(PortraitSide side) {
    constexpr float fadeSeconds = 0.1f;
    Place& place = At(side);
    if (!place.Hero) return;
    place.Fader->SetBool("out", true);
    // The place is empty at once, while the model stays visible for the fade. It is then hidden
    // only if no place has taken it back by that time.
    Invoke(fadeSeconds, [this, hero = std::exchange(place.Hero, nullptr)] {
        const auto isBack = [&](const Place& each) { return each.Hero.Get() == hero.Get(); };
        if (hero && std::ranges::none_of(_places, isBack)) hero->SetActive(false);
    });
}

void DialogModeler::FadeIn(PortraitSide side) {
    for (const Place& place : _places) place.Fader->SetBool("out", &place != &At(side));
}

BaseHero* DialogModeler::HeroAt(PortraitSide side) const {
    return _places.at(static_cast<size_t>(side)).Hero.Get();
}

}  // namespace game
