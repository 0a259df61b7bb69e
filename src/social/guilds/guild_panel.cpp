/*
 * Fills the guild panel from one server reply and reacts to its buttons. Show stores the guild,
 * joins its members with the social records that came along, and works out the player's own rank,
 * which then decides the tabs, the popup's buttons and the admin rights. The tabs switch between
 * three sections, and the two lists are filled when their tab is opened. Changes leave as messages
 * through the manager, and the stored guild is not edited here.
 */
#include "social/guilds/guild_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "social/guilds/guild_icons.h"
#include "social/players/social_object.h"
#include "ui/navigation/tabs_selector.h"

namespace game {

// The order matters: Collate and GetAuthority read _guild, GetAuthority also needs _manager, and
// the two Set methods read _authority.
void GuildPanel::Show(MainScreenManager& manager, const GetGuildModel& reply) {
    _manager = manager;
    _guild = reply.Result;
    Collate(reply.SocialResult);
    _authority = GetAuthority();
    SetBasicData();
    SetTabs();
    PanelBase::Show(manager);
}

void GuildPanel::Collate(const List<Shared<Social>>& records) {
    // The map borrows ids and records from the reply, so it must not outlive this call. If two
    // records share an id, try_emplace keeps the first.
    std::map<std::string_view, const Social*> known;
    for (const auto& record : records) {
        if (record) known.try_emplace(record->PlayerId.Text(), record.Get());
    }
    _playerList.clear();
    for (const auto& member : _guild->Players) {
        if (!member) continue;
        // A member without a social record still gets a row, with the translated "Unknown" as
        // name, level 0 and the default LastLogin, which is the present time.
        GuildPlayerDto row{.PlayerId = member->PlayerId,
                           .Contribution = member->Contribution,
                           .PlayerName = Translate::String("Unknown"),
                           .Authority = member->Authority};
        if (const auto record = known.find(row.PlayerId.Text()); record != known.end()) {
            row.LastLogin = record->second->LastActive;
            row.Level = record->second->Level;
            row.PlayerName = record->second->PlayerName;
            row.MainHero = record->second->MainHero;
            row.MainHeroCostume = record->second->MainHeroCostume;
        }
        _playerList.push_back(std::move(row));
    }
    // Sorts by rank, then by contribution, both highest first. Of two members with equal rank and
    // contributions of 300 and 500, the one with 500 comes first; full ties keep the guild's
    // order.
    std::ranges::stable_sort(_playerList, std::greater{}, [](const GuildPlayerDto& row) {
        return std::pair{row.Authority, row.Contribution};
    });
}

GuildAuthority GuildPanel::GetAuthority() const {
    // Members are matched by AccountId, whereas the messages sent from this panel carry the
    // player's PlayerId. A player who is not found counts as a recruit and so gets the Players tab
    // alone.
    const auto me = _guild->Players.Find(
        [this](const auto& each) { return each && each->PlayerId == _manager->Player->AccountId; });
    return me ? me->Authority : GuildAuthority::Recruit;
}

template <class Model>
void GuildPanel::ConfirmDeparture(std::string_view question, std::string_view button) const {
    // The guild's id is copied when the question is asked, so the answer concerns the guild that
    // was named even if _guild is replaced meanwhile.
    const auto send = [this, guildId = _guild->GuildId] {
        _manager->Request(Model{.PlayerId = _manager->Player->PlayerId, .GuildId = guildId});
        _manager->AnnouncementPanel->Close();
    };
    _manager->AnnouncementPanel->Show(fmt::format("{} {}? {}", Translate::String(question), _guild->GuildName.Text(),
                                                  Translate::String("This action cannot be undone!")),
                                      send, Translate::String(button), Translate::String("NOTIFICATION"),
                                      Translate::String("Cancel"), true);
}

void GuildPanel::SetBasicData() {
    GuildName->SetText(_guild->GuildName);
    GuildMessage->SetText(_guild->Message);
    Icon->SetPicture(GuildIconPicture(_guild->Icon));
    // The edit fields are refilled here and not in AdminOnClick, so typed text survives a change
    // of tab but not a new reply.
    GuildMessageEdit->SetText(_guild->Message);
    GuildRecruitMessageEdit->SetText(_guild->RecruitmentMessage);
    Experience->SetText(fmt::format("{}\n{}", Translate::String("Guild Experience:"), _guild->Experience));
    DisbandBtn->SetAction(
        *this, [this] { ConfirmDeparture<DisbandGuildModel>("Are you sure you want to disband", "Disband"); });
    LeaveBtn->SetAction(*this,
                        [this] { ConfirmDeparture<LeaveGuildModel>("Are you sure you want to leave", "Leave"); });
    LeaveBtn->SetActive(_authority != GuildAuthority::Leader);
}

void GuildPanel::SetTabs() {
    std::vector<Tab> tabs{{Translate::String("Players"), [this](int) { PlayersOnClick(); }}};
    if (_authority == GuildAuthority::Lieutenant || _authority == GuildAuthority::Leader) {
        tabs.push_back({fmt::format("{0} ({1})", Translate::String("Recruitment"), _guild->Applications.size()),
                        [this](int) { RecruitmentOnClick(); }});
        tabs.push_back({Translate::String("Admin"), [this](int) { AdminOnClick(); }});
    }
    Tabs->Show(tabs);
}

void GuildPanel::ShowSection(Node& section) const {
    // Exactly one section stays active, provided that the argument is one of these three nodes;
    // another node would hide them all.
    for (const auto& each : {ShowPlayers, ShowApplicants, ShowAdmin}) each->SetActive(each.Get() == &section);
}

void GuildPanel::PlayersOnClick() {
    ShowSection(*ShowPlayers);
    PlayerHolder->SetItems<GuildPlayerObject>(
        *this, static_cast<int>(_playerList.size()), [this](auto& row, int index) {
            const GuildPlayerDto& member = _playerList.at(static_cast<size_t>(index));
            row.RefreshData(member);
            // The member is captured by value, so the tap does not depend on _playerList, which
            // Collate clears and refills.
            row.OnClick = [this, member] {
                _manager->PlayerViewerPopup->Show(
                    {member.PlayerName, _guild->GuildName, member.Level, member.MainHero, member.MainHeroCostume},
                    GetListener(member));
            };
        });
    PlayerHolder->ScrollToStart();
}

// The class follows the viewer's rank, and the listener itself then weighs the member's rank. A
// lieutenant who taps another lieutenant gets LieutenantShowButtons, but Kick is false there
// because the rank is not lower, and Demote fails with it.
std::shared_ptr<PlayerViewerPopupListener> GuildPanel::GetListener(const GuildPlayerDto& member) const {
    switch (_authority) {
        case GuildAuthority::Leader: return std::make_shared<LeaderShowButtons>(*_manager, member, _authority);
        case GuildAuthority::Lieutenant: return std::make_shared<LieutenantShowButtons>(*_manager, member, _authority);
        default: return std::make_shared<MemberShowButtons>(*_manager, member);
    }
}

void GuildPanel::RecruitmentOnClick() {
    ShowSection(*ShowApplicants);
    // Nulls are dropped before the rows are counted, so each index below leads to a record that
    // can be dereferenced.
    _applicants = _guild->Applications.Where([](const auto& applicant) { return !applicant.IsNull(); });
    ApplicantHolder->SetItems<SocialObject>(*this, _applicants.Count(), [this](auto& row, int index) {
        const Shared<Social> applicant = _applicants[static_cast<size_t>(index)];
        row.RefreshData(*applicant);
        row.OnClick = [this, applicant] {
            _manager->PlayerViewerPopup->Show(*applicant,
                                              std::make_shared<RecruitmentShowButtons>(*_manager, applicant));
        };
    });
    ApplicantHolder->ScrollToStart();
}

void GuildPanel::AdminOnClick() {
    ShowSection(*ShowAdmin);
    IconHolder->Show(_guild->Icon);
    // A lieutenant can reach this tab and save the messages, but the icon and disbanding are left
    // to the leader.
    IconHolder->Disabled = _authority != GuildAuthority::Leader;
    DisbandBtn->SetInteractable(_authority == GuildAuthority::Leader);
    // The fields are read at the tap, not when the tab opens, and both messages and the icon are
    // sent together even if just one has changed.
    SaveAdmin->SetAction(*this, [this] {
        _manager->Send(GuildChangeMessageModel{.PlayerId = _manager->Player->PlayerId,
                                               .Message = GuildMessageEdit->Text(),
                                               .RecruiterMessage = GuildRecruitMessageEdit->Text(),
                                               .Icon = IconHolder->GetSelectedIcon()});
    });
}

}  // namespace game
