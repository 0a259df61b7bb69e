/*
 * Holds the card list as constant rows and turns it into the records that the game reads.
 * MakeCards builds a record from each row, with names, turns and the value for each rarity. What a
 * card does is not part of that record: EffectsOfCard and EffectsOfStatus look it up in the same
 * rows by card id. A change to a row thus reaches both the displayed values and the effects.
 */
#include <fmt/format.h>

#include <algorithm>

#include "model/records/card.h"
#include "standin/tables/effects.h"
#include "standin/tables/generators.h"

namespace standin {
namespace {

using enum Trait;
using Type = model::CardType;
using Status = model::StatusEffectType;

// The status that a card hands out, with its own effects while it lasts. Kind may stay None
// although Turns is set, as with Battle Roar, whose status consists of its effects alone. Turns of
// 0 means that the card gives no status.
struct StatusRow {
    Status Kind = Status::None;
    int32_t Turns = 0;
    Effects Does{};
};

// Fields are filled by position, so a new one belongs at the end or in each row. An effect written
// without a number, like {Power}, leaves that part at the default of Effect.
struct CardRow {
    // Must be unique, because RowOf returns the first match, and the id is what links a card to
    // its effects.
    int32_t Id;
    const char* Name;
    // The file name of the icon, which can differ from the shown name: Jade Spear uses
    // "MayanSpear". Renaming a card does not call for a change here.
    const char* Picture;
    Type Kind;
    // 0 leaves the card open to any hero; the store's standard packs draw only from those.
    int32_t Hero;
    int32_t Cooldown;
    int32_t Turns;  // 0: the card is spent at once
    int32_t White;  // the values of the colours between rise evenly
    int32_t Red;
    // What the card itself does, as opposed to Gives, which describes the status it passes on.
    Effects Does;
    StatusRow Gives{};
};

// The descriptions, in content/translations/cards.csv, must say what these rows do.
// clang-format off
constexpr CardRow Rows[] = {
    {1, "Strength", "Strength", Type::Buff, 0, 0, 3, 20, 70, {{{Power}}}},
    {2, "Saving Grace", "SavingGrace", Type::Support, 0, 1, 0, 25, 75, {{{Heal}}}},
    {3, "Haste", "Haste", Type::Buff, 0, 0, 2, 5, 30, {{{Move, 2}, {Evade}}}},
    {4, "Fireball", "Fireball", Type::Enchant, 0, 0, 3, 20, 70, {{{Magic, 1}, {Inflict, 100}}}, {Status::Bleed, 2, {{{Wound}}}}},
    {5, "Battle Armor", "BattleArmor", Type::Buff, 0, 0, 4, 10, 40, {{{Defense}}}},
    {6, "Counter Attack", "CounterAttack", Type::Buff, 0, 1, 3, 40, 100, {{{Counter}}}},
    {7, "Shield Slam", "ShieldSlam", Type::Enchant, 0, 1, 2, 30, 80, {{{Inflict}}}, {Status::Stun, 1}},
    {8, "Gamble", "Gamble", Type::Support, 0, 0, 0, 25, 100, {{{Draw, 100}, {Draw}}}},
    {9, "Magic Shield", "MagicShield", Type::Buff, 0, 0, 4, 10, 40, {{{MagicDefense}}}},
    {10, "Enchant", "Enchant", Type::Enchant, 0, 0, 3, 20, 70, {{{Magic, 1}, {Power}}}},
    {11, "Magic Wall", "MagicWall", Type::Summon, 0, 1, 0, 100, 250, {{{Summon}}}},
    {12, "Jade Spear", "MayanSpear", Type::Enchant, 0, 0, 3, 10, 50, {{{Range, 1}, {Power}}}},
    {13, "Battle Shield", "BattleShield", Type::Buff, 0, 1, 3, 8, 30, {{{Defense}, {MagicDefense}}}},
    {14, "Scope", "Scope", Type::Buff, 0, 1, 3, 10, 40, {{{Range, 1}, {Crit}}}},
    {15, "Quickness", "Quickness", Type::Buff, 0, 1, 3, 30, 80, {{{AttackTwice}}}},
    {16, "Cleanse", "Cleanse", Type::Support, 0, 0, 0, 10, 40, {{{Cleanse, 1}, {Heal}}}},
    {17, "Dispel", "Dispel", Type::Enchant, 0, 1, 2, 10, 50, {{{Dispel, 1}, {Power}}}},
    {18, "Corrupt", "Corrupt", Type::Enchant, 0, 1, 3, 50, 100, {{{Magic, 1}, {Inflict}}}, {Status::Silenced, 2, {{{Power, -20}}}}},
    {19, "Battle Roar", "BattleRoar", Type::Support, 0, 2, 0, 15, 45, {{{BlessAll, 100}}}, {Status::None, 2, {{{Power}}}}},
    {20, "Meditate", "Meditate", Type::Support, 0, 1, 0, 50, 100, {{{Heal}, {InflictSelf, 100}}}, {Status::Disabled, 1}},
    {21, "Slow", "Slow", Type::Enchant, 0, 0, 3, 50, 100, {{{Inflict}}}, {Status::None, 2, {{{Move, -2}, {Power, -15}}}}},
    {22, "Dagger", "Dagger", Type::Enchant, 0, 0, 3, 15, 55, {{{Inflict, 100}}}, {Status::Bleed, 3, {{{Wound}}}}},
    {23, "Ice Age", "IceAge", Type::Enchant, 0, 3, 1, 35, 85, {{{Magic, 1}, {Splash, 50}, {Inflict}}}, {Status::Freeze, 1}},
    {24, "Sleep", "Sleep", Type::Enchant, 0, 2, 2, 30, 80, {{{Inflict}}}, {Status::Sleep, 2}},
    {25, "Piercing Wall", "PiercingWall", Type::Summon, 0, 2, 0, 100, 250, {{{Summon}}}},
    {26, "Revive", "Revive", Type::Support, 0, 4, 0, 30, 100, {{{Revive}}}},
    {27, "Mass Fear", "MassFear", Type::Support, 0, 3, 0, 30, 80, {{{CurseAll}}}, {Status::Fear, 1}},
    {28, "Pierce", "Pierce", Type::Enchant, 0, 1, 3, 50, 100, {{{Pierce}}}},
    {29, "Wall Breaker", "WallDestroyer", Type::Enchant, 0, 0, 3, 10, 50, {{{WallBreaker, 1}, {Power}}}},
    {30, "Vigilance", "Vigilence", Type::Buff, 0, 0, 4, 5, 35, {{{Vigilant, 1}, {Power}}}},
    {31, "Charge", "Charge", Type::Buff, 0, 1, 1, 40, 120, {{{Move, 3}, {Power}}}},
    {32, "Electrocute", "Electrocute", Type::Enchant, 0, 2, 2, 20, 60, {{{Magic, 1}, {Splash, 50}, {Inflict}}}, {Status::Paralyze, 1}},
    {33, "Hydro Beam", "HydroBeam", Type::Enchant, 0, 2, 2, 50, 100, {{{Magic, 1}, {Pierce}, {PushBack, 100}}}},
    {34, "Return", "Return", Type::Support, 0, 1, 0, 40, 100, {{{Heal}, {Recall, 1}}}},
    {35, "Disrupt", "Disrupt", Type::Support, 0, 2, 0, 15, 40, {{{CurseAll, 100}}}, {Status::None, 2, {{{Weakness}}}}},
    {36, "Revenge", "MizukisRevenge", Type::Class, 1, 2, 2, 20, 70, {{{Counter, 100}, {Reflect}}}},
    {37, "Cleave", "MizukisCleave", Type::Class, 1, 2, 2, 50, 100, {{{Power, 20}, {Splash}}}},
    {38, "Chloe's Grace", "ChloesGrace", Type::Class, 3, 2, 0, 20, 60, {{{HealAll}}}},
    {39, "Chloe's Fervor", "ChloesFervor", Type::Class, 3, 2, 3, 35, 110, {{{Range, 1}, {Power}}}},
    {40, "Backstab", "Backstab", Type::Class, 6, 2, 1, 50, 150, {{{Crit, 60}, {Power}}}},
    {41, "Butterfly", "ButterflyDance", Type::Class, 6, 1, 3, 20, 45, {{{Move, 1}, {Evade}}}},
    {42, "Dragon Claw", "DragonClaw", Type::Class, 5, 2, 2, 30, 100, {{{Power}, {Inflict, 100}}}, {Status::Silenced, 2}},
    {43, "Dragon's Bane", "DragonsBane", Type::Class, 5, 2, 2, 25, 90, {{{Power}, {Pierce, 100}}}},
    {44, "Stoic", "Stoic", Type::Class, 4, 1, 3, 15, 60, {{{Defense}, {MagicDefense}, {IgnoreStatus, 1}}}},
    {45, "Blade Storm", "BladeStorm", Type::Class, 4, 2, 2, 50, 100, {{{Splash}, {AttackTwice, 50}}}},
    {46, "Bone Servant", "SummonMastery", Type::Class, 8, 2, 0, 130, 300, {{{Summon}}}},
    {47, "Scorched Earth", "ScorchedEarth", Type::Class, 8, 3, 2, 25, 75, {{{Splash, 60}, {Inflict, 100}}}, {Status::Bleed, 2, {{{Wound}}}}},
    {48, "Silence", "Silence", Type::Class, 9, 1, 3, 50, 100, {{{Dispel, 1}, {Inflict}}}, {Status::Silenced, 2, {{{Power, -30}}}}},
    {49, "Rally", "Rally", Type::Class, 9, 2, 0, 20, 60, {{{HealAll, 15}, {BlessAll, 100}}}, {Status::None, 3, {{{Power}}}}},
    {50, "Time Sink", "TimeSink", Type::Class, 7, 2, 0, 50, 100, {{{Delay, 1}, {CurseAll}}}, {Status::None, 2, {{{Move, -2}}}}},
    {51, "Time Jump", "TimeJump", Type::Class, 7, 1, 0, 40, 100, {{{Draw}, {Hasten, 2}}}},
    {52, "Volley", "Volley", Type::Class, 10, 2, 2, 60, 120, {{{Splash}}}},
    {53, "Precision Shot", "PrecisionShot", Type::Class, 10, 2, 1, 30, 110, {{{Crit, 200}, {Power}}}},
    {54, "Piercing Arrow", "PiercingArrow", Type::Class, 2, 2, 2, 20, 80, {{{Pierce, 100}, {Power}}}},
    {55, "Point Blank", "PointBlank", Type::Class, 2, 1, 2, 30, 100, {{{PushBack, 100}, {Power}}}},
    {56, "Flying Kick", "FlyingKick", Type::Class, 34, 1, 2, 30, 100, {{{Move, 2}, {PushBack, 100}, {Power}}}},
    {57, "Greed", "Greed", Type::Class, 34, 1, 3, 30, 90, {{{Draw, 100}, {LifeSteal}}}},
    {58, "Kite", "Kite", Type::Buff, 0, 1, 3, 5, 30, {{{Kite, 1}, {Evade}}}},
    {59, "Ricochet", "Ricochet", Type::Class, 59, 1, 3, 50, 100, {{{Pierce}, {AttackTwice, 30}}}},
    {60, "Cannonball", "Cannonball", Type::Class, 59, 3, 1, 60, 160, {{{Splash, 60}, {Power}}}},
    {61, "Temptress", "Temptress", Type::Class, 60, 2, 2, 50, 100, {{{Inflict}}}, {Status::Sleep, 2}},
    {62, "Magic Song", "MagicSong", Type::Class, 60, 2, 0, 20, 55, {{{Cleanse, 1}, {HealAll}}}},
    {63, "Sanctuary", "Sanctuary", Type::Support, 0, 3, 1, 5, 40, {{{Sanctuary, 1}, {Heal}}}},
    {64, "Bad Juju", "BadJuju", Type::Enchant, 0, 2, 2, 15, 50, {{{Magic, 1}, {Splash, 50}, {Inflict, 100}}}, {Status::Poison, 3, {{{Wound}}}}},
    {65, "Regeneration", "Regeneration", Type::Support, 0, 0, 4, 8, 22, {{{Regenerate}}}},
    {66, "Life Steal", "LifeSteal", Type::Enchant, 0, 1, 3, 25, 75, {{{LifeSteal}}}},
    {67, "Poison", "Poison", Type::Enchant, 0, 0, 3, 12, 45, {{{Inflict, 100}}}, {Status::Poison, 4, {{{Wound}}}}},
    {68, "Satisfaction", "Satisfaction", Type::Support, 0, 2, 0, 15, 50, {{{HealCommander}}}},
    {69, "Time Stop", "TimeStop", Type::Support, 0, 4, 0, 35, 85, {{{Delay, 1}, {CurseAll}}}, {Status::Stun, 1}},
    {70, "Tackle", "Tackle", Type::Enchant, 0, 0, 2, 15, 60, {{{PushBack, 100}, {Power}}}},
    {71, "Taunt", "Taunt", Type::Buff, 0, 0, 3, 8, 30, {{{Taunt, 1}, {Defense}}}},
    {72, "Gendar's Rage", "GendarsRage", Type::Buff, 0, 3, 2, 70, 170, {{{Power}, {Exposed, 1}}}},
    {73, "Cain's Gift", "CainsGift", Type::Class, 79, 1, 3, 20, 60, {{{Heal}, {Regenerate, 10}}}},
    {74, "Abel's Might", "AbelsMight", Type::Class, 79, 2, 2, 35, 110, {{{Splash, 50}, {Power}}}},
    {75, "Skeleton", "RaiseSkeleton", Type::Summon, 0, 2, 0, 80, 200, {{{Summon}}}},
};
// clang-format on

const CardRow& RowOf(int32_t id) {
    // Static, because a reference to it is returned. An id without a row therefore gets empty
    // effects instead of an error, for the card and its status alike.
    static constexpr CardRow Unknown{};
    const auto* found = std::ranges::find(Rows, id, &CardRow::Id);
    return found == std::end(Rows) ? Unknown : *found;
}

// Fills a new record from one row. Name must not be null, which holds for the rows in the list but
// not for Unknown, so RowOf's result should not be passed in unchecked.
model::Shared<model::Card> MakeCard(const CardRow& row) {
    auto card = model::Make<model::Card>();
    card->Identifier = row.Id;
    card->CardName = row.Name;
    card->CardDescription = "";
    card->Icon = fmt::format("Cards/{}", row.Picture);
    card->Type = row.Kind;
    card->RequiredHero = row.Hero;
    // The remaining cooldown starts at its full length, so a card with a cooldown does not begin
    // ready.
    card->Cooldown = card->CooldownLeft = row.Cooldown;
    card->TurnMax = card->TurnsLeft = row.Turns;
    card->StatusEffectType = row.Gives.Kind;
    card->StatusLengthMax = row.Gives.Turns;
    // A status counts as negative unless the card blesses. Battle Roar and Rally have BlessAll
    // among their effects and give false, wherever it stands in the list; Fireball gives true, and
    // so does Meditate, whose status hits its own user. Strength gives no status, so its flag is
    // false.
    card->IsNegativeStatus =
        row.Gives.Turns > 0 && std::ranges::find(row.Does, BlessAll, &Effect::Kind) == row.Does.end();
    // Counts the colours from 0 for white to 5 for red, so the pointers below must stay in order
    // of rarity.
    int32_t step = 0;
    for (int32_t* value :
         {&card->DataWhite, &card->DataGreen, &card->DataBlue, &card->DataPurple, &card->DataOrange, &card->DataRed})
        *value = row.White + (row.Red - row.White) * step++ / 5;
    return card;
}

}  // namespace

// The reference points into constant data that lasts as long as the program, so callers may keep
// it.
const Effects& EffectsOfCard(int32_t cardId) {
    return RowOf(cardId).Does;
}

// Takes the id of the card that gave the status, not the kind of status, because one kind can
// differ by card: Silenced costs 20 power from Corrupt, 30 from Silence and none from Dragon Claw.
const Effects& EffectsOfStatus(int32_t cardId) {
    return RowOf(cardId).Gives.Does;
}

// Makes new records at each call, in the order of the rows, so changing a returned card leaves the
// rows and earlier tables as they were.
Tables::Table<model::Card> MakeCards() {
    Tables::Table<model::Card> cards;
    for (const CardRow& row : Rows) cards.Add(MakeCard(row));
    return cards;
}

}  // namespace standin
