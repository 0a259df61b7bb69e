/*
 * Drives the web host, the four servers and the timers from one Poll, and gives their work a
 * common way to succeed or fail as a whole. Transact pairs a database transaction with the list of
 * edited players: both are kept on success and both are put back on failure. Timers wait in a map
 * ordered by due time.
 */
#include "standin/core/realm.h"

#include <array>

#include "model/log.h"
#include "model/records/player.h"
#include "model/values/strong_random.h"

namespace standin {
namespace {

using model::DateTime;

constexpr size_t ConnectionKeyLength = 7;

std::filesystem::path PrepareDatabaseFile(const Options& options) {
    // True only if the directory was made just now, so one that already exists keeps its
    // permissions. The directory must exist before the database is opened in it.
    if (std::filesystem::create_directories(options.DataDir)) {
        std::filesystem::permissions(options.DataDir, std::filesystem::perms::owner_all);
    }
    return options.DataDir / (options.Veteran ? "veterans.sqlite" : "accounts.sqlite");
}

model::ServerType TransportOf(const Options& options) {
    return options.Transport == Protocol::Tcp ? model::ServerType::TcplinkServer : model::ServerType::UdplinkServer;
}

}  // namespace

// Members are built in the order of their declaration, and later ones read earlier ones, so that
// order matters. The argument has been moved from after the first line; the rest use the member
// Options.
Realm::Realm(standin::Options options)
    : Options(std::move(options)),
      ConnectionKey(model::NewGuid().substr(0, ConnectionKeyLength)),
      Database(PrepareDatabaseFile(Options)),
      Accounts(Database),
      Web(Options.WebDeadline),
      Login(*this, ServerKind::Login, TransportOf(Options), ConnectionKey),
      Main(*this, ServerKind::Main, TransportOf(Options), ConnectionKey),
      Battle(*this, ServerKind::Battle, TransportOf(Options), ConnectionKey),
      Chat(*this, ServerKind::Chat, TransportOf(Options), ConnectionKey),
      Deployment{{"ConnectionKey", ConnectionKey}} {}

Realm::~Realm() = default;

Server& Realm::ServerOf(ServerKind kind) {
    // The array must follow the order of ServerKind: Battle has the value 2 and picks the third
    // entry. A value out of range throws.
    return *std::array{&Login, &Main, &Battle, &Chat}.at(static_cast<size_t>(kind));
}

model::Player& Realm::Edit(const PlayerRef& player) {
    return Accounts.Edit(player);
}

void Realm::NotifyText(const PlayerRef& player, std::string text) {
    if (!Main.SendText(*player, text)) Edit(player).EventList.Add(std::move(text));
}

void Realm::After(model::TimeSpan delay, std::function<void()> work) {
    _timers.emplace(DateTime::UtcNow() + delay, Timer{std::move(work)});
}

void Realm::Every(model::TimeSpan interval, std::function<void()> work) {
    _timers.emplace(DateTime::UtcNow() + interval, Timer{std::move(work), interval});
}

void Realm::KeepUp(const PlayerRef& player) {
    // Comes before the hooks, so that what they change in this player is saved or undone with the
    // rest.
    Edit(player);
    for (const PlayerHook& hook : Upkeep) hook(player);
}

std::optional<std::string> Realm::Transact(const std::function<void()>& work) {
    std::string failure;
    try {
        Database.Begin();
        work();
        // By index, since a hook may edit another player.
        for (size_t i = 0; i < Accounts._edited.size(); ++i) KeepUp(PlayerRef(Accounts._edited[i]));
        Accounts.SaveEdited();
        Database.Commit();
        // Cleared only after the commit, since a commit that throws still needs the list for
        // RestoreEdited.
        Accounts._edited.clear();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        // A refusal's own text is meant for the player. Other errors are logged and answered with
        // a general sentence.
        failure = refusal.what();
    } catch (const std::exception& error) {
        model::LogWarning(std::string("The stand-in could not answer: ") + error.what());
        failure = "The server could not answer this request.";
    }
    Database.Rollback();
    Accounts.RestoreEdited();
    return failure;
}

void Realm::RunTimers() {
    // Taken out first, so that work which sets another timer cannot keep this poll going.
    std::vector<Timer> due;
    const DateTime now = DateTime::UtcNow();
    while (!_timers.empty() && _timers.begin()->first <= now) {
        due.push_back(std::move(_timers.extract(_timers.begin()).mapped()));
    }
    for (Timer& timer : due) {
        Transact(timer.Work);
        // The next run is counted from the end of this one, so missed runs do not pile up: with an
        // interval of 10 seconds, a timer due at 100 but finished at 103 is next due at 113.
        // Failed work is repeated too, as Transact returns its failure.
        if (timer.Interval) Every(*timer.Interval, std::move(timer.Work));
    }
}

void Realm::Poll() {
    Web.Poll([this](const std::function<void()>& work) { return Transact(work); });
    for (Server* server : {&Login, &Main, &Battle, &Chat}) server->Poll();
    RunTimers();
}

}  // namespace standin
