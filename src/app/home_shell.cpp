// Which panels the home screen has, which button opens each, and how they follow the account. The shell only names
// the features' panels; this is where the game is put together, so it is the one place that knows them all.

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

enum class Backdrop { Unchanged, Dimmed };

struct LevelLock {
    LockableButton& Button;
    int32_t UnlockLevel;
    const char* Explanation;
};

std::array<LevelLock, 4> LevelLocks(const UiContainer& shell) {
    return {{{*shell.FuseBtn, 5, "Card Fusion unlocks at level 5"},
             {shell.EquipFuseBtn->GetNode().Get<LockableButton>(), 5, "Gear Fusion unlocks at level 5"},
             {*shell.SkillTreeBtn, 10, "Gem Inscription unlocks at level 10"},
             {*shell.GuildButton, 15, "Guild unlocks at level 15"}}};
}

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
    const auto follow = [&manager](const Object& owner, Action action) {
        manager.AccountChanged.Add(owner, std::move(action));
    };
    follow(shell, [&] { ShowBadges(*manager.Player, shell); });
    follow(*shell.StorePanel, [&] {
        shell.SeasonalEventButton->SetActive(manager.SeasonalEventActive);
        shell.StorePanel->PageButton("Event").SetActive(manager.SeasonalEventActive);
    });
    follow(*manager.ChatPersistor, [&] {
        manager.ChatPersistor->UpdatePlayerState(*manager.Player, PlayerStatus::Idle, 0);
        manager.ChatPersistor->NetworkPersistor->FollowGuild();
    });
    follow(*manager.ShowCardPackPanel, [&] {
        if (manager.ShowCardPackPanel->IsActive()) manager.ShowCardPackPanel->Manager = manager;
    });
    follow(*shell.SkillTreePanel, [&] { shell.SkillTreePanel->Refresh(); });
    follow(*shell.InventoryPanel, [&] { shell.InventoryPanel->Refresh(manager); });
    follow(*shell.NewPlayerMissionPanel, [&] {
        if (shell.NewPlayerMissionPanel->IsEnabled()) shell.NewPlayerMissionPanel->Show(manager);
    });
    follow(*shell.HeroesPanel, [&] { shell.HeroesPanel->Refresh(manager); });
    follow(*shell.HeroInnPanel, [&] { HeroInnPanel::CheckForHeroInnNotifications(manager); });
    manager.ShowCardPackPanel->Outdated.Add(*shell.StorePanel, [&] {
        if (shell.StorePanel->IsActive()) shell.StorePanel->Show(manager);
    });
    // A player who is ready may edit a deck while the others are awaited.
    manager.LeavingForBattle.Add(*shell.DecksPanel, [&] { shell.DecksPanel->SaveEdits(); });
    manager.IsGreeting = [&] {
        return shell.DailyLoginPanel->IsActive() || shell.NewPlayerLoginPanel->IsActive() ||
               shell.NameSelectionPanel->IsActive() || manager.DialogAnimator->IsActive() ||
               manager.TutorialManager->IsOn;
    };
}

}  // namespace

void UiContainer::WireFields(Wirer& wirer) {
    WIRE(DecksBtn, QuestBtn, HeroesBtn, FuseBtn, EquipFuseBtn, CardStoreBtn, CollectionBtn, StoryBtn, AdventureBtn);
    WIRE(SettingsBtn, MailBtn, InventoryBtn, NavigatorBtn, SkillTreeBtn, HelpBtn, SocialBtn, LeaderboardBtn);
    WIRE(GuildButton, HeroInnButton, NewPlayerMissionButton, SeasonalEventButton);
    WIRE(FusePanel, EquipmentFusePanel);
    WIRE(DecksPanel, CollectionPanel);
    WIRE(ExpPercent, PlayerLevel, PlayerName, PlayerProfile, ExpBar);
    WIRE(QuestPanel, MailPanel, NewPlayerMissionPanel, DailyLoginPanel, NewPlayerLoginPanel);
    WIRE(HeroesPanel, HeroInnPanel, SkillTreePanel, InventoryPanel);
    WIRE(GuildListPanel, GuildPanel, SocialPanel, LeaderboardPanel, PlayerViewerPanel, NavigationPanel);
    WIRE(AdventurePanel, StoryPanel, BookHuntPanel, VoidPanel, BattlePrepPanel);
    WIRE(DungeonPrepPanel, ArenaPanel, WorldBossPanel);
    WIRE(SettingsPanel, NameSelectionPanel);
    WIRE(StorePanel, PurchaseHeroPanel, PurchaseCostumePanel);
}

