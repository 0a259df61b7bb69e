/*
 * Registers the component types of the quest panel, its rows, the new player missions and the
 * toasts, together with the handler that reacts to quest completion messages.
 */
#include "core/registrar.h"
#include "screens/campaign/quests/new_player_mission_panel.h"
#include "screens/campaign/quests/quest_complete_event.h"
#include "screens/campaign/quests/quest_notification.h"
#include "screens/campaign/quests/quest_panel.h"
#include "screens/campaign/quests/quest_panel_object.h"

namespace game {

void RegisterQuests(Registrar& add) {
    add.Components.Add<QuestPanel, QuestAdapter, QuestPanelObject, NewPlayerMissionPanel>();
    add.Components.Add<QuestNotificationPane, QuestNotificationObject>();
    add.Handlers.Add<QuestCompleteEvent>();
}

}  // namespace game
