/*
 * Runs the chat window of one scene on top of ChatNetworkPersistor, which holds the channels and
 * their history. OnCreate attaches the window and wires its buttons; typed text goes out through
 * SendMessage, or to RunCommand if it starts with two dashes, and new lines come in through
 * OnLine. The selected tab, _currentTab, links the halves: it decides which history PopulateBox
 * draws and which channel a message is sent to. An open window grows line by line, while a closed
 * one is rebuilt from history when opened.
 */
#include "social/chat/chat_manager.h"

#include "battle/game_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "social/chat/chat_commands.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_markup.h"
#include "ui/diagnostics/debug_panel.h"
#include "ui/navigation/tabs_selector.h"

namespace game {
namespace {

RichText Format(std::string_view message) {
    return FormatChat(message, ResourceConsts::Get(), ChatVariant::Plain).Text;
}

// Command replies are not counted here, so they are drawn as a player's line and also reach the
// preview.
bool IsPlainText(const ChatEntry& entry) {
    return entry.Origin == ChatOrigin::Notice || entry.Origin == ChatOrigin::BattleLog;
}

RichText PreviewOf(const SendMessageModel& line) {
    std::string message = line.Message;
    // The preview is a single line, and breaks are removed without adding a space: a break between
    // "one" and "two" leaves "onetwo".
    std::erase_if(message, [](char letter) { return letter == '\r' || letter == '\n'; });
    return InChannelColor(Rich("{}: {}", line.PlayerName.Text(), Format(message)), line.Type);
}

}  // namespace

void ChatManager::WireFields(Wirer& wirer) {
    WIRE(ChatBoxContainer, OneLineChatBoxContainer, ChatPlayerList, ChatBox, OneLineTextBox, Tabs, InputField);
    WIRE(OpenChatBtn, CloseChatBtn, SendBtn, PlayerChatLine, SystemChatLine, DebugPanel, DebugWindow);
}

void ChatManager::OnCreate() {
    // Has to be first, as Home() reads it.
    _manager = GetNode().FindInParents<ConnectedManager>();
    NetworkPersistor = World::Get<ChatNetworkPersistor>();
    NetworkPersistor->InitChat(*this);
    // A home scene returns to the lobby that the player readied in; any other was left with the scene before.
    if (Home() && !Globals::Get().MultiplayerModel) NetworkPersistor->LeaveParty();

    auto* battle = dynamic_cast<GameManager*>(_manager.Get());
    NetworkPersistor->UseBattleEvent = battle != nullptr;
    if (battle) {
        // A new battle starts with an empty log, so events of the last one do not show.
        NetworkPersistor->BattleEvents = {};
        battle->BattleLog.Add(*this, [this](const std::string& text) {
            NetworkPersistor->UpdateChat(
                {{.Message = text, .PlayerId = "System", .PlayerName = "Event", .Type = ChannelType::BattleEvent},
                 ChatOrigin::BattleLog});
        });
    }

    OnPreview.Add(*this, [this](const RichText& text) { OneLineTextBox->ChangeText(text); });
    SendBtn->SetAction(*this, [this] { SendMessage(); });
    OpenChatBtn->SetAction(*this, [this] { ShowChatBox(); });
    CloseChatBtn->SetAction(*this, [this] { HideChatBox(); });
    // Goes through the button, so submitting and tapping share one path.
    InputField->OnSubmit.Add(*this, [this](const std::string&) { SendBtn->Click(); });
}

MainScreenManager* ChatManager::Home() const {
    return dynamic_cast<MainScreenManager*>(_manager.Get());
}

void ChatManager::ShowChatBox() {
    ChatBoxContainer->SetActive(true);
    OneLineChatBoxContainer->SetActive(false);
    ShowTabs();
}

void ChatManager::ShowChatBox(ChannelType tab) {
    // Set before the window is shown, since ShowTabs selects by it. A tab that is not on offer
    // falls back to Global.
    _currentTab = tab;
    ShowChatBox();
}

void ChatManager::HideChatBox() {
    ChatBoxContainer->SetActive(false);
    OneLineChatBoxContainer->SetActive(true);
}

void ChatManager::ShowTabs() {
    const ChatNetworkPersistor& chat = *NetworkPersistor;
    const std::tuple<const char*, ChannelType, bool> offers[] = {
        {"Global", ChannelType::Global, true},
        {"Battle", ChannelType::Battle, chat.Battle.Id != 0},
        {"Party", ChannelType::Party, chat.Party.Id != 0},
        {"Guild", ChannelType::Guild, chat.Guild.Id != 0},
        {"Events", ChannelType::BattleEvent, chat.UseBattleEvent}};
    std::vector<Tab> tabs;
    int selected = 0;
    for (const auto& [title, type, isOffered] : offers) {
        if (!isOffered) continue;
        // The index counts offered tabs, not rows. With Global, Guild and Events on offer, a
        // current tab of Guild gives 1. If the current tab is gone, 0 remains, which is Global,
        // the one offered in every case.
        if (type == _currentTab) selected = static_cast<int>(tabs.size());
        tabs.push_back({.Title = Translate::String(title), .OnClick = [this, tab = type](int) { PopulateBox(tab); }});
    }
    Tabs->Show(tabs, selected);
}

void ChatManager::OnChannelsChanged() {
    // A closed window needs nothing, because ShowChatBox rebuilds the tabs.
    if (ChatBoxContainer->IsActive()) ShowTabs();
}

void ChatManager::PopulateBox(ChannelType type) {
    _currentTab = type;
    const ChatChannel& channel = *NetworkPersistor->ChannelOf(type);
    // The whole history is drawn again below, so old lines must go first.
    ChatBox->GetNode().DestroyChildren();
    for (const ChatEntry& entry : channel.History) Instantiate(entry);
    ChatBox->ScrollToEnd();

    // Null occupants are left out before the count is taken. The result is a member because the
    // entry callback reads it by index.
    _occupants = channel.Occupants.Where([](const auto& player) { return !player.IsNull(); });
    ChatPlayerList->SetItems<ChatPlayerObj>(*this, _occupants.Count(), [this](ChatPlayerObj& entry, int index) {
        entry.OnClick = [this] { HideChatBox(); };
        Guarded("chat occupant", [&] { entry.Show(_occupants[static_cast<size_t>(index)], *_manager); });
    });
    ChatPlayerList->ScrollToStart();
}

void ChatManager::OnLine(const ChatEntry& entry) {
    const bool isEvent = entry.Line.Type == ChannelType::BattleEvent;
    // Battle events and plain notices do not reach the preview. An event is added to an open
    // window only while the Events tab is selected.
    if (!isEvent && !IsPlainText(entry)) OnPreview(PreviewOf(entry.Line));
    // A closed window is filled when it opens.
    if (!ChatBoxContainer->IsActive() || (isEvent && _currentTab != ChannelType::BattleEvent)) return;
    Instantiate(entry);
    ChatBox->ScrollToEnd();
}

void ChatManager::Instantiate(const ChatEntry& entry) {
    if (IsPlainText(entry)) {
        SystemChatLine.Instantiate(ChatBox->GetNode()).SetRichText(Format(entry.Line.Message));
        return;
    }
    ChatLine& line = PlayerChatLine.Instantiate(ChatBox->GetNode());
    line.OnClick = [this] { HideChatBox(); };
    Guarded("chat line", [&] { line.Show(entry.Line, *_manager); });
}

void ChatManager::SendMessage() {
    const std::string text = InputField->Text();
    // Such text is not sent to a channel even when no command matches; it then stays in the field.
    if (text.starts_with("--")) return RunCommand(text);
    // Global.Id serves as the sign of a connection, whichever tab is open. On this return the text
    // stays in the field.
    if (NetworkPersistor->Global.Id == 0 || _currentTab == ChannelType::BattleEvent || text.empty()) return;
    const Globals& me = Globals::Get();
    NetworkPersistor->Send(SendMessageModel{.Message = text,
                                            .PlayerId = me.PlayerId,
                                            .PlayerName = me.PlayerName,
                                            .GuildName = me.GuildName,
                                            .Level = me.Level,
                                            .GuildId = me.GuildId,
                                            .MainHeroId = me.HeroModelId,
                                            .MainHeroCostume = me.HeroModelCostume,
                                            .ChannelId = GetChannelIdFromCurrentTab(),
                                            .Type = _currentTab});
    InputField->SetText("");
}

int64_t ChatManager::GetChannelIdFromCurrentTab() const {
    return NetworkPersistor->ChannelOf(_currentTab)->Id;
}

void ChatManager::RunCommand(const std::string& text) {
    if (text == "--debug" || text == "--debug w") {
        text == "--debug" ? DebugPanel->Show() : DebugWindow->Show();
        InputField->SetText("");
    } else if (text == "--test") {
        LogError("Test Exception Thrown");
    } else if (const auto reply = RunSettingCommand(text)) {
        // Takes the same path as a received line and is not sent to a channel. With no PlayerId, a
        // tap on it opens no popup.
        NetworkPersistor->UpdateChat(
            {{.Message = *reply, .PlayerName = Translate::String("System"), .Type = ChannelType::System},
             ChatOrigin::CommandReply});
    }
}

void ChatManager::UpdatePlayerState(const Player& player, PlayerStatus status, int64_t gameId) const {
    NetworkPersistor->ReportPresence(UpdatePlayerStateModel{.PlayerId = player.PlayerId,
                                                            .MainHeroId = player.MainHero,
                                                            .PlayerName = player.PlayerName,
                                                            .PlayerStatus = status,
                                                            .GameId = gameId});
}

void ChatManager::InvitePlayerToParty(const String& playerIdToInvite, int64_t lobbyId,
                                      const String& myPlayerName) const {
    // The invited player's client uses PartyId as the lobby to join.
    NetworkPersistor->Send(
        InvitePlayerToPartyModel{.PlayerIdToInvite = playerIdToInvite, .PlayerName = myPlayerName, .PartyId = lobbyId});
}

}  // namespace game
