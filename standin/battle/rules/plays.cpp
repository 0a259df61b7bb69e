/*
 * Carries out a commander's moves: placing a hero from hand, playing a card on a unit, and
 * summoning onto a block. The rules are checked before the hand or the field is touched, so a
 * refused move leaves both as they were. An accepted card is spent first, then takes effect
 * through Resolve or Summon, and last may be recycled as a copy. Changes to the units go through
 * Field, which also tells the players.
 */
#include "standin/battle/rules/plays.h"

#include <algorithm>

#include "model/rules/helpers.h"
#include "standin/tables/tables.h"

namespace standin {

using namespace model;

namespace {

constexpr int32_t WallDepth = 6;
constexpr int32_t SummonDepth = 3;
/// A wall's unit id is its card's id plus this.
constexpr int32_t WallUnitOffset = 10000;

// Null covers three cases: the card is not in this hand, it is still cooling down, or the handicap
// bars cards.
Shared<Card> ReadyCard(const Field& field, const Commander& commander, int32_t elementId) {
    const auto card = commander.Player->CardInHand(elementId);
    return card && card->CooldownLeft <= 0 && field.Rule != Handicap::NoCards ? card : nullptr;
}

void Spend(Commander& commander, const Shared<Card>& card) {
    Player& player = *commander.Player;
    player.ConsumeCard(card);
    commander.TypesPlayed.push_back(card->Type);
}

/// A gem may put a copy of a spent card back into the draw pile.
void Recycle(Field& field, Commander& commander, const Card& card) {
    if (!Roll(commander.Player->CardReturnPercent())) return;
    auto copy = Make<Card>(card);
    // The copy needs an id of its own, since cards in hand are looked up by element id and the
    // spent card keeps the old one.
    copy->ElementId = field.NewId();
    commander.Player->WorkingDeckInternal.Add(copy);
}

void Summon(Field& field, Commander& commander, const Card& card, int32_t x, int32_t y) {
    auto hero = Tables::Get().NewHero(Helpers::IsCardWall(card) ? WallUnitOffset + card.Identifier : SkeletonUnit,
                                      commander.Player->Level);
    hero->IsSummon = true;
    hero->DifficultyModifier = card.Modifier() / 100.0 - 1;
    Muster(field, *hero);
    field.Spawn(commander, hero, x, y);
}

/// Calls `use` with the free block of the unit's lane that is next behind it, if there is one.
template <class Use>
void Behind(Field& field, const Unit& unit, Use use) {
    // The search begins on the unit's own block, which may be free if the unit has just gone. From
    // column 3 the left side tries 3, 2 and 1, and stops short of the commanders' column.
    for (int32_t x = unit.X; x != Field::Column(unit.Side(), 0); x -= unit.Forward())
        if (field.IsFree(x, unit.Y)) return use(x, unit.Y);
    // With the lane full, the first free lane in the column before the commanders will do. If that
    // column is full too, `use` is not called.
    for (int32_t y = 0; y < field.Lanes; ++y)
        if (field.IsFree(Field::Column(unit.Side(), 1), y)) return use(Field::Column(unit.Side(), 1), y);
}

void HealShare(Field& field, Unit& unit, int32_t percent) {
    field.Heal(unit, Card::ApplyPercentage(unit.Hero->Stats->BaseHealth, percent));
}

void Revive(Field& field, Commander& commander, const Unit& beside, int32_t percent) {
    if (commander.Fallen.empty()) return;
    Behind(field, beside, [&](int32_t x, int32_t y) {
        // The hero leaves the list only here, once a block is found, so a full field loses nobody.
        // The last to fall returns first, with at least 1 health, since a share of 0 would bring
        // it back dead.
        const auto hero = commander.Fallen.back();
        commander.Fallen.pop_back();
        hero->Stats->Health = std::max(Card::ApplyPercentage(hero->Stats->BaseHealth, percent), 1);
        field.Spawn(commander, hero, x, y);
    });
}

void Recall(Field& field, Unit& unit) {
    field.Despawn(unit);
    // The wait of one turn keeps PlaceHero from putting the hero straight back.
    unit.Hero->CooldownLeft = 1;
    unit.Owner->Player->HeroHandInternal.Add(unit.Hero);
    field.TellHands(*unit.Owner);
}

void Resolve(Field& field, Commander& commander, Unit& unit, const Card& card, Trait trait, int32_t amount) {
    const Team enemies = Field::Opposite(unit.Side());
    switch (trait) {
        case Trait::Heal: return HealShare(field, unit, amount);
        case Trait::HealAll:
            for (Unit* ally : field.UnitsOf(unit.Side())) HealShare(field, *ally, amount);
            return;
        case Trait::HealCommander:
            return field.Heal(commander, Card::ApplyPercentage(commander.Player->BaseHealth, amount));
        case Trait::Cleanse:
            for (const auto& status : unit.Hero->StatusEffects())
                if (status->IsNegativeStatus) field.RemoveStatus(unit, status);
            return;
        case Trait::Draw:
            if (Roll(amount)) commander.Player->DrawCard(true);
            return;
        case Trait::Hasten: return ShiftCooldowns(commander, -amount);
        // With an amount of 1, a ready card goes from 0 to 2 and one with 3 left goes to 4. Heroes
        // in hand are not delayed, though Hasten does shorten their wait.
        case Trait::Delay:
            // One more than the delay, since their next turn starts by taking one off.
            for (Commander* enemy : field.LivingCommanders(enemies))
                for (const auto& held : enemy->Player->Hand())
                    held->CooldownLeft = std::max(held->CooldownLeft, 1) + amount;
            return;
        case Trait::Recall: return Recall(field, unit);
        case Trait::Revive: return Revive(field, commander, unit, amount);
        case Trait::Summon:
            return Behind(field, unit, [&](int32_t x, int32_t y) { Summon(field, commander, card, x, y); });
        case Trait::InflictSelf: return field.AddStatus(unit, card, unit);
        case Trait::BlessAll:
        case Trait::CurseAll:
            for (Unit* other : field.UnitsOf(trait == Trait::BlessAll ? unit.Side() : enemies))
                if (Roll(amount)) field.AddStatus(*other, card, unit);
            return;
        default: return;  // the lasting traits work for as long as the card stays on the unit
    }
}

}  // namespace

void Muster(Field& field, Hero& hero) {
    hero.ElementId = field.NewId();
    hero.CooldownLeft = hero.CooldownMax;
    hero.ApplyStats();
    // Stats must be a copy. Unit::Refresh reads PostStats as the base and writes into Stats, so
    // with one shared object each refresh would pile bonuses onto the last result.
    hero.Stats = hero.PostStats->Copy();
    hero.Stats->BaseHealth = hero.Stats->Health;
}

void ShiftCooldowns(Commander& commander, int32_t turns) {
    for (const auto& card : commander.Player->Hand()) card->CooldownLeft = std::max(card->CooldownLeft + turns, 0);
    for (const auto& hero : commander.Player->HeroHand()) hero->CooldownLeft = std::max(hero->CooldownLeft + turns, 0);
}

bool PlaceHero(Field& field, Commander& commander, int32_t heroElementId, int32_t x, int32_t y) {
    Player& player = *commander.Player;
    const auto hero = player.HeroHand().Find([&](const auto& held) { return held->ElementId == heroElementId; });
    if (!hero || hero->CooldownLeft > 0 || x != Field::Column(player.Team, 1) || !field.IsFree(x, y)) return false;
    player.ConsumeHero(hero);
    field.Spawn(commander, hero, x, y);
    return true;
}

bool PlayOnUnit(Field& field, Commander& commander, int32_t cardElementId, int32_t unitElementId) {
    const auto card = ReadyCard(field, commander, cardElementId);
    Unit* unit = field.Find(unitElementId);
    if (!card || card->Type == CardType::Summon || !unit || unit->Side() != commander.Player->Team ||
        unit->Hero->IsSummon || unit->Suffers(StatusEffectType::Silenced) || !unit->Hero->ValidateCanUseCard(*card))
        return false;

    Spend(commander, card);
    field.AddCard(*unit, card);
    // An effect may recall the unit midway. Later effects can still use the reference, because
    // Field keeps units that are gone.
    for (const Effect& effect : EffectsOfCard(card->Identifier))
        Resolve(field, commander, *unit, *card, effect.Kind, effect.AmountFor(card->Modifier()));
    // A card with a TurnMax of 0 lies on the unit only while its effects resolve. A unit that was
    // recalled meanwhile is left alone.
    if (card->TurnMax == 0 && unit->IsPresent) field.RemoveCard(*unit, card);
    Recycle(field, commander, *card);
    return true;
}

// Needs no unit nearby, only a free block close enough to the commander's own side. For the right
// side, column 9 has depth 5, which is within the 6 allowed for a wall but beyond the 3 for other
// summons.
bool PlayOnBlock(Field& field, Commander& commander, int32_t cardElementId, int32_t x, int32_t y) {
    const auto card = ReadyCard(field, commander, cardElementId);
    if (!card || card->Type != CardType::Summon || !field.IsFree(x, y)) return false;
    // Mirroring a column gives its depth.
    if (Field::Column(commander.Player->Team, x) > (Helpers::IsCardWall(*card) ? WallDepth : SummonDepth)) return false;

    Spend(commander, card);
    Summon(field, commander, *card, x, y);
    Recycle(field, commander, *card);
    return true;
}

}  // namespace standin
