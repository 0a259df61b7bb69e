/*
 * Fills the popup from a `PlayerSummary` and lets a listener decide which buttons it offers. The
 * listener's yes-or-no methods are asked once, while the popup is being shown; the matching click
 * method runs on a tap, and then the popup closes. Each record type has a converting constructor
 * that ends in the one taking five values, so callers can pass the record itself.
 * `PlayerPopupListener` answers from the player's id and the current lobby.
 */
#include "ui/player_popup/player_viewer_popup.h"

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/messages/social_messages.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "model/records/social.h"
#include "social/chat/chat_manager.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

PlayerPopupListener::PlayerPopupListener(MainScreenManager& manager, String playerId)
    : _manager(manager), _playerId(std::move(playerId)) {}

bool PlayerPopupListener::Message() const {
    return _playerId != _manager->Player->AccountId;
}

bool PlayerPopupListener::Invite() const {
    // `Message` is a virtual call, so a subclass that answers false there loses the invitation as
    // well. That is how `SocialPlayerPopup` ends up with only the profile. A `LobbyId` of 0 means
    // that no lobby is open.
    return Message() && _manager->LobbyId != 0;
}

void PlayerPopupListener::ViewProfileOnClick() {
    _manager->Request(ViewPlayerModel{.PlayerId = _playerId});
}

void PlayerPopupListener::InviteOnClick() {
    _manager->ChatPersistor->InvitePlayerToParty(_playerId, _manager->LobbyId, _manager->Player->PlayerName);
}

// The last three arguments share one type, so the compiler cannot notice a swap. The constructors
// below must keep to level, hero, costume.
PlayerSummary::PlayerSummary(std::string name, std::string guild, int32_t level, int32_t hero, int32_t costume)
    : PlayerName(std::move(name)),
      GuildName(std::move(guild)),
      Level(level),
      MainHero(hero),
      MainHeroCostume(costume) {}

PlayerSummary::PlayerSummary(const SendMessageModel& line)
    : PlayerSummary(line.PlayerName, line.GuildName, line.Level, line.MainHeroId, line.MainHeroCostume) {}

PlayerSummary::PlayerSummary(const Player& player)
    : PlayerSummary(player.PlayerName, player.GuildName, player.Level, player.MainHero, player.MainHeroCostume) {}

PlayerSummary::PlayerSummary(const Social& social)
    : PlayerSummary(social.PlayerName, social.GuildName, social.Level, social.MainHero, social.MainHeroCostume) {}

// This record keeps the hero and its costume under `PlayerModel` names, unlike those with a
// `MainHero`.
PlayerSummary::PlayerSummary(const Leaderboard& row)
    : PlayerSummary(row.PlayerName, row.GuildName, row.Level, row.PlayerModel, row.PlayerModelCostume) {}

PlayerSummary::PlayerSummary(const RankingRecord& record)
    : PlayerSummary(record.PlayerName, record.GuildName, record.Level, record.MainHero, record.MainHeroCostume) {}

PlayerSummary::PlayerSummary(const SimplePlayer& player)
    : PlayerSummary(player.PlayerName, player.GuildName, player.Level, player.PlayerModel, player.PlayerModelCostume) {}

void PlayerViewerPopup::Show(const PlayerSummary& player, const std::shared_ptr<PlayerViewerPopupListener>& listener) {
    PlayerName->SetText(player.PlayerName);
    GuildName->SetText(player.GuildName);
    // Set on each show, because the same label serves players with and without a guild.
    GuildName->SetActive(!player.GuildName.empty());
    Level->SetText(Translate::Format("Lvl.{0}", player.Level));
    HeroResourceHolder::GetProfileFromId(player.MainHero, *Avatar, true, player.MainHeroCostume);
    PanelBase::Show();
    ShowButtons(listener);
}

void PlayerViewerPopup::ShowButtons(const std::shared_ptr<PlayerViewerPopupListener>& listener) {
    using Listener = PlayerViewerPopupListener;
    // `click` points to a virtual method, so the listener's override is what runs. The action is
    // set on hidden buttons too, which leaves none of them with the action of an earlier listener.
    const auto offer = [&](Button& button, bool isShown, void (Listener::*click)()) {
        button.SetActive(isShown);
        // The captured `shared_ptr` keeps the listener alive after the caller has dropped it, as
        // with one made inside the call to `Show`.
        button.SetAction(*this, [this, listener, click] {
            (*listener.*click)();
            Close();
        });
    };
    offer(*ViewProfile, listener->ViewProfile(), &Listener::ViewProfileOnClick);
    offer(*Kick, listener->Kick(), &Listener::KickOnClick);
    offer(*Promote, listener->Promote(), &Listener::PromoteOnClick);
    offer(*ChangeLeadership, listener->ChangeLeadership(), &Listener::ChangeLeadershipOnClick);
    offer(*Approve, listener->Approve(), &Listener::ApproveOnClick);
    offer(*Demote, listener->Demote(), &Listener::DemoteOnClick);
    offer(*Deny, listener->Deny(), &Listener::DenyOnClick);
    offer(*Invite, listener->Invite(), &Listener::InviteOnClick);
    // The servers have neither private messages nor spectators.
    offer(*Message, false, &Listener::MessageOnClick);
    offer(*Spectate, false, &Listener::SpectateOnClick);
}

}  // namespace game
