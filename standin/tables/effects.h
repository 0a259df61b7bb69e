#pragma once

#include <array>
#include <cstdint>

namespace standin {

/// What a card, a status, a hero's skill, a gem or a set of equipment does in battle. Amounts are percentages, except
/// for defenses, critical chance, blocks and turns.
enum class Trait : uint8_t {
    None,

    // Lasting: they hold while their source is on the unit, and add up.
    Power,
    Weakness,
    Defense,
    MagicDefense,
    Crit,
    Move,
    Range,
    Magic,
    Counter,
    AttackTwice,
    LifeSteal,
    Reflect,
    Regenerate,
    Wound,  // damage each turn, as a share of the attack of whoever caused it
    Evade,
    Sanctuary,
    Exposed,
    IgnoreStatus,
    PushBack,
    Kite,
    Taunt,
    Vigilant,
    Pierce,
    Splash,
    WallBreaker,
    Dispel,
    Inflict,  // the chance that a hit gives the source's status

    // Instant: they happen as the card is played.
    Heal,
    HealAll,
    HealCommander,
    Cleanse,
    Draw,
    Hasten,
    Delay,
    Recall,
    Revive,
    Summon,
    InflictSelf,
    BlessAll,
    CurseAll,
};

/// One trait and its strength.
struct Effect {
    static constexpr int32_t Scaled = INT32_MIN;

    /// `scaled` is the card's value at its colour, or the skill's at its level.
    int32_t AmountFor(int32_t scaled) const { return Amount == Scaled ? scaled : Amount; }

    Trait Kind = Trait::None;
    int32_t Amount = Scaled;
};

using Effects = std::array<Effect, 3>;

/// What the card does when played, and what the status that it gives does. Both are empty for an unknown card.
const Effects& EffectsOfCard(int32_t cardId);
const Effects& EffectsOfStatus(int32_t cardId);

/// The hero's skill at that level; of no kind for a monster.
Effect SkillOf(int32_t heroId, int32_t skillLevel);

inline constexpr int32_t SkeletonUnit = 10008;
inline constexpr int32_t MagicWallUnit = 10011;
inline constexpr int32_t PiercingWallUnit = 10025;

}  // namespace standin
