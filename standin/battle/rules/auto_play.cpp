/*
 * Plays a commander's turn by simple greedy choices: heroes go first to the lanes where the side
 * is weakest, and a card goes to the first unit it would help. AutoPlaceHeroes and AutoPlayCards
 * try one candidate after another and leave the rules to PlaceHero, PlayOnBlock and PlayOnUnit,
 * whose result tells whether to go on. IsWorthPlaying is asked first because a legal play can
 * still be a waste.
 */
#include "standin/battle/rules/auto_play.h"

#include <algorithm>
#include <numeric>

#include "model/rules/helpers.h"
#include "standin/battle/rules/combat.h"
#include "standin/battle/rules/plays.h"

namespace standin {

using namespace model;

namespace {

/// The lanes, starting with the one where the side is most outmatched.
std::vector<int32_t> LanesByNeed(Field& field, Team side) {
    // A lane with 30 health of ours against 50 of theirs gets -20 and comes before an empty lane
    // at 0; the stable sort keeps equal lanes in ascending order.
    std::vector<int32_t> lead(field.Lanes);
    for (const Unit* unit : field.UnitsOf(side)) lead[unit->Y] += unit->Hero->Stats->Health;
    for (const Unit* unit : field.UnitsOf(Field::Opposite(side))) lead[unit->Y] -= unit->Hero->Stats->Health;
    std::vector<int32_t> lanes(field.Lanes);
    std::iota(lanes.begin(), lanes.end(), 0);
    std::ranges::stable_sort(lanes, {}, [&](int32_t lane) { return lead[lane]; });
    return lanes;
}

bool IsHurt(int32_t health, int32_t full) {
    // Whole-number form of "below 70%": 69 of 100 is hurt, 70 is not.
    return health * 10 < full * 7;
}

/// Whether the card would do the unit some good this turn.
bool IsWorthPlaying(Field& field, const Commander& commander, const Card& card, const Unit& unit) {
    const auto does = [&](Trait trait) { return AmountOf(EffectsOfCard(card.Identifier), trait, card) > 0; };
    const auto isHurt = [](const Unit* ally) {
        return IsHurt(ally->Hero->Stats->Health, ally->Hero->Stats->BaseHealth);
    };
    // The first trait that matches decides, so a card that both revives and draws waits for a
    // fallen hero.
    if (does(Trait::Revive)) return !commander.Fallen.empty();
    if (does(Trait::HealCommander)) return IsHurt(commander.Player->Health, commander.Player->BaseHealth);
    if (does(Trait::HealAll)) return std::ranges::any_of(field.UnitsOf(unit.Side()), isHurt);
    if (does(Trait::Heal) || does(Trait::Regenerate)) return isHurt(&unit);
    if (does(Trait::Draw) || does(Trait::Summon)) return true;
    // What remains pays off if the unit can reach something this turn: speed 2 and range 1 cover a
    // distance of 3.
    return DistanceToEnemy(field, unit) <= unit.Hero->Stats->MoveSpeed + unit.Hero->Stats->Range;
}

void AutoSummon(Field& field, Commander& commander, const Card& card) {
    const Team side = commander.Player->Team;
    for (const int32_t lane : LanesByNeed(field, side))
        if (PlayOnBlock(field, commander, card.ElementId, Field::Column(side, Helpers::IsCardWall(card) ? 4 : 3), lane))
            return;
}

}  // namespace

void AutoPlaceHeroes(Field& field, Commander& commander) {
    const Team side = commander.Player->Team;
    // Lanes are ranked anew for each hero, as the one just placed shifts the balance.
    for (const auto& hero : commander.Player->HeroHand())
        for (const int32_t lane : LanesByNeed(field, side))
            if (PlaceHero(field, commander, hero->ElementId, Field::Column(side, 1), lane)) break;
}

void AutoPlayCards(Field& field, Commander& commander) {
    for (const auto& card : commander.Player->Hand()) {
        if (card->Type == CardType::Summon) {
            AutoSummon(field, commander, *card);
            continue;
        }
        for (const Unit* unit : field.UnitsOf(commander.Player->Team))
            if (IsWorthPlaying(field, commander, *card, *unit) &&
                PlayOnUnit(field, commander, card->ElementId, unit->Id()))
                break;
    }
}

}  // namespace standin
