#pragma once

#include <cstdint>
#include <string>

#include "model/json/fields.h"
#include "model/records/card.h"
#include "model/records/character_equipment_model.h"
#include "model/records/leveling_element.h"
#include "model/records/stats.h"
#include "model/records/status_event_tracker_object.h"
#include "model/records/team.h"
#include "model/rows/queryable.h"

namespace model {

/// The hit effects of a hero's attack.
FLAGS_ENUM(AttackType, HitBlue = 1, HitLine = 2, HitOuter = 4, HitRed = 8, HitWhite = 16, HitYellow = 32, Punch = 64,
           Scratch = 128, Slash = 256);

/// What an attack did.
struct AttackReturnObj {
    int32_t Dmg = 0;
    bool IsCrit = false;

    bool operator==(const AttackReturnObj&) const = default;
};

/// The current stats of one hero in battle.
struct SimpleHeroStats {
    int32_t ElementId = 0;
    Shared<CharacterStatModel> Stats;
    Shared<CharacterStatModel> PostStats;

    FIELDS(ElementId, Stats, PostStats)
};

/// A hero of the hero table, a hero that a player owns, or a unit in battle.
struct Hero : LevelingElement, Queryable {
    String PlayerId = "";
    int32_t Identifier = 0;  // the template's id
    int32_t ElementId = 0;   // the owned hero's id
    String HeroName;
    double DifficultyModifier = 0;  // 0.5 adds half again to health and both attacks
    int32_t CooldownMax = 0;
    model::AttackType AttackType{};
    String Description;
    String HeroBuff;  // the passive skill's text
    String Suffix;
    int32_t Costume = 0;
    int32_t CooldownLeft = 0;
    bool IsSummon = false;
    int32_t SkillLevel = 0;  // 0 to 5
    int32_t SkillBookType = 0;
    int32_t SkillBookTypeMinor = 0;
    model::Team Team = model::Team::Left;
    Shared<CharacterEquipmentModel> Equipment;  // these four start as new records
    Shared<CharacterStatModifierModel> StatModifiers;
    Shared<CharacterStatModel> BaseStats;
    Shared<CharacterStatModel> PostStats;  // as last computed by ApplyStats()
    Shared<CharacterStatModel> Stats;      // in battle only
    bool HasAttacked = false;

    // The battle server's. They are written as the computed lists and never read back.
    ConcurrentList<Shared<Card>> ActiveCardsInternal;
    ConcurrentList<Shared<Card>> StatusEffectsInternal;
    StatusCounters StatusEventTrackerObjectInternal;

    FIELDS(PlayerId, Identifier, ElementId, HeroName, DifficultyModifier, CooldownMax, AttackType, Description,
           HeroBuff, Suffix, Costume, CooldownLeft, IsSummon, SkillLevel, SkillBookType, SkillBookTypeMinor, Team,
           Equipment, StatModifiers, BaseStats, PostStats, Stats, HasAttacked, COMPUTED(ActiveCards),
           COMPUTED(StatusEffects), COMPUTED(StatusEventTrackerObject), COMPUTED(IsVigilent), COMPUTED(CounterAttack),
           COMPUTED(PushBack), COMPUTED(IgnoreStatus), COMPUTED(IsCardLocked), COMPUTED(IsMagicAttack),
           COMPUTED(IgnorePhysicalDamage), COMPUTED(IgnoreMagicDamage), COMPUTED(IsTaunting), COMPUTED(ReflectDamage),
           COMPUTED(TakeIncreasedPhysicalDamage), COMPUTED(TakeIncreasedMagicDamage), COMPUTED(Kite),
           COMPUTED(LifeSteal), COMPUTED(RandomStun), COMPUTED(RandomCounterAttack), COMPUTED(RandomSanctuary),
           COMPUTED(RandomAttackTwice), INHERITED(LevelingElement))

    Hero();

    /// This template with the progress of an owned hero. Base stats and equipment are shared with their sources.
    Shared<Hero> Copy(const Hero& insert) const;
    Shared<CharacterStatModel> GetPreEquipmentStats() const;
    /// Computes PostStats from level, difficulty and equipment.
    void ApplyStats();
    /// Runs ApplyStats() first.
    int32_t GetPower();
    std::string GetCheatCode() const;

    // Cards and counters in battle.
    List<Shared<Card>> ActiveCards() const;
    List<Shared<Card>> StatusEffects() const;
    List<Shared<model::StatusEventTrackerObject>> StatusEventTrackerObject() const;
    void AddStatusEventTrackerObject(int32_t identifier, StatusEventTrackerObjectType type, int32_t value);
    /// Removes the first counter that this effect placed.
    void RemoveStatusEventTrackerObject(int32_t identifier);
    void ConsumeActiveCard(const Shared<Card>& card);
    void ConsumeStatus(const Shared<Card>& card);
    /// Refuses another hero's class card, and a second active card of one type.
    bool ValidateCanUseCard(const Card& card) const;
    /// All status effects on the hero, as one set of flags.
    StatusEffectType IsDisabled() const;

    bool IsVigilent() const;
    bool CounterAttack() const;
    bool PushBack() const;
    bool IgnoreStatus() const;
    bool IsCardLocked() const;
    bool IsMagicAttack() const;
    bool IgnorePhysicalDamage() const;
    bool IgnoreMagicDamage() const;
    bool IsTaunting() const;
    int32_t ReflectDamage() const;
    bool TakeIncreasedPhysicalDamage() const;
    bool TakeIncreasedMagicDamage() const;
    bool Kite() const;
    int32_t LifeSteal() const;
    int32_t RandomStun() const;
    int32_t RandomCounterAttack() const;
    int32_t RandomSanctuary() const;
    int32_t RandomAttackTwice() const;

    // Damage. Both heroes need Stats; health may go below 0.
    AttackReturnObj Defend(const Hero& attacker);
    /// An area attack deals half.
    AttackReturnObj DefendAoe(const Hero& attacker);
    AttackReturnObj Defend(int32_t rawDamage, bool isMagic, bool crit, int32_t critDmg);
    /// Applies damage that nothing reduces any more, and returns it.
    int32_t Defend(int32_t damage);
    /// The damage left after the defence.
    int32_t DefenseDiminishingReturns(int32_t damage) const;
    int32_t MagicDefenseDiminishingReturns(int32_t damage) const;
    bool TryRandomSanctuary() const;
    static bool IsCrit(const CharacterStatModel& stats);
    /// What the hero's attack deals before any defence: its magic attack if it attacks with magic.
    int32_t RawDamage() const;
    /// 1 at full health; 0 for a unit whose full health is 0.
    float HealthPercent() const;
    static double GetPercent(double stat, double percent);

protected:
    void MapRow(Row& row) override;
};

}  // namespace model
