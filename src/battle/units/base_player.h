#pragma once

#include "battle/models/hero_model.h"

namespace game {

class GameManager;
class HeroPoolingResources;

/// A player's commander on the field, made by `BaseHero::MakeAsPlayer`. It never holds the animation lock.
class BasePlayer : public Component {
public:
    void SetFromHero(const Shared<SimplePlayer>& player, HeroModel& model, HeroPoolingResources& resources,
                     GameManager& manager);

    /// The pose with which it sends out a unit or a card.
    void Cast() { StartRoutine(PlayCast()); }
    /// It falls by itself after the hit that empties its health. Damage that no unit dealt has no attack type.
    void PlayerTakeDamage(int32_t damage, std::optional<AttackType> attackType, bool crit);
    /// Shows the number of a heal.
    void ActivateFloatingNumber(int32_t amount);
    void RefreshStats() const;
    float GetHpPercent() const;
    /// Its tag in the battle log.
    std::string GetCheatCode() const;

    Shared<SimplePlayer> PlayerData;
    String PlayerId, PlayerName;
    int32_t Health = 0;
    /// The health that it began with.
    int32_t BaseHp = 0;
    model::Team Team{};
    Handle<HeroModel> Model;

private:
    void SetPlayerData(const Shared<SimplePlayer>& player);
    void OnEnable() override;
    Routine PlayCast();
    Routine PlayHit(int32_t damage, std::optional<AttackType> attackType, bool crit);
    void DieIfSpent();

    bool _isMoving = false;
    bool _isDead = false;
    Handle<GameManager> _manager;
    /// Unset once it has died.
    Handle<HeroPoolingResources> _resources;
};

}  // namespace game
