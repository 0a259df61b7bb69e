#pragma once

#include "core/prelude.h"
#include "story/dialogue/script_line.h"

namespace engine {
class Animator;
}

namespace game {

class BaseHero;
class HeroParticleManager;

/// A conversation's stage: three places where the speakers' models stand. Each model is loaded once a conversation.
class DialogModeler : public Component {
public:
    /// Empties the stage, and forgets the models.
    void Refresh();
    /// Brings the place forward and stands the hero there, at once or when the model has loaded.
    void Show(PortraitSide side, int32_t heroId, bool heroNeedsParticles);
    void Clear(PortraitSide side);
    /// Brings one place forward, and fades the others.
    void FadeIn(PortraitSide side);
    /// Null while nobody stands there.
    BaseHero* HeroAt(PortraitSide side) const;

    Handle<Node> LeftParent, RightParent, CenterParent;
    Handle<Animator> LeftAnimator, RightAnimator, CenterAnimator;
    Prefab<HeroParticleManager> EffectHolder;
    void WireFields(Wirer& wirer);

private:
    struct Place {
        Handle<Node> Parent{SetInCode};
        Handle<Animator> Fader{SetInCode};
        Handle<BaseHero> Hero{SetInCode};
        TaskHandle Loading;
    };

    void OnCreate() override;
    Place& At(PortraitSide side) { return _places.at(static_cast<size_t>(side)); }
    void Stand(BaseHero& hero, Place& place, bool needsParticles);

    std::array<Place, 3> _places;
    std::map<int32_t, Handle<BaseHero>> _cache;
};

}  // namespace game
