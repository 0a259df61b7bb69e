/*
 * Keeps one server's connections, ties them to players and passes each message to the handler for
 * its type. A connection starts with a deadline and no player; signing in sets the player and
 * lifts the deadline, and Poll closes those whose time has run out. Handlers run inside the
 * realm's Transact, so a failed one comes back as a text. The connection map decides who is
 * online, and a peer missing from it is ignored.
 */
#include "standin/core/server.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "model/messages/session_messages.h"
#include "model/rules/helpers.h"
#include "standin/core/realm.h"

namespace standin {

Request::Request(standin::Realm& realm, Server& server, model::TNetPeer peer, PlayerRef sender)
    : Realm(realm), Peer(std::move(peer)), _server(server), _sender(std::move(sender)) {}

PlayerRef Request::Player() const {
    Realm.Edit(_sender);
    return _sender;
}

void Request::SignIn(const PlayerRef& player) {
    // Signing in again as the same player passes; a connection cannot change from one player to
    // another.
    Require(!_sender || _sender == player, "This connection belongs to another player.");
    _server.SignIn(Peer, player);
    _sender = player;
}

void Request::KeepOpen() const {
    _server.KeepOpen(Peer);
}

Server::Server(Realm& realm, ServerKind kind, model::ServerType transport, const std::string& connectionKey)
    : _realm(realm),
      _kind(kind),
      _listener(model::Factory::BuildServer(0, transport, *this, connectionKey, UserLimit)) {}

void Server::AddRoute(model::ModelType type, Route route) {
    // The first handler stays in place when emplace finds the type taken, and the exception
    // reports the clash.
    if (!_routes.emplace(type, std::move(route)).second) {
        throw std::logic_error(fmt::format("{} has two handlers on one server", model::EnumName(type)));
    }
}

const Server::Connection* Server::ConnectionOf(const model::Player& player) const {
    for (const auto& [id, connection] : _connections) {
        // Compares addresses, so the argument must be the shared player object itself; a copy with
        // equal contents finds nothing.
        if (connection.Player.Get() == &player) return &connection;
    }
    return nullptr;
}

bool Server::SendText(const model::Player& to, std::string_view text) const {
    const Connection* connection = ConnectionOf(to);
    if (connection) connection->Peer.Send(text);
    return connection != nullptr;
}

std::vector<PlayerRef> Server::OnlinePlayers() const {
    std::vector<PlayerRef> players;
    for (const auto& [id, connection] : _connections) {
        if (connection.Player) players.push_back(connection.Player);
    }
    return players;
}

void Server::SignIn(const model::TNetPeer& peer, const PlayerRef& player) {
    if (const Connection* earlier = ConnectionOf(*player); earlier && earlier->Peer.Id != peer.Id) {
        // A copy, because erasing the entry destroys the original. The entry goes before the
        // disconnect, so OnPeerDisconnected finds nothing for it and the leave handlers do not run
        // for a player who has only moved to a new connection.
        const model::TNetPeer replaced = earlier->Peer;
        _connections.erase(replaced.Id);
        ShowError(replaced, model::Helpers::DisconnectMessage);
        replaced.Disconnect();
    }
    // Throws if this peer's entry is gone, which makes the surrounding request fail.
    Connection& connection = _connections.at(peer.Id);
    connection.Player = player;
    connection.Deadline.reset();
}

void Server::KeepOpen(const model::TNetPeer& peer) {
    if (const auto connection = _connections.find(peer.Id); connection != _connections.end()) {
        connection->second.Deadline.reset();
    }
}

void Server::Poll() {
    _listener->PollEvents();
    CloseUnsigned();
}

void Server::CloseUnsigned() {
    // The steady clock keeps deadlines independent of changes to the system time and of the
    // model's clock.
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(_connections, [now](const auto& entry) {
        const Connection& connection = entry.second;
        if (!connection.Deadline || now < *connection.Deadline) return false;
        connection.Peer.Disconnect();
        return true;
    });
}

void Server::ShowError(const model::TNetPeer& peer, const std::string& text) const {
    // Only the home screen can show one.
    if (_kind == ServerKind::Main) peer.Send(model::ErrorModel{.Message = text}.JsonSerialize());
}

// Runs after the newcomer is stored, so the search always finds at least that one. With a limit of
// 64, the 64th connection pushes out the earliest one without a player, leaving 63. If the
// newcomer is the only one without a player, it keeps the last place.
void Server::MakeRoom() {
    if (_connections.size() < static_cast<size_t>(UserLimit)) return;
    // Ids grow, so the first connection without a player has waited longest; the newest is last.
    const auto waiting = std::ranges::find_if(_connections, [](const auto& entry) { return !entry.second.Player; });
    if (waiting == std::prev(_connections.end())) return;
    waiting->second.Peer.Disconnect();
    _connections.erase(waiting);
}

void Server::OnPeerConnected(const model::TNetPeer& peer) {
    _connections[peer.Id] = {peer, {}, std::chrono::steady_clock::now() + _realm.Options.SignInDeadline};
    MakeRoom();
    peer.Send(model::ConnectionStateModel{.IsConnected = true}.JsonSerialize());
}

void Server::OnNetworkReceive(const model::TNetPeer& peer, const std::string& data) {
    const auto connection = _connections.find(peer.Id);
    if (connection == _connections.end()) return;
    Request request(_realm, *this, peer, connection->second.Player);
    const auto failure = _realm.Transact([&] {
        const auto message = model::BaseModel2::GetBaseObjectFromString(data);
        // Noted before the handler runs and not undone if it fails, so a repeated message no
        // longer counts as the first of its type.
        request._isFirstOfItsType = connection->second.Received.insert(message.ModelType).second;
        const auto route = _routes.find(message.ModelType);
        // A plain error, so it is logged and the player sees the general text, while the refusal
        // below is shown as written.
        if (route == _routes.end()) throw std::runtime_error("No handler for " + model::EnumName(message.ModelType));
        Require(request.IsSignedIn() || !route->second.NeedsSignIn, "You are not signed in.");
        route->second.Handle(request, message);
    });
    if (failure) ShowError(peer, *failure);
}

void Server::OnPeerDisconnected(const model::TNetPeer& peer, const std::string& /*data*/) {
    // Taken out first, so the handlers already see the player as offline here, while the extracted
    // entry keeps the reference for them. Each handler has its own transaction, and a failure in
    // one does not undo or stop the others.
    const auto ended = _connections.extract(peer.Id);
    if (ended.empty() || !ended.mapped().Player) return;
    for (const auto& handler : _leaveHandlers) _realm.Transact([&] { handler(ended.mapped().Player); });
}

}  // namespace standin
