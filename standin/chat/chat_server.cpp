#include <functional>
#include <set>

#include "model/messages/chat_messages.h"
#include "model/records/player.h"
#include "model/records/simple_player.h"
#include "standin/accounts/townsfolk.h"
#include "standin/battle/battle_server.h"
#include "standin/core/realm.h"
#include "standin/main/lobbies.h"

namespace standin {
namespace {

using namespace model;

constexpr int64_t GlobalChannel = 1;
constexpr size_t LongestMessage = 2000;
constexpr int32_t TownsfolkInChat = 4;

/// 0 for a player who has no guild.
int64_t GuildChannelOf(const Player& player) {
    return player.GuildId.empty() ? 0 : static_cast<int64_t>(std::hash<std::string>{}(player.GuildId) >> 16) + 1;
}

/// What is said is signed from the account, whatever the sender wrote, and only ever with the public id.
SendMessageModel LineFrom(const Player& sender, String message, ChannelType type, int64_t channelId) {
    return {.Message = std::move(message),
            .PlayerId = sender.AccountId,
            .PlayerName = sender.PlayerName,
            .GuildName = sender.GuildName,
            .Level = sender.Level,
            .GuildId = sender.GuildId,
            .MainHeroId = sender.MainHero,
            .MainHeroCostume = sender.MainHeroCostume,
            .ChannelId = channelId,
            .Type = type};
}

Shared<SimplePlayer> OccupantOf(const Player& player) {
    return Make<SimplePlayer>(SimplePlayer{.PlayerId = player.AccountId,
                                           .PlayerName = player.PlayerName,
                                           .PlayerModel = player.MainHero,
                                           .PlayerModelCostume = player.MainHeroCostume,
                                           .Level = player.Level,
                                           .GuildName = player.GuildName,
                                           .GuildId = player.GuildId});
}

/// One connection. It listens anonymously until it names its player's private id.
struct Visitor {
    TNetPeer Peer;
    PlayerRef Player;
    std::map<ChannelType, int64_t> Channels;
    /// The joins that it asked for before it named its player, which are made once it does: the client asks for its
    /// channels as soon as it connects, and its presence report may come after.
    std::map<ChannelType, int64_t> Asked;

    bool HasJoined(ChannelType type, int64_t id) const {
        const auto joined = Channels.find(type);
        return joined != Channels.end() && joined->second == id;
    }

    template <class Model>
    void Send(const Model& message) const {
        Peer.Send(message.JsonSerialize());
    }
};

/// The channels. Every list and line shows the public id, which therefore proves nothing: a connection is its player's
/// only once it has named the private id, which the client sends in its presence reports.
///
/// A guild's channel is its members', a party's its lobby's members' and those whom they invited, and a battle's its
/// players'. Each is asked again whenever a channel is heard or spoken in, so whoever leaves one of them leaves its
/// channel too.
class ChatServer {
public:
    explicit ChatServer(Realm& realm) : _realm(realm) {}

    void Handle(Request& request, const ConnectToChannelModel& join) {
        Visitor& visitor = Identify(request);
        if (join.Disconnect) return Leave(visitor, join.ChannelType);
        if (join.ChannelType == ChannelType::Global) {
            if (Join(visitor, ChannelType::Global, GlobalChannel)) Greet(visitor);
        } else if (!visitor.Player) {
            visitor.Asked[join.ChannelType] = join.ChannelId;
        } else {
            JoinAsked(visitor, join.ChannelType, join.ChannelId);
        }
    }

    void Handle(Request& request, const UpdatePlayerStateModel& state) {
        Visitor& visitor = Identify(request, _realm.Accounts.FindByPlayerId(state.PlayerId));
        if (!visitor.Player) return;
        if (state.PlayerStatus != PlayerStatus::Battle) return Leave(visitor, ChannelType::Battle);
        if (MayBeIn(visitor, ChannelType::Battle, state.GameId)) Join(visitor, ChannelType::Battle, state.GameId);
    }

    void Handle(Request& request, const SendMessageModel& line) {
        const Visitor& sender = Identify(request);
        if (!sender.Player || !IsIn(sender, line.Type, line.ChannelId) || line.Message.size() > LongestMessage) return;
        Broadcast(line.Type, line.ChannelId, LineFrom(*sender.Player, line.Message, line.Type, line.ChannelId));
    }

