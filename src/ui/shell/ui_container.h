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
    /// Gives each button its action.
    void Init(MainScreenManager& manager);
    void SetPlayer(const Shared<Player>& player, MainScreenManager& manager);
    void SetExpBar(const Player& player) const;
    /// Regenerates stamina, and redraws every group of counters in the scene.
    void RepeatStaminaCheck() const;
    /// Locks the buttons that the level has not earned yet.
    void LockByLevel(int32_t level) const;
    /// Closes the store and the heroes panel.
    void HideAllPanels() const;
    /// Plays click sound 0 or 1.
    static void Sfx(MainScreenManager& manager, int button);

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
    void WireFields(Wirer& wirer);

private:
    void OnCreate() override;

    Shared<Player> _player;
    std::vector<Handle<game::PlayerResources>> _playerResources;
};

}  // namespace game