void UiContainer::Init(MainScreenManager& manager) {
    const auto opens = [&](Button& button, int sound, Backdrop backdrop, Action show) {
        button.SetAction(manager, [&manager, sound, backdrop, show = std::move(show)] {
            Sfx(manager, sound);
            if (backdrop == Backdrop::Dimmed) manager.SetPanelScreenFadeout(true);
            show();
        });
    };
    opens(FuseBtn->Element(), 0, Backdrop::Dimmed, [&] { FusePanel->Show(manager); });
    opens(*EquipFuseBtn, 0, Backdrop::Dimmed, [&] { FusePanel->Show(manager, BlacksmithPanel::EquipmentFusion); });
    opens(*DecksBtn, 0, Backdrop::Dimmed, [&] { DecksPanel->Show(manager); });
    opens(*CollectionBtn, 0, Backdrop::Dimmed, [&] { CollectionPanel->Show(manager); });
    opens(GuildButton->Element(), 0, Backdrop::Unchanged, [&] { RequestGuild(manager); });
    opens(*HeroesBtn, 0, Backdrop::Dimmed, [&] { HeroesPanel->Show(manager); });
    opens(*InventoryBtn, 0, Backdrop::Dimmed, [&] { InventoryPanel->Show(manager); });
    opens(*HeroInnButton, 0, Backdrop::Unchanged, [&] { HeroInnPanel->Show(manager); });
    opens(SkillTreeBtn->Element(), 0, Backdrop::Unchanged, [&] { SkillTreePanel->Show(manager); });
    opens(*SocialBtn, 0, Backdrop::Unchanged, [&] { SocialPanel->Show(manager); });
    opens(*LeaderboardBtn, 0, Backdrop::Unchanged, [&] { LeaderboardPanel->Show(manager); });
    opens(*NavigatorBtn, 0, Backdrop::Unchanged, [&] { NavigationPanel->Show(manager); });
    opens(*AdventureBtn, 1, Backdrop::Dimmed, [&] { AdventurePanel->Show(manager); });
    opens(*StoryBtn, 1, Backdrop::Dimmed, [&] { StoryPanel->Show(manager); });
    opens(*SettingsBtn, 0, Backdrop::Unchanged, [&] { SettingsPanel->Show(manager); });
    opens(*NewPlayerMissionButton, 0, Backdrop::Unchanged, [&] { NewPlayerMissionPanel->Show(manager); });
    opens(*MailBtn, 0, Backdrop::Dimmed, [&] {
        GetNotificationButton(*MailBtn).HideNotification();
        MailPanel->Show(manager);
    });
    opens(*QuestBtn, 0, Backdrop::Dimmed, [&] {
        QuestPanel->Show(manager);
        GetNotificationButton(*QuestBtn).HideNotification();
    });
    opens(*HelpBtn, 0, Backdrop::Unchanged, [&] { manager.HelpPanel->Show(); });
    opens(*SeasonalEventButton, 0, Backdrop::Unchanged, [&] { StorePanel->Show(manager, "Event"); });
    opens(*CardStoreBtn, 0, Backdrop::Dimmed, [&] { StorePanel->Show(manager); });
    CardStoreBtn->OnClick.Add(manager, [this] { GetNotificationButton(*CardStoreBtn).HideNotification(); });

    for (const LevelLock& lock : LevelLocks(*this)) {
        lock.Button.SetLockClick([&manager, text = lock.Explanation] {
            Sfx(manager, 0);
            manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"), Translate::String(text));
        });
    }
    FollowHome(*this, manager);
}

void UiContainer::HideAllPanels() const {
    for (PanelBase* panel : std::array<PanelBase*, 2>{StorePanel.Get(), HeroesPanel.Get()}) {
        if (panel && panel->IsActiveAndEnabled()) panel->Close();
    }
}

void UiContainer::LockByLevel(int32_t level) const {
    for (const LevelLock& lock : LevelLocks(*this)) {
        if (level < lock.UnlockLevel) lock.Button.Lock(true);
    }
}

}  // namespace game