    void Handle(Request& request, const InvitePlayerToPartyModel& invitation) {
        const Visitor& sender = Identify(request);
        const int64_t party = invitation.PartyId;
        if (!IsIn(sender, ChannelType::Party, party) || !IsLobbyMember(_realm, *sender.Player, party)) return;
        std::erase_if(_invited, [this](const auto& entry) { return !IsLobbyOpen(_realm, entry.first); });
        for (const auto& [id, visitor] : _visitors) {
            if (!visitor.Player || visitor.Player->AccountId != invitation.PlayerIdToInvite) continue;
            _invited[party].insert(visitor.Player->AccountId);
            visitor.Send(InvitePlayerToPartyModel{.PlayerIdToInvite = visitor.Player->AccountId,
                                                  .PlayerName = sender.Player->PlayerName,
                                                  .PartyId = party});
        }
    }

private:
    /// A connection keeps the first signed-in player whose private id it names.
    Visitor& Identify(Request& request, const PlayerRef& named = {}) {
        Visitor& visitor = _visitors[request.Peer.Id];
        visitor.Peer = request.Peer;
        const bool isNamed = !visitor.Player && named && !named->Token.empty();
        if (isNamed) {
            request.SignIn(named);  // which closes the player's connection before this one
            visitor.Player = named;
        }
        std::erase_if(_visitors, [this](const auto& entry) { return !_realm.Chat.IsConnected(entry.second.Peer); });
        if (isNamed) {
            // The channels that it listened to list it from now on.
            for (const auto& [type, id] : visitor.Channels) SendOccupants(type, id);
            for (const auto& [type, id] : std::exchange(visitor.Asked, {})) JoinAsked(visitor, type, id);
        }
        return visitor;
    }

    void JoinAsked(Visitor& visitor, ChannelType type, int64_t id) {
        if (type == ChannelType::Guild) {
            Join(visitor, ChannelType::Guild, GuildChannelOf(*visitor.Player));
        } else if (type == ChannelType::Party && MayBeIn(visitor, type, id)) {
            Join(visitor, ChannelType::Party, id);
        }
    }

    /// Whether the visitor's player belongs in that channel, whether or not it has joined.
    bool MayBeIn(const Visitor& visitor, ChannelType type, int64_t id) const {
        if (!visitor.Player) return type == ChannelType::Global;
        const Player& player = *visitor.Player;
        switch (type) {
            case ChannelType::Global: return true;
            case ChannelType::Guild: return GuildChannelOf(player) == id;
            case ChannelType::Battle: return IsInBattle(_realm, player, id);
            case ChannelType::Party: {
                const auto invited = _invited.find(id);
                return IsLobbyMember(_realm, player, id) ||
                       (invited != _invited.end() && invited->second.contains(player.AccountId));
            }
            default: return false;
        }
    }

    bool IsIn(const Visitor& visitor, ChannelType type, int64_t id) const {
        return visitor.HasJoined(type, id) && MayBeIn(visitor, type, id);
    }

    /// Only a new join is confirmed, since the client announces each confirmation. Tells whether it was one.
    bool Join(Visitor& visitor, ChannelType type, int64_t id) {
        if (id == 0) return false;
        const bool isNew = std::exchange(visitor.Channels[type], id) != id;
        if (isNew) visitor.Send(ConnectToChannelModel{.ChannelId = id, .ChannelType = type});
        SendOccupants(type, id);
        return isNew;
    }

    void Leave(Visitor& visitor, ChannelType type) {
        visitor.Asked.erase(type);
        const auto left = visitor.Channels.extract(type);
        if (left.empty()) return;
        visitor.Send(ConnectToChannelModel{.ChannelId = left.mapped(), .ChannelType = type, .Disconnect = true});
        SendOccupants(type, left.mapped());
    }

    void Greet(const Visitor& visitor) {
        visitor.Send(LineFrom(*Townsfolk(_realm)[0], "Welcome to Dunmarrow!", ChannelType::Global, GlobalChannel));
    }

    void SendOccupants(ChannelType type, int64_t id) {
        GetChannelOccupantsModel list{
            .ChannelId = id, .ChannelType = type, .Players = List<Shared<SimplePlayer>>::Empty()};
        std::set<const Player*> listed;
        for (const auto& [peer, visitor] : _visitors) {
            if (visitor.Player && IsIn(visitor, type, id) && listed.insert(visitor.Player.Get()).second) {
                list.Players.Add(OccupantOf(*visitor.Player));
            }
        }
        for (int32_t i = 0; i < TownsfolkInChat; ++i) {
            const Player& townsman = *Townsfolk(_realm)[i];
            if (type == ChannelType::Global || (type == ChannelType::Guild && GuildChannelOf(townsman) == id)) {
                list.Players.Add(OccupantOf(townsman));
            }
        }
        Broadcast(type, id, list);
    }

    template <class Model>
    void Broadcast(ChannelType type, int64_t id, const Model& message) const {
        for (const auto& [peer, visitor] : _visitors) {
            if (IsIn(visitor, type, id)) visitor.Send(message);
        }
    }

    Realm& _realm;
    std::map<int32_t, Visitor> _visitors;
    /// The public ids of those invited to each open lobby.
    std::map<int64_t, std::set<std::string>> _invited;
};

template <class... Models>
void Route(Realm& realm) {
    const auto handle = [](Request& request, const auto& message) {
        request.Realm.State<ChatServer>().Handle(request, message);
    };
    (realm.Chat.OnAnonymous<Models>(handle), ...);
}

}  // namespace

void AddChatServer(Realm& realm) {
    Route<ConnectToChannelModel, UpdatePlayerStateModel, SendMessageModel, InvitePlayerToPartyModel>(realm);
}

}  // namespace standin
