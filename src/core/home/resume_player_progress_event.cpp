#include "core/home/resume_player_progress_event.h"

#include "core/home/intro_camera_callback_listener.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/records/quest.h"
#include "screens/campaign/quests/new_player_mission_panel.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "screens/heroes/gems/skill_tree_panel.h"
#include "screens/heroes/inn/hero_inn_panel.h"
#include "screens/heroes/inventory/inventory_panel.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "screens/store/store_panel.h"
#include "social/chat/chat_manager.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

void ShowBadges(const Player& player, UiContainer& shell) {
    if (player.MailList.Any([](const Shared<Quest>& mail) { return mail && !mail->Claimed; })) {
        GetNotificationButton(*shell.MailBtn).ShowNotification();
    }
    if (player.HeroTicket > 0 || player.PremiumCardPackTicket > 0) {
        GetNotificationButton(*shell.CardStoreBtn).ShowNotification();
    }
    GetNotificationButton(*shell.NewPlayerMissionButton).SetNotification(player.MissionCollection.Any(AwaitsClaim));
}

void HandleStaticData(MainScreenManager& manager) {
    const ResourceConsts& tables = ResourceConsts::Get();
    const std::pair<bool, const char*> checks[] = {{tables.NpcList.IsNull(), "Refresh Static Story Mode Data"},
                                                   {tables.EquipList.IsNull(), "Refresh Static Equipment Data"},
                                                   {tables.HeroList.IsNull(), "Refresh Static Hero Data"},
                                                   {tables.CardList.IsNull(), "Refresh Static Card Data"}};
    for (const auto& [isMissing, type] : checks) {
        if (!isMissing) continue;
        const std::string apology =
            Translate::String("Uh -oh! There seems to be an issue with the data that was just received. \nError Type:");
        manager.AnnouncementPanel->ShowReconnect(apology + " " + Translate::String(type), true);
    }
}

void ShowSeasonalEvent(bool isActive, MainScreenManager& manager) {
    manager.SeasonalEventBackground->SetActive(isActive);
    manager.UiContainer->SeasonalEventButton->SetActive(isActive);
    manager.UiContainer->StorePanel->PageButton("Event").SetActive(isActive);
}

void RunOneShotCallbacks(MainScreenManager& manager) {
    if (const Action callback = std::exchange(manager.ResumePlayerProgressCallback, nullptr)) callback();
    if (const auto callback = std::exchange(manager.ResumePlayerProcessCallbackNewManager, nullptr)) callback(manager);
}

/// Handles the messages that the server queued while the player was away, and has it drop them.
void CheckEventList(const List<String>& events, MainScreenManager& manager, const Sender& peer) {
    if (events.empty()) return;
    for (const String& text : events) manager.Receive(peer, text);
    if (peer && !manager.Player->PlayerId.empty()) {
        Send(ClearPlayerEventsModel{.PlayerId = manager.Player->PlayerId}, *peer);
    }
}

}  // namespace

void ResumePlayerProgressEvent::OnHome(const Model& account, const Sender& peer, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    const Player& player = *account.Player;
    manager.SetPlayer(account.Player);
    ShowBadges(player, *manager.UiContainer);
    HandleStaticData(manager);
    manager.PlayerName = player.PlayerName;
    Globals::Get().SetPlayer(player);
    manager.ChatPersistor->UpdatePlayerState(player, PlayerStatus::Idle, 0);
    manager.ChatPersistor->NetworkPersistor->FollowGuild();
    manager.CardPackBannerHeroes = account.BannerHeroes;
    manager.CardPackBannerIcon = account.BannerIcon;
    manager.CardPackBannerType = account.BannerType;
    ShowSeasonalEvent(account.SeasonalEventActive, manager);
    if (manager.ShowCardPackPanel->IsActive()) manager.ShowCardPackPanel->Manager = manager;
    manager.UiContainer->SkillTreePanel->Refresh();
    manager.UiContainer->InventoryPanel->Refresh(manager);
    RunOneShotCallbacks(manager);
    if (auto& missions = *manager.UiContainer->NewPlayerMissionPanel; missions.IsEnabled()) missions.Show(manager);
    manager.UiContainer->HeroesPanel->Refresh(manager);
    HeroInnPanel::CheckForHeroInnNotifications(manager);

    const Action checkEvents = [events = player.EventList, &manager, peer] { CheckEventList(events, manager, peer); };
    IntroCameraCallbackListener& camera = *manager.IntroCameraCallbackListener;
    camera.HasActivated ? checkEvents() : camera.CallbackAction.Add(manager, checkEvents);
}

}  // namespace game
