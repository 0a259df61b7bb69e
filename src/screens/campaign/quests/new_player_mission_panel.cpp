/*
 * Draws the current set of new player missions into one of five holders, chosen by the identifier
 * of the first mission in the player's collection. Show stores the manager, which Claim and Close
 * both use, so it has to run before either. A claim sends a request and changes nothing on the
 * panel itself; the rows change when Show is called again.
 */
#include "screens/campaign/quests/new_player_mission_panel.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/messages/progress_messages.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {

// Built afresh from the wired handles on each call. A first mission with identifier 8, for
// instance, selects Mission20Holder.
std::map<int32_t, Node*> NewPlayerMissionPanel::Holders() const {
    return {{1, &*Mission10Holder},
            {8, &*Mission20Holder},
            {15, &*Mission30Holder},
            {22, &*Mission40Holder},
            {29, &*Mission50Holder}};
}

void NewPlayerMissionPanel::Show(MainScreenManager& manager) {
    _manager = manager;
    const auto missions = manager.Player->MissionCollection.Where([](const auto& each) { return bool(each); });
    const auto holders = Holders();
    // With no missions the panel still opens, but with no holder visible. A first identifier that
    // starts no set leaves the holders as they were.
    if (missions.empty()) {
        HideAll();
    } else if (const auto set = holders.find(missions.front()->Identifier); set != holders.end()) {
        HideAll();
        set->second->SetActive(true);
        ShowGrid(*set->second, missions);
    }
    if (!IsActive()) GetNode().SetAsLastSibling();
    SetActive(true);
}

void NewPlayerMissionPanel::HideAll() const {
    for (const auto& [firstMission, holder] : Holders()) holder->SetActive(false);
}

void NewPlayerMissionPanel::ShowGrid(const Node& holder, const List<Shared<Quest>>& missions) {
    // Rows that an earlier draw switched off must be found too, or a longer list could not bring
    // them back. Missions beyond the number of rows are not shown.
    const auto rows = holder.FindAll<QuestPanelObject>(Search::IncludeInactive);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < missions.size());
        if (i >= missions.size()) continue;
        const Shared<Quest>& mission = missions[i];
        Action claim;
        if (AwaitsClaim(mission)) claim = [this, mission] { Claim(mission); };
        List<Shared<Reward>> firstReward;
        // The row gets the first reward of the pool at most, and an empty list if the pool is
        // empty.
        if (!mission->RewardPool.empty()) firstReward.Add(mission->RewardPool.front());
        rows[i]->Show(Translate::String(mission->Title), Translate::String(mission->Description), mission->Current,
                      mission->Max, std::move(claim), mission->Claimed, firstReward, *_manager, true,
                      QuestPanelObject::OwnTexts);
    }
}

void NewPlayerMissionPanel::Claim(const Shared<Quest>& mission) const {
    _manager->AudioManager->MenuSFX->PlayButton1();
    _manager->Request(MissionClaimModel{.Mission = mission, .PlayerId = _manager->Player->PlayerId});
}

void NewPlayerMissionPanel::Close() {
    GetNotificationButton(*_manager->UiContainer->NewPlayerMissionButton).HideNotification();
    SetActive(false);
}

}  // namespace game
