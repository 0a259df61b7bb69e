/*
 * Plays a commander's casts, hits and fall on the model and resource set that SetFromHero hands
 * over, which has to happen before any other call. Casts and hits take turns through _isMoving.
 * Health drops as soon as damage arrives, while the bar and the fall follow at the end of the
 * reaction. Once _isDead is set, nothing here clears it.
 */
#include "battle/units/base_player.h"

#include "battle/effects/hero_particle_manager.h"
#include "battle/game_manager.h"
#include "battle/units/unit_pools.h"
#include "core/translation/translate.h"
#include "model/records/simple_player.h"
#include "model/values/arithmetic.h"

namespace game {

void BasePlayer::SetFromHero(const Shared<SimplePlayer>& player, HeroModel& model, HeroPoolingResources& resources,
                             GameManager& manager) {
    _manager = manager;
    _resources = resources;
    Model = model;
    SetPlayerData(player);
}

void BasePlayer::SetPlayerData(const Shared<SimplePlayer>& player) {
    PlayerData = player;
    PlayerId = player->PlayerId;
    // A new player fights the first battle before choosing a name.
    PlayerName = player->PlayerName.empty() ? Translate::String("Traveler") : player->PlayerName.Text();
    Health = BaseHp = player->Health;
    Team = player->Team;
    _resources->HeroName->SetText(PlayerName);
    RefreshStats();
    Model->HeroAnimator->Idle();
}

// Hiding the field cuts a hit's reaction short, and stands a fallen figure up again.
void BasePlayer::OnEnable() {
    RefreshStats();
    // Before SetPlayerData has run, health and BaseHp are both 0; without this test, being enabled
    // that early would count as a death.
    if (BaseHp > 0) DieIfSpent();
}

Routine BasePlayer::PlayCast() {
    co_await Until([this] { return !_isMoving; });
    // Tested after the wait, since the hit waited for may have been the last; the cast would stand
    // the fallen figure up.
    if (_isDead) co_return;
    const ScopedFlag busy{_isMoving};
    Model->HeroAnimator->Buff();
    co_await Seconds(IHeroAnimator::ActionSeconds);
    Model->HeroAnimator->Idle();
}

void BasePlayer::PlayerTakeDamage(int32_t damage, std::optional<AttackType> attackType, bool crit) {
    // At a health of 10, two quick hits of 6 spend it before either reaction plays. The first
    // reaction then ends in the fall, and the second shows just its number.
    Health = SaturatingSubtract(Health, damage);
    StartRoutine(PlayHit(damage, attackType, crit));
}

Routine BasePlayer::PlayHit(int32_t damage, std::optional<AttackType> attackType, bool crit) {
    co_await Until([this] { return !_isMoving; });
    const ScopedFlag busy{_isMoving};
    if (!_isDead) Model->HeroAnimator->TakeHit();
    co_await Seconds(IHeroAnimator::ImpactSeconds);

    using enum FloatingNumberColor;
    FloatingNumbers::Create(Model->FloatingOrigin(), damage, *_manager, GetNode(), crit ? None : Red,
                            crit ? Red : None);
    // A fallen commander has given its resource set back, so the lines below would have none to
    // use.
    if (_isDead) co_return;
    _resources->ParticleManager->TakeAttack(attackType, _manager.Get());
    RefreshStats();
    co_await Seconds(IHeroAnimator::RecoverySeconds);
    Model->HeroAnimator->Idle();
    DieIfSpent();
}

void BasePlayer::DieIfSpent() {
    // Health regained after the fall does not revive it. A repeated call plays the fall again but
    // returns the set just once, as the exchange empties the handle.
    if (Health > 0 && !_isDead) return;
    _isDead = true;
    if (_resources) _manager->HeroResourcesPool->AddToPool(*std::exchange(_resources, nullptr));
    Model->HeroAnimator->Die();
}

void BasePlayer::ActivateFloatingNumber(int32_t amount) {
    using enum FloatingNumberColor;
    FloatingNumbers::Create(Model->FloatingOrigin(), amount, *_manager, GetNode(), Green, None);
}

void BasePlayer::RefreshStats() const {
    if (_resources) _resources->HpBar->SetFill(GetHpPercent());
}

float BasePlayer::GetHpPercent() const {
    return GameManager::GetHpPercent(static_cast<float>(Health), static_cast<float>(BaseHp));
}

std::string BasePlayer::GetCheatCode() const {
    return fmt::format("<Player={}>", std::string_view{PlayerName});
}

}  // namespace game
