// Which panels the home screen has, and how they follow the account. The shell only names the features' panels, and
// its buttons name in their layout what they open; this is where the game is put together, so it is the one place
// that knows the panels' classes.

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/messages/guild_messages.h"
#include "model/records/quest.h"
#include "screens/campaign/arena/ranking_panels.h"
#include "screens/campaign/lobby/dungeon_prep_panel.h"
#include "screens/campaign/login_rewards/login_reward_panels.h"
#include "screens/campaign/mail/mail_panel.h"
#include "screens/campaign/map/story_panel.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "screens/campaign/quests/new_player_mission_panel.h"
#include "screens/campaign/quests/quest_panel.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "screens/campaign/tower/void_panel.h"
#include "screens/heroes/blacksmith/blacksmith_panel.h"
#include "screens/heroes/blacksmith/equipment_fuse_panel.h"
#include "screens/heroes/collection/collection_panel.h"
#include "screens/heroes/decks/decks_panel.h"
#include "screens/heroes/gems/skill_tree_panel.h"
#include "screens/heroes/inn/hero_inn_panel.h"
#include "screens/heroes/inventory/inventory_panel.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "screens/store/costumes/costumes.h"
#include "screens/store/heroes/purchase_hero_panel.h"
#include "screens/store/store_panel.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_network_persistor.h"
#include "social/guilds/guild_list_panel.h"
#include "social/guilds/guild_panel.h"
#include "social/players/player_lists.h"
#include "social/players/player_viewer_panel.h"
#include "story/dialogue/dialog_animator.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/help/help_panel.h"
#include "ui/name_entry/name_selection_panel.h"
#include "ui/navigation/navigation_panel.h"
#include "ui/settings/settings_panel.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

void RequestGuild(MainScreenManager& manager) {
    if (manager.Player->GuildId.empty()) {
        manager.Request(GetAllGuildsModel{});
    } else {
        manager.Request(GetGuildModel{.PlayerId = manager.Player->PlayerId});
    }
}

void ShowBadges(const Player& player, const UiContainer& shell) {
    if (player.MailList.Any([](const Shared<Quest>& mail) { return mail && !mail->Claimed; })) {
        GetNotificationButton(*shell.MailBtn).ShowNotification();
    }
    if (player.HeroTicket > 0 || player.PremiumCardPackTicket > 0) {
        GetNotificationButton(*shell.CardStoreBtn).ShowNotification();
    }
    GetNotificationButton(*shell.NewPlayerMissionButton).SetNotification(player.MissionCollection.Any(AwaitsClaim));
}

/// Each account load redraws the badges and the panels that show the account, and tells chat where the player is; and
/// the panels that hold what the player is doing hear of the scene's other turns.
void FollowHome(UiContainer& shell, MainScreenManager& manager) {
    // A panel that was left out of the scene follows nothing.
    const auto follow = [&manager](const auto& owner, Action action) {
        if (owner) manager.AccountChanged.Add(*owner, std::move(action));
    };
    manager.AccountChanged.Add(shell, [&] { ShowBadges(*manager.Player, shell); });
    follow(shell.StorePanel, [&] {
        shell.SeasonalEventButton->SetActive(manager.SeasonalEventActive);
        shell.StorePanel->PageButton("Event").SetActive(manager.SeasonalEventActive);
    });
    follow(manager.ChatPersistor, [&] {
        manager.ChatPersistor->UpdatePlayerState(*manager.Player, PlayerStatus::Idle, 0);
        manager.ChatPersistor->NetworkPersistor->FollowGuild();
    });
    follow(manager.ShowCardPackPanel, [&] {
        if (manager.ShowCardPackPanel->IsActive()) manager.ShowCardPackPanel->Manager = manager;
    });
    follow(shell.SkillTreePanel, [&] { shell.SkillTreePanel->Refresh(); });
    follow(shell.InventoryPanel, [&] { shell.InventoryPanel->Refresh(manager); });
    follow(shell.NewPlayerMissionPanel, [&] {
        if (shell.NewPlayerMissionPanel->IsEnabled()) shell.NewPlayerMissionPanel->Show(manager);
    });
    follow(shell.HeroesPanel, [&] { shell.HeroesPanel->Refresh(manager); });
    follow(shell.HeroInnPanel, [&] { HeroInnPanel::CheckForHeroInnNotifications(manager); });
    if (shell.StorePanel) {
        manager.ShowCardPackPanel->Outdated.Add(*shell.StorePanel, [&] {
            if (shell.StorePanel->IsActive()) shell.StorePanel->Show(manager);
        });
    }
    // A player who is ready may edit a deck while the others are awaited.
    if (shell.DecksPanel) manager.LeavingForBattle.Add(*shell.DecksPanel, [&] { shell.DecksPanel->SaveEdits(); });
    manager.IsGreeting = [&] {
        const auto isOpen = [](const auto& panel) { return panel && panel->IsActive(); };
        return isOpen(shell.DailyLoginPanel) || isOpen(shell.NewPlayerLoginPanel) || isOpen(shell.NameSelectionPanel) ||
               manager.DialogAnimator->IsActive() || manager.TutorialManager->IsOn;
    };
}

}  // namespace

void UiContainer::ConnectFeatures(MainScreenManager& manager) {
    GuildButton->Element().SetAction(manager, [&manager] {
        Sfx(manager, "Button1");
        RequestGuild(manager);
    });
    // The missions are a popup of their own, not a panel.
    NewPlayerMissionButton->SetAction(manager, [this, &manager] {
        Sfx(manager, "Button1");
        NewPlayerMissionPanel->Show(manager);
    });
    FollowHome(*this, manager);
}

}  // namespace game
