/*
 * Keeps the chat connection and the channels' histories, and passes new lines to the attached
 * window. InitChat attaches the window and connects when the owner has changed; OnFrame then polls
 * the client and rejoins the known channels at intervals. A channel's Id steers this: while it is
 * 0 the refresh skips the channel. Messages sent while the connection is down are dropped, so
 * guild and presence are remembered here and can be sent later.
 */
#include "social/chat/chat_network_persistor.h"

#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "social/chat/chat_events.h"
#include "social/chat/chat_manager.h"

namespace game {
namespace {

constexpr double RefreshSeconds = 15;

}  // namespace

void ChatNetworkPersistor::InitChat(ChatManager& listener) {
    Listener = listener;
    std::pair owner{Prefs::LoginServer.Get(), Globals::Get().PlayerId.Text()};
    // The listener is already replaced at this point, so a new scene with the same owner takes
    // over the running connection and the old history.
    if (owner == _owner) return;
    _owner = std::move(owner);
    Global = Party = Battle = Guild = BattleEvents = {};
    _guildId.clear();
    _presence.reset();
    Connect();
}

void ChatNetworkPersistor::Connect() {
    NetClient.reset();
    // Send dereferences the client whenever this flag is set, so it must fall together with the
    // client.
    _isConnected = false;
    _nextRefresh = World::Current().UnscaledTime() + RefreshSeconds;
    try {
        NetClient = NetClientFactory::GetClient(ClientServerType::Chat, *this);
    } catch (const std::exception& error) {
        LogInfo("There is no chat: {}", error.what());
    }
}

void ChatNetworkPersistor::OnFrame() {
    if (!NetClient) return;
    NetClient->PollEvents();
    if (const double now = World::Current().UnscaledTime(); now >= _nextRefresh) {
        // Counting from now rather than from the missed time means that a long pause causes one
        // refresh, not several in a row.
        _nextRefresh = now + RefreshSeconds;
        ForceUpdatePlayerLists();
    }
}

void ChatNetworkPersistor::OnNetworkReceive(const TNetPeer&, const std::string& data) {
    _isConnected = true;
    Guarded("chat message", [&] { DispatchChatMessage(data, *this); });
}

void ChatNetworkPersistor::ConnectToChannel(ChannelType type, int64_t channelId) const {
    const Globals& me = Globals::Get();
    Send(ConnectToChannelModel{.ChannelId = channelId,
                               .ChannelType = type,
                               .PlayerId = me.PlayerId,
                               .GuildId = me.GuildId,
                               .MainHeroId = me.HeroModelId,
                               .MainHeroCostume = me.HeroModelCostume,
                               .PlayerName = me.PlayerName,
                               .Level = me.Level});
}

void ChatNetworkPersistor::DisconnectFromChannel(ChannelType type, int64_t channelId) const {
    Send(ConnectToChannelModel{
        .ChannelId = channelId, .ChannelType = type, .PlayerId = Globals::Get().PlayerId, .Disconnect = true});
}

void ChatNetworkPersistor::ReportPresence(const UpdatePlayerStateModel& report) {
    // Stored before sending, because Send drops the report while there is no connection.
    _presence = report;
    Send(report);
}

void ChatNetworkPersistor::RepeatPresence() const {
    if (_presence) Send(*_presence);
}

void ChatNetworkPersistor::FollowGuild() {
    const std::string& guildId = Globals::Get().GuildId;
    // Without a connection the new guild is not recorded, so a later call still sees the
    // difference and acts on it.
    if (!_isConnected || guildId == _guildId) return;
    _guildId = guildId;
    if (Guild.Id != 0) DisconnectFromChannel(ChannelType::Guild, Guild.Id);
    // What was said stays readable; only the channel and who is in it change.
    Guild.Id = 0;
    Guild.Occupants = {};
    if (!guildId.empty()) ConnectToChannel(ChannelType::Guild, 0);
}

void ChatNetworkPersistor::EnsureGuildChannel() {
    if (_guildId != Globals::Get().GuildId.Text()) return FollowGuild();
    if (Guild.Id == 0 && !_guildId.empty()) ConnectToChannel(ChannelType::Guild, 0);
}

void ChatNetworkPersistor::LeaveParty() {
    if (Party.Id == 0) return;
    // Clears the Id while reading it, so the refresh no longer rejoins the party and a second call
    // returns at once.
    DisconnectFromChannel(ChannelType::Party, std::exchange(Party.Id, 0));
    Party.Occupants = {};
    if (Listener) Listener->OnChannelsChanged();
}

void ChatNetworkPersistor::ForceUpdatePlayerLists() {
    for (const ChannelType type : {ChannelType::Global, ChannelType::Guild, ChannelType::Battle, ChannelType::Party}) {
        // Battle events are not in the list above, and for these four kinds ChannelOf is never
        // null.
        if (const int64_t id = ChannelOf(type)->Id) ConnectToChannel(type, id);
    }
}

void ChatNetworkPersistor::UpdateChat(const ChatEntry& entry) {
    // The line is filed before the window hears of it, so a redraw from the history includes it. A
    // kind without a channel is shown but not kept.
    if (ChatChannel* channel = ChannelOf(entry.Line.Type)) channel->History.push_back(entry);
    if (Listener) Listener->OnLine(entry);
}

void ChatNetworkPersistor::SystemMessage(std::string text, ChannelType type) {
    UpdateChat({{.Message = std::move(text), .PlayerId = "-99", .Type = type}, ChatOrigin::Notice});
}

ChatChannel* ChatNetworkPersistor::ChannelOf(ChannelType type) {
    switch (type) {
        case ChannelType::Global:
        case ChannelType::System: return &Global;
        case ChannelType::Party: return &Party;
        case ChannelType::Battle: return &Battle;
        case ChannelType::Guild: return &Guild;
        case ChannelType::BattleEvent: return &BattleEvents;
        default: return nullptr;
    }
}

}  // namespace game
