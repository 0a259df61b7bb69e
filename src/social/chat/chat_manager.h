#pragma once

#include "social/chat/chat_network_persistor.h"

namespace game {

class ChatLine;
class ChatPlayerObj;
class ConnectedManager;
class DebugPanel;
class DebugWindow;
class LineChatOnClickListener;
class MainScreenManager;
class TabsSelector;

/// A scene's chat window: a one-line preview while closed, and tabs, lines, occupants and a text entry while open.
/// The scene's manager holds it as `ChatPersistor`.
class ChatManager : public Component {
public:
    /// Redraws the box from the current tab's history.
    void ShowChatBox();
    /// Opens on that channel's tab, or on the global one while the player is not in it.
    void ShowChatBox(ChannelType tab);
    void HideChatBox();
    /// Sends the entry's text to the current channel, or runs it as a command if it begins with "--".
    void SendMessage();

    /// Tells the chat server what the player is doing; `gameId` is the lobby's or the battle's.
    void UpdatePlayerState(const Player& player, PlayerStatus status, int64_t gameId) const;
    void InvitePlayerToParty(const String& playerIdToInvite, int64_t lobbyId, const String& myPlayerName) const;

    /// Shows a line that has just been filed.
    void OnLine(const ChatEntry& entry);
    /// The player has joined or left a channel.
    void OnChannelsChanged();
    /// Null in battle.
    MainScreenManager* Home() const;

    /// Set from the moment that the scene is built.
    Handle<ChatNetworkPersistor> NetworkPersistor{SetInCode};

    /// Raised with each new text of the preview.
    Event<const RichText&> OnPreview;

    Handle<Node> ChatBoxContainer, OneLineChatBoxContainer;
    Handle<ScrollView> ChatBox;
    Handle<VirtualList> ChatPlayerList;
    Handle<LineChatOnClickListener> OneLineTextBox;
    Handle<Button> OpenChatBtn, CloseChatBtn, SendBtn;
    Handle<engine::InputField> InputField;
    Handle<TabsSelector> Tabs;
    Handle<game::DebugPanel> DebugPanel;
    Handle<game::DebugWindow> DebugWindow;
    Prefab<ChatLine> PlayerChatLine;
    Prefab<Label> SystemChatLine;
    void WireFields(Wirer& wirer);

private:
    void OnCreate() override;
    void ShowTabs();
    void PopulateBox(ChannelType type);
    void Instantiate(const ChatEntry& entry);
    void RunCommand(const std::string& text);
    int64_t GetChannelIdFromCurrentTab() const;

    Handle<ConnectedManager> _manager{SetInCode};
    ChannelType _currentTab = ChannelType::Global;
    /// The current tab's occupants, of whom the list shows those in view.
    List<Shared<SimplePlayer>> _occupants;
};

}  // namespace game
