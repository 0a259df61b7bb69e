#pragma once

#include "core/prelude.h"

namespace game {

class ArenaPanel;
class BlacksmithPanel;
class CollectionPanel;
class DailyLoginPanel;
class DecksPanel;
class DungeonPrepPanel;
class EquipmentFusePanel;
class GuildListPanel;
class GuildPanel;
class HeroInnPanel;
class HeroesPanel;
class InventoryPanel;
class LeaderboardPanel;
class LockableButton;
class MailPanel;
class MainScreenManager;
class NameSelectionPanel;
class NavigationPanel;
class NewPlayerLoginPanel;
class NewPlayerMissionPanel;
class PlayerResources;
class PlayerViewerPanel;
class PurchaseCostumePanel;
class PurchaseHeroPanel;
class QuestPanel;
class SettingsPanel;
class SkillTreePanel;
class SocialPanel;
class StorePanel;
class StoryPanel;
class StoryPrepPanel;
class VoidPanel;
class WorldBossPanel;

/// The frame of the home screen: the player's header, the counters and the main buttons. Panels and handlers also
/// reach each other through it.
class UiContainer : public Component {
public:
    /// Gives each button its action: a button whose layout names what it `opens` opens that, and the level locks
    /// explain themselves.
    void Init(MainScreenManager& manager);
    void SetPlayer(const Shared<Player>& player, MainScreenManager& manager);
    void SetExpBar(const Player& player) const;
    /// Regenerates stamina, and redraws every group of counters in the scene.
    void RepeatStaminaCheck() const;
    /// Locks the buttons that the level has not earned yet.
    void LockByLevel(int32_t level) const;
    /// Closes every home panel that is open, with one back sound.
    void HideAllPanels() const;
    /// Plays the menu sound of that name, such as "Button1".
    static void Sfx(MainScreenManager& manager, std::string_view sound);

    Handle<Button> DecksBtn, QuestBtn, HeroesBtn, EquipFuseBtn, CardStoreBtn, CollectionBtn, StoryBtn, AdventureBtn,
        SettingsBtn, MailBtn, InventoryBtn, NavigatorBtn, HelpBtn, SocialBtn, LeaderboardBtn, HeroInnButton,
        NewPlayerMissionButton, SeasonalEventButton;
    Handle<LockableButton> FuseBtn, SkillTreeBtn, GuildButton;

    Handle<Label> ExpPercent, PlayerLevel, PlayerName;
    Handle<Image> PlayerProfile;
    Handle<FillBar> ExpBar;

    Handle<game::LeaderboardPanel> LeaderboardPanel;
    Handle<game::SocialPanel> SocialPanel;
    Handle<game::DecksPanel> DecksPanel;
    Handle<game::StorePanel> StorePanel;
    Handle<game::BlacksmithPanel> FusePanel;
    Handle<game::HeroesPanel> HeroesPanel;
    Handle<game::VoidPanel> VoidPanel;
    Handle<game::InventoryPanel> InventoryPanel;
    Handle<game::NewPlayerMissionPanel> NewPlayerMissionPanel;
    Handle<game::StoryPanel> BookHuntPanel;
    Handle<game::StoryPanel> StoryPanel;
    Handle<game::StoryPanel> AdventurePanel;
    Handle<game::QuestPanel> QuestPanel;
    Handle<game::CollectionPanel> CollectionPanel;
    Handle<game::EquipmentFusePanel> EquipmentFusePanel;
    Handle<game::PurchaseHeroPanel> PurchaseHeroPanel;
    Handle<game::PurchaseCostumePanel> PurchaseCostumePanel;
    Handle<game::NameSelectionPanel> NameSelectionPanel;
    Handle<game::SettingsPanel> SettingsPanel;
    Handle<game::MailPanel> MailPanel;
    Handle<game::StoryPrepPanel> BattlePrepPanel;
    Handle<game::DungeonPrepPanel> DungeonPrepPanel;
    Handle<game::NavigationPanel> NavigationPanel;
    Handle<game::SkillTreePanel> SkillTreePanel;
    Handle<game::WorldBossPanel> WorldBossPanel;
    Handle<game::PlayerViewerPanel> PlayerViewerPanel;
    Handle<game::GuildListPanel> GuildListPanel;
    Handle<game::GuildPanel> GuildPanel;
    Handle<game::HeroInnPanel> HeroInnPanel;
    Handle<game::ArenaPanel> ArenaPanel;
    Handle<game::DailyLoginPanel> DailyLoginPanel;
    Handle<game::NewPlayerLoginPanel> NewPlayerLoginPanel;
    /// What holds the home panels.
    Handle<Node> Panels;
    // The panels' classes need not be complete here: their registration knows them.
    WIRED(DecksBtn, QuestBtn, HeroesBtn, FuseBtn, EquipFuseBtn, CardStoreBtn, CollectionBtn, StoryBtn, AdventureBtn,
          SettingsBtn, MailBtn, InventoryBtn, NavigatorBtn, SkillTreeBtn, HelpBtn, SocialBtn, LeaderboardBtn,
          GuildButton, HeroInnButton, NewPlayerMissionButton, SeasonalEventButton, FusePanel, EquipmentFusePanel,
          DecksPanel, CollectionPanel, ExpPercent, PlayerLevel, PlayerName, PlayerProfile, ExpBar, QuestPanel,
          MailPanel, NewPlayerMissionPanel, DailyLoginPanel, NewPlayerLoginPanel, HeroesPanel, HeroInnPanel,
          SkillTreePanel, InventoryPanel, GuildListPanel, GuildPanel, SocialPanel, LeaderboardPanel, PlayerViewerPanel,
          NavigationPanel, AdventurePanel, StoryPanel, BookHuntPanel, VoidPanel, BattlePrepPanel, DungeonPrepPanel,
          ArenaPanel, WorldBossPanel, SettingsPanel, NameSelectionPanel, StorePanel, PurchaseHeroPanel,
          PurchaseCostumePanel, Panels)

private:
    void OnCreate() override;
    /// What the layout cannot say: the guild button's request, and how the badges and the panels follow the account.
    /// It knows the features, so the game's assembly defines it.
    void ConnectFeatures(MainScreenManager& manager);

    Shared<Player> _player;
    std::vector<Handle<game::PlayerResources>> _playerResources;
};

}  // namespace game
