#pragma once

#include "core/panels/panel_base.h"

namespace model {
struct RankingRecord;
struct SendMessageModel;
}  // namespace model

namespace game {

/// Decides which buttons the player popup has, and what they do. This base offers none.
class PlayerViewerPopupListener {
public:
    virtual ~PlayerViewerPopupListener() = default;

    virtual bool ViewProfile() const { return false; }
    virtual bool Message() const { return false; }
    virtual bool Kick() const { return false; }
    virtual bool Promote() const { return false; }
    virtual bool ChangeLeadership() const { return false; }
    virtual bool Approve() const { return false; }
    virtual bool Demote() const { return false; }
    virtual bool Deny() const { return false; }
    virtual bool Invite() const { return false; }
    virtual bool Spectate() const { return false; }

    virtual void ViewProfileOnClick() {}
    virtual void MessageOnClick() {}
    virtual void KickOnClick() {}
    virtual void PromoteOnClick() {}
    virtual void ChangeLeadershipOnClick() {}
    virtual void ApproveOnClick() {}
    virtual void DemoteOnClick() {}
    virtual void DenyOnClick() {}
    virtual void InviteOnClick() {}
    virtual void SpectateOnClick() {}
};

/// Offers a player's profile and, while a lobby is open, an invitation to it.
class PlayerPopupListener : public PlayerViewerPopupListener {
public:
    /// `playerId` is the public id.
    PlayerPopupListener(MainScreenManager& manager, String playerId);

    bool ViewProfile() const override { return true; }
    /// True for everyone but the local player.
    bool Message() const override;
    bool Invite() const override;
    void ViewProfileOnClick() override;
    void InviteOnClick() override;

protected:
    Handle<MainScreenManager> _manager;
    String _playerId;
};

/// For the rows of lists and rankings: only the profile.
class SocialPlayerPopup : public PlayerPopupListener {
public:
    using PlayerPopupListener::PlayerPopupListener;
    bool Message() const override { return false; }
};

/// Who the popup shows. Every record that describes a player converts to it.
struct PlayerSummary {
    PlayerSummary(std::string name, std::string guild, int32_t level, int32_t hero, int32_t costume);
    PlayerSummary(const SendMessageModel& line);
    PlayerSummary(const Player& player);
    PlayerSummary(const Social& social);
    PlayerSummary(const Leaderboard& row);
    PlayerSummary(const RankingRecord& record);
    PlayerSummary(const SimplePlayer& player);

    std::string PlayerName, GuildName;
    int32_t Level, MainHero, MainHeroCostume;
};

/// Another player's name and portrait, with what may be done to them. A tap beside it closes it.
///
///     manager.PlayerViewerPopup->Show(*record, std::make_shared<SocialPlayerPopup>(manager, record->PlayerId));
class PlayerViewerPopup : public PanelBase, public PointerHandler {
public:
    void Show(const PlayerSummary& player, const std::shared_ptr<PlayerViewerPopupListener>& listener);

    Handle<Label> PlayerName, GuildName, Level;
    Handle<Image> Avatar;
    Handle<Button> ViewProfile, Message, Kick, Promote, ChangeLeadership, Approve, Demote, Deny, Invite, Spectate;
    WIRED(PlayerName, GuildName, Level, Avatar, ViewProfile, Message, Kick, Promote, ChangeLeadership, Approve, Demote,
          Deny, Invite, Spectate)

private:
    void OnPointerClick(const Press&) override { Close(); }
    void ShowButtons(const std::shared_ptr<PlayerViewerPopupListener>& listener);
};

}  // namespace game
