// What a unit plays over several frames. Hiding or destroying the unit cancels any of these at any wait, so whatever
// the battle depends on is done in a clean-up.

#include "battle/effects/hero_particle_manager.h"
#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/field/floor_block.h"
#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "battle/units/unit_pools.h"
#include "engine/render3d/view/collider.h"
#include "model/messages/battle_messages.h"
#include "model/values/arithmetic.h"

namespace game {
namespace {

constexpr float CellsPerSecond = 5;
constexpr float RunUpSeconds = 0.1f;
constexpr float CutsceneLeadSeconds = 0.5f;
constexpr float DeathSeconds = 2.5f;

ParticleColor AuraOf(CardType type) {
    switch (type) {
        case CardType::Class: return ParticleColor::Yellow;
        case CardType::Support: return ParticleColor::Green;
        case CardType::Enchant: return ParticleColor::Red;
        default: return ParticleColor::Blue;
    }
}

// The order decides: a defended hit is blue even if it is critical or has no attacker. An
// undefended critical hit gets None here because PlayHit passes red as its other colour.
FloatingNumberColor OutlineOfHit(bool isDefended, bool hasAttacker, bool crit) {
    if (isDefended) return FloatingNumberColor::Blue;
    if (!hasAttacker) return FloatingNumberColor::Yellow;
    return crit ? FloatingNumberColor::None : FloatingNumberColor::Red;
}

}  // namespace

ScopeExit BaseHero::HoldAnimationLock() const {
    if (_manager) _manager->AddGameplayEvent();
    // The manager's handle is copied, so the release does not reach through a unit that may be
    // gone by then. Every added event is paired with one removal, even when the routine is
    // cancelled.
    return ScopeExit{[manager = _manager] {
        if (manager) manager->RemoveGameplayEvent();
    }};
}

// Queues the presentations on IsMoving. A caller has to raise the flag right after this wait, with
// no other wait between, or two of them could start together.
Wait BaseHero::UntilFree() const {
    return Until([this] { return !IsMoving; });
}

void BaseHero::MoveTo(FloorBlock& block) {
    // Keeping the world position across the change of parent turns the local position into the way
    // still to walk. Between unscaled cells 2 units apart it starts 2 long and takes 0.4 s at 5
    // per second, after the run-up.
    const Vec3 position = GetNode().Position();
    GetNode().SetParent(block.GetNode());
    GetNode().SetPosition(position);
    StartRoutine(PlayMove());
}

Routine BaseHero::PlayMove() {
    Vec3& offset = GetNode().LocalPosition;
    // If the walk is cancelled, the unit still ends up on its new cell, whose child it already is.
    const ScopeExit arrive{[&offset] { offset = Vec3{0}; }};
    auto lock = HoldAnimationLock();
    co_await UntilFree();
    const ScopedFlag busy{IsMoving};
    Model->HeroAnimator->Run();
    co_await Seconds(RunUpSeconds);
    // The turn may change while it walks.
    lock.RunNow();
    while ((offset = MoveTowards(offset, Vec3{0}, CellsPerSecond * DeltaTime())) != Vec3{0}) co_await NextFrame();
    Model->HeroAnimator->Idle();
}

void BaseHero::PushbackTo(FloorBlock& block) {
    GetNode().SetParent(block.GetNode());
    // Jumps there without a queue. A walk under way shares this offset, finds it at zero and ends.
    GetNode().LocalPosition = Vec3{0};
    HeroParticleManager->PushBack(_manager.Get());
}

void BaseHero::GiveDamage(bool magic, Action onComplete, const UnitAttackModel& attack, BaseHero* defender) {
    // Applies the hit before returning, with no routine and no lock.
    if (attack.DontAnimate) {
        if (onComplete) onComplete();
        return;
    }
    const auto classCard = attack.ClassAttack ? std::optional{attack.ClassAttackClass} : std::nullopt;
    StartRoutine(PlayAttack(magic, std::move(onComplete), classCard, defender));
}

Routine BaseHero::PlayAttack(bool magic, Action onComplete, std::optional<int32_t> classCard,
                             Handle<BaseHero> defender) {
    const auto lock = HoldAnimationLock();
    // Declared after the lock and so destroyed before it: a strike that is cut short still applies
    // its hit while the lock is held.
    ScopeExit hit{[this, &onComplete] {
        const bool isBattleOver = _manager && _manager->GetNode().IsDestroyed();
        if (onComplete && !isBattleOver) onComplete();
    }};
    co_await UntilFree();
    const ScopedFlag busy{IsMoving};
    // The exchange both tests and sets the flag, so one cutscene is shown until the flag is
    // cleared. An attack without a class card stops at the first test and does not use it up.
    if (classCard && !std::exchange(HasClassAttacked, true)) {
        Model->HeroCardAnimation(*classCard, *this, defender.Get(), *_manager);
        co_await Seconds(CutsceneLeadSeconds);
    }
    HeroParticleManager->DoAttack(Identifier, _manager.Get());
    Model->Attack(_manager.Get());
    // The hit is applied as the swing begins; a defender that is free then waits ImpactSeconds in
    // PlayHit before it shows the impact.
    hit.RunNow();
    magic ? Model->HeroAnimator->MagicAttack() : Model->HeroAnimator->MeleeAttack();
    co_await Seconds(IHeroAnimator::ActionSeconds);
    Model->HeroAnimator->Idle();
}

void BaseHero::TakeDamage(int32_t damage, std::optional<model::AttackType> attackType, bool magicAttack, bool crit) {
    // Health falls at once and the bar follows in PlayHit. Hits of 10 and 20 in quick succession
    // take 100 to 70 straight away, so the first reaction already draws 70.
    Stats->Health = SaturatingSubtract(Stats->Health, damage);
    StartRoutine(PlayHit(damage, attackType, magicAttack, crit));
}

Routine BaseHero::PlayHit(int32_t damage, std::optional<model::AttackType> attackType, bool magicAttack, bool crit) {
    const auto lock = HoldAnimationLock();
    co_await UntilFree();
    const ScopedFlag busy{IsMoving};
    Model->HeroAnimator->TakeHit();
    co_await Seconds(IHeroAnimator::ImpactSeconds);

    HeroParticleManager->TakeAttack(attackType, _manager.Get());
    Model->Hit(_manager.Get());
    // Read at the moment of impact, and used just for the shield and the number's colour; the
    // damage was taken off earlier.
    const bool isDefended = magicAttack ? IsMagicDefending : IsDefending;
    if (isDefended) HeroParticleManager->ShowShield(_manager.Get());
    HeroParticleManagerV2::HitParticle(*this);
    FloatingNumbers::Create(Model->FloatingOrigin(), damage, *_manager, GetNode(),
                            OutlineOfHit(isDefended, attackType.has_value(), crit),
                            crit ? FloatingNumberColor::Red : FloatingNumberColor::None);
    RefreshStats();
    co_await Seconds(IHeroAnimator::RecoverySeconds);
    Model->HeroAnimator->Idle();
}

void BaseHero::AddCard(const Shared<Card>& card) {
    if (card->Type == CardType::Class) Model->HeroCardActivation(card->Identifier, *this, *_manager);
    card->CooldownLeft = card->TurnMax;
    // The card counts as held from here on, before its buff has had its turn to play.
    ActiveCards.push_back(card);
    StartRoutine(PlayBuff(card));
}

// The card is taken by value so that the routine keeps it alive across its waits.
Routine BaseHero::PlayBuff(Shared<Card> card) {
    const auto lock = HoldAnimationLock();
    co_await UntilFree();
    const ScopedFlag busy{IsMoving};
    // Goes by the cards held now, so a class card removed while this waited does not light the
    // aura.
    CheckClassAura();
    HeroParticleManager->AddCard(AuraOf(card->Type));
    FloatingNumbers::Create(Model->FloatingOrigin(), card, *_manager, GetNode());
    Model->HeroAnimator->Buff();
    co_await Seconds(IHeroAnimator::ActionSeconds);
    Model->HeroAnimator->Idle();
}

void BaseHero::Die() {
    // Done before the queue, so that a dying unit no longer answers taps while earlier
    // presentations finish.
    TapArea->Pressed.Remove(*this);
    StartRoutine(PlayDeath());
}

Routine BaseHero::PlayDeath() {
    const auto lock = HoldAnimationLock();
    // Runs on cancellation too, and before the lock is released, so the battle does not go on with
    // the unit still standing.
    const ScopeExit vanish{[this] { Vanish(); }};
    co_await UntilFree();
    // Waits its turn so that earlier hits show first, and empties the bar even of a unit that dies
    // with health left.
    Stats->Health = 0;
    RefreshStats();
    Model->HeroAnimator->Die();
    Model->Die(_manager.Get());
    co_await Seconds(DeathSeconds);
}

void BaseHero::Vanish() {
    if (GetNode().IsDestroyed()) return;
    // The set is handed back before the node is destroyed, and the handles are cleared so that a
    // later RefreshStats leaves a bar alone that may serve another unit.
    _manager->HeroResourcesPool->AddToPool(*std::exchange(_heroPoolingResources, nullptr));
    HpBar = nullptr;
    // Its other presentations must not outlast the rig, which is no longer its own.
    SetActive(false);
    DestroyNode();
}

void BaseHero::ActivateParticle(IndependentParticles particle, bool wait) {
    if (wait) {
        StartRoutine(PlayParticle(particle));
    } else {
        HeroParticleManager->ShowIndependentParticle(particle, Team, _manager.Get());
    }
}

Routine BaseHero::PlayParticle(IndependentParticles particle) {
    const auto lock = HoldAnimationLock();
    co_await UntilFree();
    // Passing false takes the immediate branch; true would queue a new routine again and again.
    ActivateParticle(particle, false);
}

}  // namespace game
