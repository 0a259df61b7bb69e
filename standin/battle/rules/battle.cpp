/*
 * Runs a battle as a state machine over _side, _turn and _winner. The constructor seats both
 * sides, deals the hands and opens the first turn; after that, ending a turn, timing out or
 * surrendering leads to Proceed. Proceed plays for computer commanders, lets the units fight in
 * FinishTurn and opens the other side's half, until a human has to choose or there is a winner.
 * Messages queue up in the Field's Outbox as things happen, so the order of calls here is also the
 * order in which players are told.
 */
#include "standin/battle/rules/battle.h"

#include <algorithm>

#include "model/records/simple_player.h"
#include "standin/battle/rules/auto_play.h"
#include "standin/battle/rules/combat.h"
#include "standin/battle/rules/plays.h"

namespace standin {

using namespace model;

namespace {

constexpr int32_t OpeningHand = 3;
constexpr double BannerSeconds = 0.8;

// Splits the gems by where they take effect. The first group becomes Blessings, which Field::Spawn
// gives to units that are not summons; the second becomes trackers on the player; Blue is rolled
// by Replenish.
void InscribeGems(Commander& commander, const PlayerSkillTree& gems) {
    constexpr std::pair<GemColor, Trait> ForHeroes[] = {{GemColor::Green, Trait::LifeSteal},
                                                        {GemColor::Orange, Trait::Evade},
                                                        {GemColor::Yellow, Trait::Inflict},
                                                        {GemColor::Cyan, Trait::Counter},
                                                        {GemColor::Blue2, Trait::AttackTwice}};
    using Counter = StatusEventTrackerObjectType;
    constexpr std::pair<GemColor, Counter> ForHand[] = {{GemColor::Purple, Counter::CardReturnChance},
                                                        {GemColor::Red, Counter::DrawAdditionalCard},
                                                        {GemColor::Pink, Counter::RandomGamble}};
    for (const auto& [color, trait] : ForHeroes) commander.Blessings.push_back({trait, gems.GetColorValues(color)});
    for (const auto& [color, counter] : ForHand)
        commander.Player->StatusEventTrackerObjectInternal.Add(
            Make<StatusEventTrackerObject>(StatusEventTrackerObject{0, gems.GetColorValues(color), counter}));
    commander.HeroHasteChance = gems.GetColorValues(GemColor::Blue);
}

template <class Held>
void HastenSlowest(const List<Shared<Held>>& hand) {
    // Ties go to the first in the hand, and a cooldown of 0 is left alone. The list is const but
    // its elements are shared, so the change reaches the card itself.
    const auto slowest = std::ranges::max_element(hand, {}, [](const auto& held) { return held->CooldownLeft; });
    if (slowest != hand.end() && (*slowest)->CooldownLeft > 0) --(*slowest)->CooldownLeft;
}

}  // namespace

Battle::Battle(const BattlePlan& plan)
    : _field(plan.Lanes, plan.Rule), _isTimed(plan.IsTimed), _turnLimit(plan.TurnLimit) {
    for (const Team side : {Team::Left, Team::Right}) {
        const auto& entrants = side == Team::Left ? plan.Left : plan.Right;
        // Centres the side: 2 entrants on 4 lanes start at (4 - 2) / 2 = 1 and take lanes 1 and 2.
        // With more entrants than lanes the start is 0 and the modulo wraps round, so commanders
        // share a lane.
        int32_t lane = std::max(plan.Lanes - static_cast<int32_t>(entrants.size()), 0) / 2;
        for (const Entrant& entrant : entrants) Enter(entrant, side, lane++ % plan.Lanes, plan);
    }
    // Greetings wait until both sides have entered, because each one lists the commanders on the
    // field.
    for (const auto* entrants : {&plan.Left, &plan.Right})
        for (const Entrant& entrant : *entrants)
            if (entrant.Account) Greet(entrant, plan.GameId);
    BeginTurn();
}

void Battle::Enter(const Entrant& entrant, Team side, int32_t lane, const BattlePlan& plan) {
    Commander& commander = _field.Commanders.emplace_back();
    commander.Player = entrant.Player;
    Player& player = *entrant.Player;
    player.IsNpc = !entrant.Account;
    player.Team = side;
    player.X = Field::Column(side, 0);
    player.Y = lane;
    player.Health = player.BaseHealth;
    if (entrant.Account && entrant.Account->SkillTree && plan.Rule != Handicap::NoGems)
        InscribeGems(commander, *entrant.Account->SkillTree);

    for (const auto& hero : entrant.Heroes) {
        hero->PlayerId = player.PlayerId;
        hero->Team = side;
        Muster(_field, *hero);
        player.HeroHandInternal.Add(hero);
    }
    for (const auto& card : entrant.Cards) {
        card->ElementId = _field.NewId();
        player.WorkingDeckInternal.Add(card);
    }
    for (const int32_t id : plan.OpeningCards) {
        const auto card = player.WorkingDeckInternal.First([id](const auto& held) { return held->Identifier == id; });
        if (!card) continue;
        player.WorkingDeckInternal.Remove(card);
        player.DrawCard(*card, card->ElementId);
    }
    // Counts draws instead of looking at the hand again, so a deck that runs out can't keep the
    // loop going.
    for (int32_t held = player.HandInternal.Count(); held < OpeningHand; ++held) player.DrawCard(true);
}

void Battle::Greet(const Entrant& entrant, int64_t gameId) {
    const Player& player = *entrant.Player;
    GameCreatedModel greeting{.GameId = gameId,
                              .Hand = player.Hand(),
                              .HeroHand = player.HeroHand(),
                              .Player = entrant.Account,
                              .MyTeam = player.Team};
    for (const Commander& commander : _field.Commanders) greeting.Players.Add(commander.Player->GetSimple());
    _field.Tell(greeting, 0, player.PlayerId);
}

Commander* Battle::FindCommander(std::string_view playerId) {
    for (Commander& commander : _field.Commanders)
        if (commander.Player->PlayerId == playerId) return &commander;
    return nullptr;
}

bool Battle::MayAct(const Commander& commander) const {
    return !_winner && commander.IsAlive() && commander.Player->Team == _side && !commander.HasEndedTurn;
}

// The hands go back even when the play was refused, so that the player's view of them matches the
// battle again; stats follow only a play that worked. A stranger, or anyone after the end, gets
// nothing.
template <class Play>
void Battle::TryPlay(std::string_view playerId, Play play) {
    Commander* commander = FindCommander(playerId);
    if (!commander || _winner) return;
    if (MayAct(*commander) && play(*commander)) _field.TellStats();
    _field.TellHands(*commander);
}

void Battle::Handle(const SpawnHeroModel& request) {
    TryPlay(request.PlayerId, [&](Commander& commander) {
        return PlaceHero(_field, commander, request.HeroElementId, request.X, request.Y);
    });
}

void Battle::Handle(const CardActivatedModel& request) {
    TryPlay(request.PlayerId, [&](Commander& commander) {
        return request.HeroElementId == 0 ? PlayOnBlock(_field, commander, request.CardElementId, request.X, request.Y)
                                          : PlayOnUnit(_field, commander, request.CardElementId, request.HeroElementId);
    });
}

void Battle::Handle(const EndTurnModel& request) {
    Commander* commander = FindCommander(request.PlayerId);
    if (!commander || !MayAct(*commander)) return;
    if (request.AutoPlay == AutoBattleToggleValue::Full) AutoPlaceHeroes(_field, *commander);
    if (request.AutoPlay != AutoBattleToggleValue::None) {
        AutoPlayCards(_field, *commander);
        _field.TellHands(*commander);
    }
    commander->HasEndedTurn = true;
    Proceed();
}

void Battle::TimeOut() {
    for (Commander* commander : _field.LivingCommanders(_side)) commander->HasEndedTurn = true;
    Proceed();
}

void Battle::Surrender(std::string_view playerId) {
    Commander* commander = FindCommander(playerId);
    if (!commander || !commander->IsAlive() || _winner) return;
    _field.Fell(*commander);
    // Judge runs first so that Proceed stops at once if this was the side's last commander.
    // Otherwise Proceed goes on, in case the turn was waiting for this player alone.
    Judge();
    Proceed();
}

// Returns at the first living human of the acting side who has not ended the turn. With nobody
// left to wait for, the units act and the other side begins, so one call can play a computer
// side's whole half and come back at the human's next one.
void Battle::Proceed() {
    while (!_winner) {
        for (Commander* commander : _field.LivingCommanders(_side)) {
            if (commander->HasEndedTurn) continue;
            if (!commander->Player->IsNpc) return;
            AutoPlaceHeroes(_field, *commander);
            AutoPlayCards(_field, *commander);
        }
        FinishTurn();
        if (!_winner) BeginTurn();
    }
}

void Battle::BeginTurn() {
    // Active cards age here, at the start of their side's half, whereas statuses age in FinishTurn
    // after the units have acted. A one-turn stun set by the enemy thus costs the unit its next
    // action before it runs out.
    for (Unit* unit : _field.UnitsOf(_side))
        for (const auto& card : unit->Hero->ActiveCards())
            if (--card->TurnsLeft <= 0) _field.RemoveCard(*unit, card);
    for (Commander* commander : _field.LivingCommanders(_side)) {
        commander->HasEndedTurn = false;
        // In turn 1 both sides play the opening hand as dealt.
        if (_turn > 1) Replenish(*commander);
    }
    _field.TellStats();
    for (const Commander& commander : _field.Commanders) {
        const Player& player = *commander.Player;
        if (player.IsNpc) continue;
        _field.Tell(StartTurnModel{.PlayerId = player.PlayerId,
                                   .Hand = player.Hand(),
                                   .HeroHand = player.HeroHand(),
                                   .TeamTurn = _side,
                                   .Turn = _turn,
                                   .DeckLeft = player.WorkingDeckInternal.Count(),
                                   .IsTimed = _isTimed},
                    0, player.PlayerId);
        // Marks the message just queued, so it has to follow Tell directly.
        _field.Outbox.back().OpensTurn = true;
    }
}

void Battle::Replenish(Commander& commander) {
    Player& player = *commander.Player;
    ShiftCooldowns(commander, -1);
    if (Roll(commander.HeroHasteChance)) HastenSlowest(player.HeroHand());
    if (Roll(player.RandomGamble())) HastenSlowest(player.Hand());
    // The draw comes last, so the new card can't be the one that is hastened.
    player.DrawCard();
}

void Battle::FinishTurn() {
    // The list is made before anyone acts, so a unit may be gone when its time comes. Judging
    // after each unit ends the battle at the decisive blow, with no banner and no change of side.
    for (Unit* unit : _field.UnitsOf(_side)) {
        if (unit->IsPresent) Act(_field, *unit);
        Judge();
        if (_winner) return;
    }
    _field.Tell(EndTurnModel{.TurnNumber = _turn, .Turn = _side}, BannerSeconds);
    for (Unit* unit : _field.UnitsOf(_side))
        for (const auto& status : unit->Hero->StatusEffects())
            if (--status->StatusLengthLeft <= 0) _field.RemoveStatus(*unit, status);

    // After Left's half, Right goes on with the same turn number. The limit is looked at after
    // Right's half: with a limit of 60, both sides still act in turn 60, and then Right wins.
    _side = Field::Opposite(_side);
    if (_side == Team::Right) return;
    if (_turn == _turnLimit)
        _winner = Team::Right;
    else
        ++_turn;
}

// A side without a living commander has lost, whatever units it still has. If both were empty, the
// second pass would overwrite the first and Left would win.
void Battle::Judge() {
    for (const Team side : {Team::Left, Team::Right})
        if (_field.LivingCommanders(side).empty()) _winner = Field::Opposite(side);
}

}  // namespace standin
