#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "standin/accounts/accounts.h"
#include "standin/core/database.h"
#include "standin/core/refusal.h"
#include "standin/core/server.h"
#include "standin/options.h"
#include "standin/web/web_host.h"

namespace standin {

/// All that the stand-in's features share: servers, accounts, storage and time. It belongs to the thread that polls.
class Realm {
public:
    using PlayerHook = std::function<void(const PlayerRef&)>;

    explicit Realm(standin::Options options);
    ~Realm();

    Server& ServerOf(ServerKind kind);

    /// A feature's own state, such as the open lobbies: one `T`, made on first use, from the realm if it takes one.
    template <class T>
    T& State() {
        auto& state = _states[typeid(T)];
        if constexpr (std::is_constructible_v<T, Realm&> && !std::is_aggregate_v<T>) {
            if (!state) state = std::make_shared<T>(*this);
        } else {
            if (!state) state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

    /// Call before changing a player: see `Accounts::Edit`. `Request::Player` does it for the sender.
    model::Player& Edit(const PlayerRef& player);

    /// Sends a notice to the player's home screen, now or when it next opens.
    template <class Model>
    void Notify(const PlayerRef& player, const Model& notice) {
        NotifyText(player, notice.JsonSerialize());
    }

    /// Timed work follows the model's clock, so a test moves it with a `ScopedClock`.
    void After(model::TimeSpan delay, std::function<void()> work);
    void Every(model::TimeSpan interval, std::function<void()> work);

    /// Runs work and saves the players that it edited; if it throws, undoes its changes to them and to the database
    /// and returns a text for the player. Every handler and timer already runs in one. They do not nest.
    std::optional<std::string> Transact(const std::function<void()>& work);
    /// Runs the `Upkeep` hooks now, for a reply that carries the player.
    void KeepUp(const PlayerRef& player);

    /// Answers what has arrived and runs the timers that are due.
    void Poll();

    const standin::Options Options;
    const std::string ConnectionKey;
    standin::Database Database;
    standin::Accounts Accounts;
    WebHost Web;
    Server Login;
    Server Main;
    Server Battle;
    Server Chat;

    /// The entries of the deployment file, for a feature to add to.
    model::Map<std::string> Deployment;

    /// What follows from a change to an account, such as quest progress. They run before it is saved or sent whole.
    std::vector<PlayerHook> Upkeep;
    /// They run when a player is first seen on a new server day, after the daily counters have been reset.
    std::vector<PlayerHook> NewDay;
    /// They run as a player signs in at the main server, before the account is sent; `Notify` puts a notice into it.
    std::vector<PlayerHook> Arrival;

private:
    struct Timer {
        std::function<void()> Work;
        std::optional<model::TimeSpan> Interval;
    };

    void NotifyText(const PlayerRef& player, std::string text);
    void RunTimers();

    std::multimap<model::DateTime, Timer> _timers;
    std::map<std::type_index, std::shared_ptr<void>> _states;
};

}  // namespace standin
