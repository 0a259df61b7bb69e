#pragma once

#include "model/records/guild.h"
#include "social/players/social_object.h"

namespace game {

/// A member of the guild together with their public record.
struct GuildPlayerDto {
    String PlayerId;
    int32_t Contribution = 0;
    DateTime LastLogin = DateTime::Now();
    int32_t MainHero = 0;
    int32_t MainHeroCostume = 0;
    int32_t Level = 0;
    std::string PlayerName;
    GuildAuthority Authority = GuildAuthority::Recruit;
};

/// A member's row.
class GuildPlayerObject : public Component, public PointerHandler {
public:
    void RefreshData(const GuildPlayerDto& member) const;

    Handle<Image> PlayerImg;
    Handle<Label> PlayerName, PlayerLevel, LastLogin, Contribution, Rank;
    WIRED(PlayerImg, PlayerName, PlayerLevel, LastLogin, Contribution, Rank)

    Action OnClick;

private:
    void OnPointerClick(const Press&) override { OnClick(); }
};

/// An applicant's row that is answered in place, without the popup. Layout: `GuildSocialRow`.
class GuildSocialObject : public SocialObject {
public:
    void RefreshData(const Social& social, Action approve, Action deny);

    Handle<Button> Approve, Deny;
    WIRED(Approve, Deny)
};

/// What every member may do with another: no more than with any player.
class MemberShowButtons : public PlayerPopupListener {
public:
    MemberShowButtons(MainScreenManager& manager, GuildPlayerDto member);

protected:
    GuildPlayerDto _player;
};

/// What an officer may do with a member of lower rank. Each action asks first.
class LieutenantShowButtons : public MemberShowButtons {
public:
    LieutenantShowButtons(MainScreenManager& manager, GuildPlayerDto member, GuildAuthority myAuthority);

    bool Kick() const override { return Message() && _player.Authority < _myAuthority; }
    bool Demote() const override { return Kick() && _player.Authority > GuildAuthority::Recruit; }
    bool Promote() const override;
    void KickOnClick() override;
    void PromoteOnClick() override { ChangeRank("Are you sure you wish to promote", +1); }
    void DemoteOnClick() override { ChangeRank("Are you sure you wish to demote", -1); }

protected:
    void ConfirmRank(std::string question, GuildAuthority rank) const;

private:
    void ChangeRank(std::string_view question, int step) const;

    GuildAuthority _myAuthority;
};

/// The leader may also hand over.
class LeaderShowButtons : public LieutenantShowButtons {
public:
    using LieutenantShowButtons::LieutenantShowButtons;
    bool ChangeLeadership() const override { return Message(); }
    void ChangeLeadershipOnClick() override;
};

/// Approves or denies an applicant.
class RecruitmentShowButtons : public PlayerPopupListener {
public:
    RecruitmentShowButtons(MainScreenManager& manager, Shared<Social> applicant);

    bool Approve() const override { return true; }
    bool Deny() const override { return true; }
    void ApproveOnClick() override { Answer(true); }
    void DenyOnClick() override { Answer(false); }

private:
    void Answer(bool add) const;

    Shared<Social> _player;
};

}  // namespace game
