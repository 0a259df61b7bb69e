/*
 * Runs one battle for the players seated in it, from waiting for them to settling their results.
 * Join, MarkLoaded, Leave and the waiting and turn timers change a seat or the battle and then
 * call Continue, which holds the battle's notices back while a seat is expected or loading.
 * Deliver then sends them in order, with pauses, and settles the seats still playing once there is
 * a winner and nothing is left to send.
 */
#include "standin/battle/match.h"

#include <algorithm>
#include <utility>

#include "model/messages/session_messages.h"
#include "standin/battle/spoils.h"
#include "standin/core/realm.h"

namespace standin {

using namespace model;

namespace {

constexpr double LoadingSeconds = 45;
/// The client counts 30 seconds from the end of its animations.
constexpr double TurnSeconds = 34;

}  // namespace

Match::Match(Realm& realm, Level level, const std::vector<Participant>& participants, ResultListener onResult)
    : _realm(realm),
      _level(std::move(level)),
      _plan(PlanBattle(_level, participants)),
      _battle(_plan),
      _onResult(std::move(onResult)) {
    for (const Participant& participant : participants) {
        if (participant.IsComputer) continue;
        Seat& seat = _seats.emplace_back(Seat{.Who = participant});
        // What the battle has already said to a seat is kept until its player joins. The outbox is
        // cleared afterwards, or Deliver would send these notices again.
        for (const Notice& notice : _battle.Outbox())
            if (notice.To == participant.SeatId) seat.Greeting.push_back(notice.Text);
    }
    _battle.Outbox().clear();
}

void Match::StartWaiting() {
    After(LoadingSeconds, [](Match& match) {
        for (Seat& seat : match._seats) {
            if (seat.State == Presence::Expected) match.Forfeit(seat);
            if (seat.State == Presence::Loading) seat.State = Presence::Playing;
        }
        match.Continue();
    });
}

bool Match::Expects(const PlayerRef& player) const {
    return std::ranges::any_of(
        _seats, [&](const Seat& seat) { return seat.Who.Account == player && seat.State == Presence::Expected; });
}

void Match::Join(const PlayerRef& player, std::string knownAs) {
    Seat& seat = SeatOf(*player);
    // Paid before the seat changes: if this throws, the player stays expected and forfeits when
    // the waiting time ends.
    _level.Charge(_realm.Edit(player));
    // Alone, nothing happens before the player acts, so there is no need to wait for the battlefield.
    seat.State = _plan.IsTimed ? Presence::Loading : Presence::Playing;
    seat.KnownAs = std::move(knownAs);
    for (std::string& text : std::exchange(seat.Greeting, {})) Send(seat, std::move(text));
    Continue();
}

void Match::MarkLoaded(const Player& player) {
    if (Seat& seat = SeatOf(player); seat.State == Presence::Loading) seat.State = Presence::Playing;
    Continue();
}

void Match::Leave(const Player& player) {
    Forfeit(SeatOf(player));
    Continue();
}

Match::Seat& Match::SeatOf(const Player& player) {
    const auto seat = std::ranges::find(_seats, &player, [](const Seat& each) { return each.Who.Account.Get(); });
    Require(seat != _seats.end(), "You are not in this battle.");
    return *seat;
}

bool Match::IsTurnUntold() {
    return std::ranges::any_of(_battle.Outbox(), &Notice::OpensTurn);
}

void Match::Forfeit(Seat& seat) {
    // A player who never arrived has paid nothing and gets no result. Others are settled before
    // the surrender, so that an undecided battle counts as lost: a surrender may produce a winner,
    // and against a world boss any winner counts as a win.
    const bool hasPaid = std::exchange(seat.State, Presence::Gone) != Presence::Expected;
    // Leaving a battle that is already decided changes nothing.
    if (hasPaid) Settle(seat);
    _battle.Surrender(seat.Who.SeatId);
}

void Match::Settle(Seat& seat) {
    // Deliver can run again after the end, and a player can leave then, but the rewards are given
    // once.
    if (std::exchange(seat.HasResult, true)) return;
    const Commander& commander = *_battle.FindCommander(seat.Who.SeatId);
    const auto winner = _battle.Winner();
    const bool win = winner && (winner == commander.Player->Team || _level.Kind == LevelKind::WorldBoss);

    const int32_t levelBefore = _realm.Edit(seat.Who.Account).Level;
    GameEndModel end = win ? AwardVictory(_level, seat.Who, commander, _battle.Turn()) : RecordDefeat(_level, seat.Who);
    if (seat.Who.Account->Level > levelBefore) _realm.Notify(seat.Who.Account, LevelUpModel{});
    _onResult({seat.Who.Account, _level.Id, win, commander.DamageToCommanders});
    _realm.KeepUp(seat.Who.Account);
    end.GameId = _plan.GameId;
    end.Player = seat.Who.Account;
    if (seat.State == Presence::Playing) _realm.Battle.Send(*seat.Who.Account, end);
}

void Match::Continue() {
    const auto isIn = [this](Presence state) { return std::ranges::count(_seats, state, &Seat::State) > 0; };
    if (isIn(Presence::Expected) || isIn(Presence::Loading)) return;
    if (!std::exchange(_hasStarted, true)) StartTurnTimer();
    Deliver();
}

void Match::Deliver() {
    auto& outbox = _battle.Outbox();
    // During a pause other calls leave the queue alone, and the timer below resumes it, so the
    // notices keep their order.
    while (!_isPausing && !outbox.empty()) {
        const Notice notice = std::move(outbox.front());
        outbox.pop_front();
        for (const Seat& seat : _seats)
            if (seat.State == Presence::Playing && (notice.To.empty() || notice.To == seat.Who.SeatId))
                Send(seat, notice.Text);
        if (notice.OpensTurn) StartTurnTimer();

        // A pause of 2 at a pace of 0.5 lasts one second, and at a pace of 0 the notices go out at
        // once.
        const double pause = notice.Pause * _realm.Options.BattlePace;
        if (pause <= 0) continue;
        _isPausing = true;
        After(pause, [](Match& match) {
            match._isPausing = false;
            match.Deliver();
        });
    }
    // A winner may be known while the last moves are still queued, so the results wait until those
    // have been sent.
    if (_isPausing || !_battle.Winner()) return;
    for (Seat& seat : _seats)
        if (seat.State == Presence::Playing) Settle(seat);
}

void Match::Send(const Seat& seat, std::string text) const {
    const std::string& id = seat.Who.SeatId;
    // The search goes on behind the inserted text, so a KnownAs that contained the id could not
    // cause an endless loop.
    for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + seat.KnownAs.size()))
        text.replace(at, id.size(), seat.KnownAs);
    _realm.Battle.SendText(*seat.Who.Account, text);
}

void Match::StartTurnTimer() {
    if (!_plan.IsTimed) return;
    After(TurnSeconds, [turn = ++_turnsTimed](Match& match) {
        // Timers are not cancelled but numbered: timer 3 does nothing once timer 4 has started. A
        // new turn that is queued but not yet sent also means that the timed one is over.
        if (turn != match._turnsTimed || match.IsTurnUntold()) return;
        match._battle.TimeOut();
        match.Continue();
    });
}

void Match::After(double seconds, std::function<void(Match&)> work) {
    // The weak pointer lets a match end while timers are pending; their work is then skipped.
    _realm.After(TimeSpan::FromSeconds(seconds), [self = weak_from_this(), work = std::move(work)] {
        if (const auto match = self.lock()) work(*match);
    });
}

}  // namespace standin
