/*
 * Decodes the text of a chat server message and hands it to the handler for its type.
 * DispatchChatMessage tries the handlers in turn; the one whose type fits is bound to the decoded
 * message and run after the decoding is over. Handlers change the channels kept by
 * ChatNetworkPersistor and reach the window through its Listener, which may be null.
 */
#include "social/chat/chat_events.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "model/messages/lobby_messages.h"
#include "model/messages/session_messages.h"
#include "social/chat/chat_manager.h"

namespace game {
namespace {

/// Null for the kinds that exist only in the client.
ChatChannel* ServerChannel(ChatNetworkPersistor& chat, ChannelType type) {
    return type >= ChannelType::Global && type <= ChannelType::Guild ? chat.ChannelOf(type) : nullptr;
}

void ConnectionStateEvent(const ConnectionStateModel&, ChatNetworkPersistor& chat) {
    // Only asks to join: Global.Id is set when the reply reaches ConnectToChannelEvent.
    chat.Send(ConnectToChannelModel{.ChannelType = ChannelType::Global});
    chat.FollowGuild();
    chat.RepeatPresence();
}

void ConnectToChannelEvent(const ConnectToChannelModel& reply, ChatNetworkPersistor& chat) {
    if (ChatChannel* channel = ServerChannel(chat, reply.ChannelType)) {
        // Id 0 means not connected. If the player moves from lobby 7 to 9 and the leave of 7
        // arrives last, 7 no longer equals the stored 9, so the new Id stays; a leave with 0
        // clears any Id.
        if (!reply.Disconnect) {
            channel->Id = reply.ChannelId;
        } else if (reply.ChannelId == channel->Id || reply.ChannelId == 0) {
            // The reply to leaving one lobby may come after the join of the next.
            channel->Id = 0;
        }
    }
    const char* format = reply.Disconnect ? "Disconnected from {0} Chat." : "Connected to {0} Chat.";
    chat.SystemMessage(Translate::Format(format, Translate::String(EnumName(reply.ChannelType))), reply.ChannelType);
    // Comes after the Id is changed, since the window picks its tabs by which Ids are not 0.
    if (chat.Listener) chat.Listener->OnChannelsChanged();
}

void GetChannelOccupantsEvent(const GetChannelOccupantsModel& reply, ChatNetworkPersistor& chat) {
    if (ChatChannel* channel = ServerChannel(chat, reply.ChannelType)) channel->Occupants = reply.Players;
}

void SendMessageEvent(const SendMessageModel& line, ChatNetworkPersistor& chat) {
    chat.UpdateChat({line, ChatOrigin::Received});
}

void InvitePlayerToPartyEvent(const InvitePlayerToPartyModel& invitation, ChatNetworkPersistor& chat) {
    // Outside the home scene the invitation is dropped.
    MainScreenManager* home = chat.Listener ? chat.Listener->Home() : nullptr;
    if (!home) return;
    const auto join = [home, lobby = invitation.PartyId] {
        home->Request(MultiplayerLobbyChangePlayerModel{.LobbyId = lobby, .PlayerId = home->Player->PlayerId});
        home->AnnouncementPanel->Close();
    };
    home->AnnouncementPanel->Show(
        invitation.PlayerName.Text() + " " + Translate::String("has invited you to join their party!"), join,
        Translate::String("Join"), Translate::String("NOTIFICATION"), Translate::String("Cancel"), true);
}

/// The message as a call of the handler, if it is of the handler's type.
template <class Model>
void Match(const BaseModel2& message, void (*handler)(const Model&, ChatNetworkPersistor&),
           std::function<void(ChatNetworkPersistor&)>& call) {
    if (message.ModelType == Model::ModelType) call = std::bind_front(handler, message.GetJsonObject<Model>());
}

}  // namespace

void DispatchChatMessage(const std::string& text, ChatNetworkPersistor& chat) {
    std::function<void(ChatNetworkPersistor&)> call;
    try {
        const auto message = BaseModel2::GetBaseObjectFromString(text);
        Match(message, ConnectionStateEvent, call);
        Match(message, ConnectToChannelEvent, call);
        Match(message, GetChannelOccupantsEvent, call);
        Match(message, SendMessageEvent, call);
        Match(message, InvitePlayerToPartyEvent, call);
    } catch (const std::exception& error) {
        LogInfo("Ignored a chat message: {}", error.what());
    }
    // Run outside the try block, so an error thrown by a handler is passed on and not logged as a
    // malformed message. The call is empty for an unknown type or failed decoding.
    if (call) call(chat);
}

}  // namespace game
