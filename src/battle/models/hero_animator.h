#pragma once

#include "core/prelude.h"

namespace game {

/// The variant of its family that an animator plays.
NAMED_ENUM(ClassType, Healer, Ranger, Mage, Trent, Spider, Magma, Bee, Bat, Golem, Dragon, Snake, Wolf, Treasure, Rue);

/// The families of figures, each with animator parameters of its own.
enum class AnimationBase {
    ElfModel,
    SkeletonWarrior,
    Wall,
    Brannoc,
    TrevaneMonster,
    Quillon,
    QuillonPriestPack,
    Warblade
};

/// Turns a unit's actions into the animator parameters of one family. An action that the family lacks does nothing.
class IHeroAnimator {
public:
    /// How long an action is given, and the two halves of a hit: until the blow lands, and after.
    static constexpr float ActionSeconds = 0.5f, ImpactSeconds = 0.15f, RecoverySeconds = 0.25f;

    virtual ~IHeroAnimator() = default;

    virtual void Run() {}
    /// Also withdraws the actions that are pending.
    virtual void Idle() {}
    virtual void TakeHit() {}
    virtual void Die() {}
    virtual void MeleeAttack() {}
    virtual void MagicAttack() {}
    virtual void Buff() {}
    /// The pose of a place on the home screen; a number that the family lacks gives pose 0.
    virtual void Casual(int) {}
    virtual void CasualIdle() {}
    virtual void Victory() {}

    /// Each action plays once, and the figure then returns to idle by itself.
    bool OneOff = false;
};

/// The family's adapter for the `Animator` on the model's node, whose controller it also chooses.
std::unique_ptr<IHeroAnimator> MakeHeroAnimator(AnimationBase family, ClassType type, Component& model);

}  // namespace game
