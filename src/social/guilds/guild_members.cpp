/*
 * Shows guild members and applicants, and sends the requests made from their popups. Kicking and
 * every change of rank pass through Confirm, so they go out only after the player agrees, while an
 * answer to an applicant is sent at once. The popup classes build on one another, and rank changes
 * share ConfirmRank.
 */
#include "social/guilds/guild_members.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "model/messages/guild_messages.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

template <class Model>
void Confirm(MainScreenManager& manager, std::string question, Model request) {
    // The request is captured by value because the answer comes after this function has returned.
    const auto send = [&manager, request] {
        manager.Request(request);
        manager.AnnouncementPanel->Close();
    };
    manager.AnnouncementPanel->Show(std::move(question), send, Translate::String("Yes"), Translate::String("IMPORTANT"),
                                    Translate::String("No"), true);
}

// Moves a rank by whole steps without checking that the result exists, so callers must keep it in
// range.
GuildAuthority Stepped(GuildAuthority rank, int step) {
    return static_cast<GuildAuthority>(static_cast<int32_t>(rank) + step);
}

}  // namespace

void GuildPlayerObject::RefreshData(const GuildPlayerDto& member) const {
    PlayerName->SetText(member.PlayerName);
    PlayerLevel->SetText(Translate::String("Lvl.") + std::to_string(member.Level));
    ShowLastOnline(*LastLogin, member.LastLogin);
    HeroResourceHolder::GetProfileFromId(member.MainHero, *PlayerImg, false, member.MainHeroCostume);
    Contribution->SetText(fmt::format("{0}\n{1}", Translate::String("Contribution:"), member.Contribution));
    Rank->SetText(Translate::String(EnumName(member.Authority)));
}

void GuildSocialObject::RefreshData(const Social& social, Action approve, Action deny) {
    SocialObject::RefreshData(social);
    Approve->SetAction(*this, std::move(approve));
    Deny->SetAction(*this, std::move(deny));
}

// The base is initialised before the field, so the id is read before the member is moved from.
MemberShowButtons::MemberShowButtons(MainScreenManager& manager, GuildPlayerDto member)
    : PlayerPopupListener(manager, member.PlayerId), _player(std::move(member)) {}

LieutenantShowButtons::LieutenantShowButtons(MainScreenManager& manager, GuildPlayerDto member,
                                             GuildAuthority myAuthority)
    : MemberShowButtons(manager, std::move(member)), _myAuthority(myAuthority) {}

bool LieutenantShowButtons::Promote() const {
    // The promoted member must still rank below the player. With a rank value of 3, a member at 1
    // may rise to 2, but one at 2 may not rise to 3.
    return Message() && _player.Authority < Stepped(_myAuthority, -1);
}

void LieutenantShowButtons::KickOnClick() {
    const Player& me = *_manager->Player;
    Confirm(*_manager,
            fmt::format("{} {} {}", Translate::String("Are you sure you wish to kick"), _player.PlayerName,
                        Translate::String("from the guild?")),
            KickFromGuildModel{.PlayerId = me.PlayerId, .PlayerToKick = _playerId, .GuildId = me.GuildId});
}

void LieutenantShowButtons::ChangeRank(std::string_view question, int step) const {
    // Worked out once, so the rank named in the question is the one that is sent.
    const GuildAuthority rank = Stepped(_player.Authority, step);
    ConfirmRank(fmt::format("{0} {1} {2} {3}?", Translate::String(question), _player.PlayerName,
                            Translate::String("to"), Translate::String(EnumName(rank))),
                rank);
}

void LieutenantShowButtons::ConfirmRank(std::string question, GuildAuthority rank) const {
    Confirm(*_manager, std::move(question),
            GuildPromoteUserModel{
                .CallingPlayerId = _manager->Player->PlayerId, .PromotingPlayerId = _playerId, .NewAuthority = rank});
}

void LeaderShowButtons::ChangeLeadershipOnClick() {
    // Sends the Leader rank itself rather than a step up, whatever rank the member holds now.
    ConfirmRank(
        fmt::format("{} {}?", Translate::String("Are you sure you wish to transfer ownership to"), _player.PlayerName),
        GuildAuthority::Leader);
}

RecruitmentShowButtons::RecruitmentShowButtons(MainScreenManager& manager, Shared<Social> applicant)
    : PlayerPopupListener(manager, applicant->PlayerId), _player(std::move(applicant)) {}

void RecruitmentShowButtons::Answer(bool add) const {
    const Player& me = *_manager->Player;
    // Accepting and refusing use the same message and differ only in Add.
    _manager->Request(AddToGuildModel{.PlayerId = me.PlayerId, .Recruit = _player, .GuildId = me.GuildId, .Add = add});
}

}  // namespace game
