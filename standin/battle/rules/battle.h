#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/messages/battle_messages.h"
#include "standin/battle/rules/field.h"

namespace standin {

/// One commander as they come to a battle. The battle changes these records, so they must be copies.
struct Entrant {
    model::Shared<model::Player> Player;
    model::List<model::Shared<model::Hero>> Heroes;
    model::List<model::Shared<model::Card>> Cards;
    /// The account that the game-created message carries; null for the computer.
    model::Shared<model::Player> Account;
};

/// What a battle is made from.
struct BattlePlan {
    int64_t GameId = 0;
    int32_t Lanes = 2;
    Handicap Rule = Handicap::None;
    bool IsTimed = false;
    /// The left side has lost if it has not won by the end of this turn.
    int32_t TurnLimit = 60;
    /// Cards that a human's opening hand holds, in this order, if the deck has them.
    std::vector<int32_t> OpeningCards;
    std::vector<Entrant> Left;
    std::vector<Entrant> Right;
};

/// One battle, from the opening hands to the fall of a side's last commander. It knows no clock and no network: a
/// request is played out at once, up to the next human's turn, and leaves its messages in `Outbox()`. A request that
/// breaks the rules only gets the player's hands back.
class Battle {
public:
    explicit Battle(const BattlePlan& plan);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    void Handle(const model::SpawnHeroModel& request);
    void Handle(const model::CardActivatedModel& request);
    void Handle(const model::EndTurnModel& request);
    /// Ends the turn for those who have not.
    void TimeOut();
    /// The player's commander falls; any units stay and fight for the rest of the side.
    void Surrender(std::string_view playerId);

    std::deque<Notice>& Outbox() { return _field.Outbox; }
    std::optional<model::Team> Winner() const { return _winner; }
    /// Both sides act once in a turn.
    int32_t Turn() const { return _turn; }
    /// Null for a stranger.
    Commander* FindCommander(std::string_view playerId);

private:
    void Enter(const Entrant& entrant, model::Team side, int32_t lane, const BattlePlan& plan);
    void Greet(const Entrant& entrant, int64_t gameId);
    template <class Play>
    void TryPlay(std::string_view playerId, Play play);
    bool MayAct(const Commander& commander) const;
    void Proceed();
    void BeginTurn();
    void Replenish(Commander& commander);
    void FinishTurn();
    void Judge();

    Field _field;
    const bool _isTimed;
    const int32_t _turnLimit;
    model::Team _side = model::Team::Left;
    int32_t _turn = 1;
    std::optional<model::Team> _winner;
};

}  // namespace standin
