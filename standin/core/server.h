#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/messages/message.h"
#include "model/transport/transport.h"
#include "standin/accounts/accounts.h"

namespace standin {

class Realm;
class Server;

enum class ServerKind { Login, Main, Battle, Chat };

/// One message being answered. The sender is whoever signed in on its connection, whatever ids the message carries.
class Request {
public:
    /// The sender, to change: saved when the handler returns, restored if it throws.
    PlayerRef Player() const;
    /// The sender, only to read, which spares the saving.
    const model::Player& Sender() const { return *_sender; }
    bool IsSignedIn() const { return !_sender.IsNull(); }

    template <class Model>
    void Reply(const Model& message) const {
        Peer.Send(message.JsonSerialize());
    }

    /// Makes this connection the player's, once the handler has seen proof of that. An earlier one is closed.
    void SignIn(const PlayerRef& player);
    /// Keeps this connection past the sign-in deadline without a player, at a server whose connections have none.
    void KeepOpen() const;
    /// Whether no message of this type has come before on this connection.
    bool IsFirstOfItsType() const { return _isFirstOfItsType; }

    standin::Realm& Realm;
    const model::TNetPeer Peer;

private:
    friend class Server;
    Request(standin::Realm& realm, Server& server, model::TNetPeer peer, PlayerRef sender);

    Server& _server;
    PlayerRef _sender;
    bool _isFirstOfItsType = true;
};

/// One listening game server. It greets each connection and routes its messages by type:
///
///     server.On<TutorialSaveModel>([](Request& request, const TutorialSaveModel& message) { ... });
class Server : private model::IEventListener {
public:
    template <class Model>
    using Handler = std::function<void(Request&, const Model&)>;

    /// How many connections a server takes at once.
    static constexpr int32_t UserLimit = 64;

    Server(Realm& realm, ServerKind kind, model::ServerType transport, const std::string& connectionKey);

    /// The handler runs only for a connection that has signed in. A type has one handler; a second one throws.
    template <class Model>
    void On(Handler<Model> handler) {
        AddRoute(Model::ModelType, {true, Parsing(std::move(handler))});
    }

    /// For the messages with which a connection signs in.
    template <class Model>
    void OnAnonymous(Handler<Model> handler) {
        AddRoute(Model::ModelType, {false, Parsing(std::move(handler))});
    }

    /// Runs when a player's connection has ended, unless a newer one has taken its place.
    void OnLeave(std::function<void(const PlayerRef&)> handler) { _leaveHandlers.push_back(std::move(handler)); }

    /// False if the player is not connected to this server.
    template <class Model>
    bool Send(const model::Player& to, const Model& message) const {
        return SendText(to, message.JsonSerialize());
    }

    bool SendText(const model::Player& to, std::string_view text) const;
    bool IsOnline(const model::Player& player) const { return ConnectionOf(player) != nullptr; }
    bool IsConnected(const model::TNetPeer& peer) const { return _connections.contains(peer.Id); }
    std::vector<PlayerRef> OnlinePlayers() const;

    int32_t Port() const { return _listener->Port(); }
    void Poll();

private:
    friend class Request;

    struct Route {
        bool NeedsSignIn;
        Handler<model::BaseModel> Handle;
    };

    struct Connection {
        model::TNetPeer Peer;
        PlayerRef Player;
        /// When the connection is closed unless it has signed in or been kept open by then.
        std::optional<std::chrono::steady_clock::time_point> Deadline;
        std::set<model::ModelType> Received;
    };

    template <class Model>
    static Handler<model::BaseModel> Parsing(Handler<Model> handler) {
        return [handler = std::move(handler)](Request& request, const model::BaseModel& message) {
            handler(request, message.GetJsonObject<Model>());
        };
    }

    void AddRoute(model::ModelType type, Route route);
    const Connection* ConnectionOf(const model::Player& player) const;
    void SignIn(const model::TNetPeer& peer, const PlayerRef& player);
    void KeepOpen(const model::TNetPeer& peer);
    void CloseUnsigned();
    /// When a connection takes the last place, closes the one that has waited longest without signing in, so that a
    /// place is always free while any connection is only waiting.
    void MakeRoom();
    void ShowError(const model::TNetPeer& peer, const std::string& text) const;

    void OnPeerConnected(const model::TNetPeer& peer) override;
    void OnNetworkReceive(const model::TNetPeer& peer, const std::string& data) override;
    void OnPeerDisconnected(const model::TNetPeer& peer, const std::string& data) override;

    Realm& _realm;
    ServerKind _kind;
    std::map<model::ModelType, Route> _routes;
    std::vector<std::function<void(const PlayerRef&)>> _leaveHandlers;
    std::map<int32_t, Connection> _connections;
    std::unique_ptr<model::IServerManager> _listener;
};

}  // namespace standin
