#pragma once

#include "core/net/net_client_factory.h"
#include "model/messages/chat_messages.h"

namespace game {

class ChatManager;

/// Where a line came from, which decides how it is drawn. Nothing that a sender writes can change it.
enum class ChatOrigin { Received, Notice, CommandReply, BattleLog };

/// One line of a channel's history.
struct ChatEntry {
    SendMessageModel Line;
    ChatOrigin Origin = ChatOrigin::Received;
};

/// What the client knows of one kind of channel.
struct ChatChannel {
    /// 0 while the player is not in it.
    int64_t Id = 0;
    std::vector<ChatEntry> History;
    List<Shared<SimplePlayer>> Occupants;
};

/// The connection to the chat server and the channels, which outlive the scenes. It never reconnects, and its
/// failures are never shown: the game goes on without chat.
class ChatNetworkPersistor : public Service, public IEventListener {
public:
    /// Makes this the scene's window. It connects the first time, and starts afresh for another account or server.
    void InitChat(ChatManager& listener);

    void ConnectToChannel(ChannelType type, int64_t channelId) const;
    void DisconnectFromChannel(ChannelType type, int64_t channelId) const;
    /// Leaves the channel of a guild that is no longer the player's, and asks for that of the present one. The lines
    /// said in the old one stay in the history.
    void FollowGuild();
    /// The same, but asks again if the server has not named the channel yet.
    void EnsureGuildChannel();
    /// Leaves the party's channel without waiting for the server, for a player who is no longer in its lobby, so
    /// that it is not asked for again. What was said there stays in the history.
    void LeaveParty();
    /// Joins every known channel again, which keeps the player among its occupants.
    void ForceUpdatePlayerLists();

    /// Tells the server where the player is. The last report is kept and sent again once the connection comes up,
    /// since it is what the server knows the speaker by.
    void ReportPresence(const UpdatePlayerStateModel& report);
    /// Sends the kept report, if there is one.
    void RepeatPresence() const;

    /// Dropped unless the connection is up.
    template <class Model>
    void Send(const Model& message) const {
        if (_isConnected) game::Send(message, *NetClient);
    }

    /// Files the line and, if a scene has a window, shows it there.
    void UpdateChat(const ChatEntry& entry);
    void SystemMessage(std::string text, ChannelType type);
    /// Null for a kind whose lines are not kept. System lines belong to the global channel.
    ChatChannel* ChannelOf(ChannelType type);

    std::unique_ptr<IClientManager> NetClient;
    /// Unset between scenes.
    Handle<ChatManager> Listener;
    ChatChannel Global, Party, Battle, Guild, BattleEvents;
    /// Whether the scene is a battle.
    bool UseBattleEvent = false;

private:
    void OnFrame() override;
    void OnNetworkReceive(const TNetPeer& peer, const std::string& data) override;
    void OnPeerConnected(const TNetPeer&) override { _isConnected = true; }
    void OnPeerDisconnected(const TNetPeer&, const std::string&) override { _isConnected = false; }

    void Connect();

    bool _isConnected = false;
    /// The server entry and the account that the connection was made for.
    std::optional<std::pair<int, std::string>> _owner;
    /// The guild that the guild channel belongs to.
    std::string _guildId;
    double _nextRefresh = 0;
    std::optional<UpdatePlayerStateModel> _presence;
};

}  // namespace game
