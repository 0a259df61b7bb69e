#pragma once

#include "battle/models/hero_model.h"
#include "model/messages/message_enums.h"
#include "ui/heroes/hero_figure.h"

namespace engine {
class Collider;
struct WorldPress;
}  // namespace engine

namespace model {
struct UnitAttackModel;
}

namespace game {

class BasePlayer;
class FloorBlock;
class GameManager;
class HeroParticleManager;
class HeroPoolingResources;

/// The root of every unit template: a hero, monster, summon or wall as it is shown, in battle or out of it.
///
/// It decides nothing. Its presentations play one after another, and each holds the battle's animation lock from the
/// moment it is asked for until it ends, is cancelled or dies with the unit.
class BaseHero : public HeroFigure {
public:
    /// Makes a fresh copy of a template a battle unit.
    void SetFromHeroModel(const Shared<Hero>& hero, GameManager& manager);
    /// Makes it a commander instead, and switches this component off.
    BasePlayer& MakeAsPlayer(const Shared<SimplePlayer>& player, bool isLeft, GameManager& manager);
    /// Faces the enemies of that side. Until then it faces +z.
    void SetOrientation(model::Team team);
    /// Shows the model in `Costume`.
    virtual void SetModel();
    void ShowCostume(int32_t costume) override {
        Costume = costume;
        SetModel();
    }
    void CasualAnimation(int pose) override;
    void SetMainScreenIdleClick() override;
    /// Shows the first model, without its particles.
    void SetHeroForDialog();
    /// Needs a `HeroParticleManager`.
    void ShowShadowHero(bool distort);
    void CheckEquipmentForSpecialSetBonus(const Hero& hero) override;
    void SetSpecialSetBonusParticle(EquipStat stat);

    void MoveTo(FloorBlock& block);
    void PushbackTo(FloorBlock& block);
    /// `onComplete` applies the hit, and runs even if the strike is cut short. A commander is a null defender.
    void GiveDamage(bool magic, Action onComplete, const UnitAttackModel& attack, BaseHero* defender);
    /// Damage that no unit dealt has no attack type.
    void TakeDamage(int32_t damage, std::optional<model::AttackType> attackType, bool magicAttack, bool crit);
    void TakeHeal(int32_t amount);
    void AddCard(const Shared<Card>& card);
    void RemoveCard(const Shared<Card>& card);
    /// Falls, and is destroyed 2.5 s later.
    void Die();
    /// At the end of the local player's turn: takes up the defence of its cards, and counts them down.
    void EndTurn();
    /// Takes up the card's defence, if it has one.
    void IsCardDefense(const Card& card);
    virtual void StartTurn(GameManager&, bool /*isSpawn*/) {}
    void IsMagicAttackIndicator(bool isOn);
    void ActivateParticle(IndependentParticles particle, bool wait);
    void RefreshStats();
    /// Does nothing outside a battle.
    void PlaySound(const AudioClip& clip, std::string name = {}) const;

    /// Whether the card cannot be given to it: another hero's class card, or one of a type that it holds.
    virtual bool HasCard(const Card& card) const;
    bool IsCardLocked() const;
    float GetHpPercent() const;
    /// Its tag in the battle log.
    std::string GetCheatCode() const;

    /// The record that it was spawned from, whose `Stats` it shares.
    Shared<Hero> HeroData;
    Shared<CharacterStatModel> Stats;
    int32_t ElementId = 0;
    int32_t Identifier = 0;
    int32_t HeroLevel = 0;
    int32_t Costume = 0;
    String HeroName, PlayerId;
    float BaseHp = 0;
    model::Team Team{};
    model::AttackType AttackType{};
    std::vector<Shared<Card>> ActiveCards, StatusEffects;
    bool IsSummon = false;
    /// One of its presentations is playing.
    bool IsMoving = false;
    bool IsDefending = false, IsMagicDefending = false;
    bool IsMagicAttack = false;
    /// The cutscene of a class attack was shown in this turn.
    bool HasClassAttacked = false;

    /// What a tap does, unless the interface covers the unit.
    Action ClickCallbackMain;
    /// What a tap does instead while a card is aimed, whatever covers the unit.
    Action ClickCallback;

    /// From the borrowed resource set; a dialogue gives a speaker a rig of its own.
    Handle<game::HeroParticleManager> HeroParticleManager{SetInCode};
    Handle<FillBar> HpBar{SetInCode};
    Handle<Label> FloatingName{SetInCode};

    /// The model that is shown.
    Handle<HeroModel> Model;
    Handle<Collider> TapArea;
    WIRED(Model, TapArea)

protected:
    void OnCreate() override;

private:
    void OnEnable() override;
    void OnPress(const WorldPress& press) const;
    void BorrowResources(GameManager& manager, model::Team team);
    ScopeExit HoldAnimationLock() const;
    Wait UntilFree() const;
    void CheckClassAura() const;
    void Vanish();

    Routine PlayMove();
    Routine PlayAttack(bool magic, Action onComplete, std::optional<int32_t> classCard, Handle<BaseHero> defender);
    Routine PlayHit(int32_t damage, std::optional<model::AttackType> attackType, bool magicAttack, bool crit);
    Routine PlayBuff(Shared<Card> card);
    Routine PlayDeath();
    Routine PlayParticle(IndependentParticles particle);

    Handle<GameManager> _manager{SetInCode};
    Handle<HeroPoolingResources> _heroPoolingResources{SetInCode};
};

}  // namespace game
