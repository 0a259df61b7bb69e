#include "model/lobby/peer_list.h"

namespace model {
namespace {

/// An id that was never set matches nothing, not even another of its kind.
bool IsSameId(const String& id, std::string_view other) {
    return !id.IsNull() && id == other;
}

}  // namespace

bool Peer::HasId(std::string_view id) const {
    return IsSameId(Player->Token, id) || IsSameId(JoinedAs, id);
}

Shared<Peer> PeerList::FirstByToken(std::string_view token) const {
    return _list.Find([token](const auto& member) { return IsSameId(member->Player->Token, token); });
}

Shared<Peer> PeerList::FirstByPlayerId(std::string_view playerId) const {
    return _list.Find([playerId](const auto& member) { return IsSameId(member->Player->PlayerId, playerId); });
}

List<Shared<SimplePlayer>> PeerList::GetPlayers() const {
    auto players = List<Shared<SimplePlayer>>::Empty();
    for (const auto& member : _list) players.Add(member->Player);
    return players;
}

}  // namespace model
