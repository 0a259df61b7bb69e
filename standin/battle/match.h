#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standin/battle/battle_server.h"
#include "standin/battle/line_up.h"

namespace standin {

/// Connects one battle to its players and the clock: it waits for everyone to load, passes the battle's messages on
/// at the pace of their animations, times the turns and pays out.
class Match : public std::enable_shared_from_this<Match> {
public:
    using ResultListener = std::function<void(const BattleResult&)>;

    Match(Realm& realm, Level level, const std::vector<Participant>& participants, ResultListener onResult);

    /// Those who have not loaded the battle some time after this call are no longer waited for.
    void StartWaiting();
    bool Expects(const PlayerRef& player) const;
    int64_t GameId() const { return _plan.GameId; }
    /// Charges the player and sends the opening messages, in which `knownAs` is the player's own id.
    void Join(const PlayerRef& player, std::string knownAs);
    void MarkLoaded(const model::Player& player);
    void Leave(const model::Player& player);

    template <class Model>
    void Handle(const model::Player& player, Model request) {
        // While the last turn is still being shown, the battle is ahead of what the player sees.
        if (IsTurnUntold()) return;
        request.PlayerId = SeatOf(player).Who.SeatId;
        _battle.Handle(request);
        Continue();
    }

private:
    enum class Presence { Expected, Loading, Playing, Gone };

    struct Seat {
        Participant Who;
        Presence State = Presence::Expected;
        std::string KnownAs;
        std::vector<std::string> Greeting;
        bool HasResult = false;
    };

    Seat& SeatOf(const model::Player& player);
    bool IsTurnUntold();
    void Forfeit(Seat& seat);
    void Settle(Seat& seat);
    void Continue();
    void Deliver();
    void Send(const Seat& seat, std::string text) const;
    void StartTurnTimer();
    void After(double seconds, std::function<void(Match&)> work);

    Realm& _realm;
    const Level _level;
    const BattlePlan _plan;
    Battle _battle;
    const ResultListener _onResult;
    std::vector<Seat> _seats;
    bool _hasStarted = false;
    bool _isPausing = false;
    int32_t _turnsTimed = 0;
};

}  // namespace standin
