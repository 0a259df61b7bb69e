#pragma once

#include <iterator>
#include <optional>
#include <string_view>

#include "model/records/simple_player.h"
#include "model/transport/net_peer.h"

namespace model {

/// One member of a lobby.
struct Peer {
    Shared<SimplePlayer> Player;
    std::optional<TNetPeer> NetPeer;  // none while not connected
    MultiplayerReady Status = MultiplayerReady::Not_Ready;
    List<int32_t> Heroes = List<int32_t>::Empty();  // template ids
    /// The PlayerId that the member joined with; building a lobby message overwrites the one in `Player`.
    String JoinedAs;

    /// A hero that the member brought carries either the token or the id joined with.
    bool HasId(std::string_view id) const;
};

/// The members of a lobby in joining order. A walk goes by position, so it sees members added on the way.
class PeerList {
public:
    /// A position in a walk.
    struct Iterator {
        const PeerList* Owner;
        size_t Position;

        Shared<Peer> operator*() const { return Owner->_list[Position]; }
        void operator++() { ++Position; }
        bool operator==(std::default_sentinel_t) const { return Position >= Owner->_list.size(); }
    };

    PeerList() = default;
    explicit PeerList(List<Shared<Peer>> members) : _list(std::move(members)) {}

    void Add(Shared<Peer> member) { _list.Add(std::move(member)); }
    void Remove(std::string_view token) { _list.Remove(FirstByToken(token)); }
    int32_t Count() const { return _list.Count(); }

    /// These give null when there is no such member.
    Shared<Peer> FirstByToken(std::string_view token) const;
    Shared<Peer> FirstByPlayerId(std::string_view playerId) const;
    /// Throws when the list is empty.
    std::optional<TNetPeer> FirstNetPeer() const { return _list.front()->NetPeer; }
    List<Shared<SimplePlayer>> GetPlayers() const;

    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    List<Shared<Peer>> _list;
};

}  // namespace model
