/*
 * Draws the chat window's player lines, its occupants and the preview, and decides what a tap on
 * them opens. Show keeps the message and the links that FormatChat found in it, because the tap
 * comes later and needs them. Both kinds of entry reach the player popup through OpenPlayerPopup.
 */
#include "social/chat/chat_line.h"

#include "battle/game_manager.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/helpers/rules.h"
#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "model/records/simple_player.h"
#include "social/chat/chat_markup.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/player_popup/player_viewer_popup.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

/// In chat, the player's own popup has no buttons at all.
class PlayerViewerListener : public PlayerPopupListener {
public:
    using PlayerPopupListener::PlayerPopupListener;
    bool ViewProfile() const override { return Message(); }
};

/// Only the home scene has the popup.
void OpenPlayerPopup(ConnectedManager& manager, const String& playerId, const PlayerSummary& player,
                     const Action& before) {
    auto* home = dynamic_cast<MainScreenManager*>(&manager);
    // Battle events carry the id "System" and command replies an empty one, so neither opens a
    // popup. These checks come before the callback, which keeps the chat window open when there is
    // nothing to show.
    if (!home || playerId.empty() || playerId == "System") return;
    before();
    home->PlayerViewerPopup->Show(player, std::make_shared<PlayerViewerListener>(*home, playerId));
}

std::string SenderOf(const SendMessageModel& line) {
    // In Global, player Rook of guild Owls is shown as "[Owls] Rook"; in the guild's own channel,
    // or without a guild, just as "Rook".
    const bool namesGuild =
        line.Type != ChannelType::Guild && line.Type != ChannelType::System && line.Type != ChannelType::BattleEvent;
    if (!namesGuild || line.GuildName.empty()) return line.PlayerName;
    return fmt::format("[{}] {}", line.GuildName.Text(), line.PlayerName.Text());
}

}  // namespace

RichText InChannelColor(const RichText& text, ChannelType channel) {
    return Rich("<color={}>{}</color>", GetChatChannelColor(channel), text);
}

void ChatLine::Show(const SendMessageModel& line, ConnectedManager& manager) {
    _model = line;
    _manager = manager;
    const FormattedChat formatted = FormatChat(line.Message, ResourceConsts::Get(), ChatVariant::Line);
    _cardToView = formatted.CardToView;
    _equipToView = formatted.EquipToView;
    PlayerName->SetText(SenderOf(line));
    Message->SetRichText(InChannelColor(formatted.Text, line.Type));
    // Id 0 stands for no hero, and the picture is left as it was.
    if (line.MainHeroId != 0) {
        HeroResourceHolder::GetProfileFromId(line.MainHeroId, *PlayerImage, true, line.MainHeroCostume);
    }
}

void ChatLine::OnPointerClick(const Press&) {
    if (_cardToView) {
        OnClick();
        if (auto* home = dynamic_cast<MainScreenManager*>(&*_manager)) {
            home->ShowCardPackPanel->Show(_cardToView, *home);
        } else {
            // With no home scene this has to be a battle: the cast of a reference throws
            // std::bad_cast for any other manager.
            auto& battle = dynamic_cast<GameManager&>(*_manager);
            battle.CardViewer->Show(_cardToView, battle);
        }
    } else if (_equipToView) {
        OnClick();
        _manager->EquipmentViewerPanel->Show(*_manager, _equipToView, false);
    } else {
        OpenPlayerPopup(*_manager, _model.PlayerId, _model, OnClick);
    }
}

// The player must not be null; ChatManager filters such occupants out beforehand.
void ChatPlayerObj::Show(const Shared<SimplePlayer>& player, ConnectedManager& manager) {
    _manager = manager;
    _player = player;
    HeroResourceHolder::GetProfileFromId(player->PlayerModel, *Img, true, player->PlayerModelCostume);
    Name->SetText(player->PlayerName);
}

void ChatPlayerObj::OnPointerClick(const Press&) {
    OpenPlayerPopup(*_manager, _player->PlayerId, *_player, OnClick);
}

void LineChatOnClickListener::ChangeText(const RichText& text) {
    Text->SetRichText(text);
    TextBacker->SetActive(true);
}

void LineChatOnClickListener::Clear() {
    Text->SetText("");
    TextBacker->SetActive(false);
}

}  // namespace game
