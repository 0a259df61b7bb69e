/*
 * Builds the plan from which a battle starts: the entrants of both sides with their heroes and
 * cards, and the settings that the level implies. WithActiveDeck turns a lone player's deck into a
 * Participant, and PlanBattle turns participants into entrants, adding the level's opponent if the
 * right side is empty. The commanders and the opponent's heroes and cards are copies, so adjusting
 * them here leaves the account and the level alone.
 */
#include "standin/battle/line_up.h"

#include <algorithm>

#include "model/records/deck.h"
#include "model/records/hero_inn.h"
#include "model/values/strong_random.h"
#include "standin/tables/tables.h"

namespace standin {

using namespace model;

namespace {

constexpr size_t LineUpSize = 4;
constexpr int32_t OpponentCardCopies = 2;
constexpr int32_t WorldBossTurns = 15;
/// The first hero's third costume, which is not for sale.
constexpr int32_t TravellerCostume = 3;

Shared<Player> CommanderFrom(const Player& player) {
    auto commander = player.Copy();
    commander->MainHero = player.MainHero;
    commander->MainHeroCostume = player.MainHeroCostume;
    return commander;
}

Entrant PlayerEntrant(const Participant& participant) {
    const Tables& tables = Tables::Get();
    const Player& account = *participant.Account;
    Entrant entrant{.Player = CommanderFrom(account), .Account = participant.Account};
    entrant.Player->PlayerId = participant.SeatId;
    // Until a player picks a look, the commander would be the twin of the hero who fights beside them.
    if (account.MainHero == StarterHeroes[0] && account.MainHeroCostume == 0)
        entrant.Player->MainHeroCostume = TravellerCostume;
    for (const int32_t id : participant.Heroes) {
        const auto isIt = [id](const auto& hero) { return hero->Identifier == id; };
        const auto owned = account.HeroCollection.Find(isIt);
        // An id that the account does not own, or that is listed twice, is dropped without an
        // error: 7, 7 and 9 give one hero if only 7 is owned.
        if (owned && !entrant.Heroes.Any(isIt)) entrant.Heroes.Add(tables.FindHero(id)->Copy(*owned));
    }
    if (participant.BringsInnHelper) entrant.Heroes.Add(tables.NewHero(account.HeroInnRecord->HeroId, account.Level));
    // DeckId is a set of bits: a card with 5 is in the decks 1 and 4, so it comes along when
    // ActiveDeck is 4.
    for (const auto& card : account.CardCollection)
        if ((static_cast<int32_t>(card->DeckId) & account.ActiveDeck) != 0)
            entrant.Cards.Add(tables.NewCard(card->Identifier, card->Color));
    if (participant.IsComputer) {
        entrant.Account = nullptr;
        for (const int32_t id : StarterCards) entrant.Cards.Add(tables.NewCard(id, ColorLevel::Green));
    }
    return entrant;
}

Entrant ComputerEntrant(const Level& level, const Player& challenger) {
    const Player& opponent = *level.Opponent;
    Entrant entrant{.Player = CommanderFrom(opponent)};
    if (level.Kind == LevelKind::Arena) {
        // Set before the heroes are copied below, because they take their level from the
        // commander.
        entrant.Player->Level = challenger.Level;
        entrant.Player->SetHealth();
    }
    for (const auto& listed : opponent.HeroCollection) {
        auto hero = Make<Hero>(*listed);
        hero->Level = entrant.Player->Level;
        entrant.Heroes.Add(hero);
    }
    for (const auto& card : opponent.CardCollection)
        for (int32_t copy = 0; copy < OpponentCardCopies; ++copy) entrant.Cards.Add(Make<Card>(*card));
    return entrant;
}

}  // namespace

Participant WithActiveDeck(const Shared<Player>& account, const Level& level) {
    Participant participant{.Account = account, .SeatId = NewGuid()};
    const auto deck = account->Decks.Find([&](const auto& own) { return own->DeckId == account->ActiveDeck; });
    // Without an active deck the player still takes part, but with no heroes.
    if (!deck) return participant;
    const auto& inn = account->HeroInnRecord;
    participant.BringsInnHelper = deck->HasHeroInnHelper && level.Kind == LevelKind::Story && inn && inn->Accepted &&
                                  inn->HeroId > 0 && !inn->HelperClaimed;
    participant.Heroes = deck->Heroes;
    // The inn helper takes one of the four places, so a deck of four then brings three heroes of
    // its own. The min keeps a shorter deck from being padded with zeros.
    participant.Heroes.resize(std::min(deck->Heroes.size(), LineUpSize - participant.BringsInnHelper));
    return participant;
}

BattlePlan PlanBattle(const Level& level, const std::vector<Participant>& participants) {
    BattlePlan plan{.GameId = NewRandomId(), .Lanes = level.Lanes()};
    // Outside the arena a battle is timed only if at least two of the participants are not played
    // by the computer.
    plan.IsTimed =
        level.Kind == LevelKind::Arena || std::ranges::count(participants, false, &Participant::IsComputer) > 1;
    if (level.Kind == LevelKind::BookHunt) plan.Rule = static_cast<Handicap>(level.Weekday);
    if (level.Kind == LevelKind::WorldBoss) plan.TurnLimit = WorldBossTurns;
    if (level.Id == "1-1") plan.OpeningCards.assign(StarterCards.begin(), StarterCards.begin() + 3);

    for (const Participant& participant : participants) {
        // In the arena the first participant finds 0 on both sides and goes left, and the second
        // finds 1 against 0 and goes right.
        const bool isRival = level.Kind == LevelKind::Arena && plan.Right.size() < plan.Left.size();
        (isRival ? plan.Right : plan.Left).push_back(PlayerEntrant(participant));
    }
    if (plan.Right.empty()) plan.Right.push_back(ComputerEntrant(level, *participants.at(0).Account));
    return plan;
}

}  // namespace standin
