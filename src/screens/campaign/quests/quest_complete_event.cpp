/*
 * Routes a quest message by its contents and by the scene that receives it. At home, identifier 0
 * puts the dot on the quest button, a message without Claim becomes a toast, and one with Claim
 * ends the loading screen and shows the rewards. In battle the message becomes a toast whatever it
 * holds.
 */
#include "screens/campaign/quests/quest_complete_event.h"

#include "battle/game_manager.h"
#include "core/home/main_screen_manager.h"
#include "screens/campaign/quests/quest_notification.h"
#include "screens/campaign/quests/quest_panel.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

void Toast(const QuestCompleteModel& quest, ConnectedManager& manager) {
    manager.QuestNotificationPane->Show(quest.QuestName, quest.QuestDescription, quest.QuestType, quest.Rewards,
                                        manager);
}

}  // namespace

void QuestCompleteEvent::OnHome(const Model& quest, const Sender&, MainScreenManager& manager) {
    UiContainer& shell = *manager.UiContainer;
    if (quest.QuestId == 0) return GetNotificationButton(*shell.QuestBtn).ShowNotification();
    if (!quest.Claim) return Toast(quest, manager);

    manager.SetLoadingScreen(false);
    ShowClaimedRewards(manager, quest.Rewards, quest.EquipmentGained);
    // The player's record is marked before the panel refreshes, because Refresh sorts quests into
    // waiting and claimed by this flag.
    SetClaimed(manager.Player->CompleteQuests, quest.QuestId, true);
    if (shell.QuestPanel->IsActive()) shell.QuestPanel->Refresh(manager);
}

void QuestCompleteEvent::OnBattle(const Model& quest, const Sender&, GameManager& manager) {
    Toast(quest, manager);
}

}  // namespace game
