/*
 * Declares the guild panel, with the scene nodes it fills and the state its tabs share. Show
 * derives that state from a reply, and the tab handlers read it until the next Show.
 */
#pragma once

#include "model/messages/guild_messages.h"
#include "social/guilds/guild_members.h"

namespace game {

class GuildIconHolder;
class SocialObject;
class TabsSelector;

/// The player's guild: its members and, for officers, its applicants and settings. Only a new reply changes it.
class GuildPanel : public PanelBase {
public:
    /// The reply must have a guild.
    void Show(MainScreenManager& manager, const GetGuildModel& reply);

    Handle<Image> Icon;
    Handle<Label> GuildName, GuildMessage, Experience;
    Handle<TabsSelector> Tabs;
    Handle<VirtualList> PlayerHolder, ApplicantHolder;
    Handle<Node> ShowPlayers, ShowApplicants, ShowAdmin;
    Handle<InputField> GuildMessageEdit, GuildRecruitMessageEdit;
    Handle<GuildIconHolder> IconHolder;
    Handle<Button> SaveAdmin, DisbandBtn, LeaveBtn;
    WIRED(Icon, GuildName, GuildMessage, Experience, Tabs, PlayerHolder, ApplicantHolder, ShowPlayers, ShowApplicants,
          ShowAdmin, GuildMessageEdit, GuildRecruitMessageEdit, IconHolder, SaveAdmin, DisbandBtn, LeaveBtn)

private:
    void Collate(const List<Shared<Social>>& records);
    GuildAuthority GetAuthority() const;
    void SetBasicData();
    void SetTabs();
    void ShowSection(Node& section) const;
    void PlayersOnClick();
    void RecruitmentOnClick();
    void AdminOnClick();
    std::shared_ptr<PlayerViewerPopupListener> GetListener(const GuildPlayerDto& member) const;
    // The body is in the .cpp file, so it can be instantiated only there. Model needs the fields
    // PlayerId and GuildId, in that order.
    template <class Model>
    void ConfirmDeparture(std::string_view question, std::string_view button) const;

    // Empty until the first Show and then read without a null check, which is why the reply must
    // have a guild.
    Shared<Guild> _guild;
    GuildAuthority _authority = GuildAuthority::Recruit;
    // One row for each member that is not null, in display order.
    std::vector<GuildPlayerDto> _playerList;
    // Rebuilt whenever the applicants' tab opens; row indices refer to this list and not to the
    // guild's Applications.
    List<Shared<Social>> _applicants;
};

}  // namespace game
