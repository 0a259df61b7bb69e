#pragma once

#include "core/panels/panel_base.h"

namespace game {

class EquipmentProfile;
class EquipmentSelector;
class GearProfilesPane;
class HeroPanelCostumeNavigation;
class HeroPotionPanel;
class HeroProfile;
class HeroSkillPane;
class HeroSpawner;
class StatPanelHelper;
class TabsSelector;

/// The player's heroes: a list, the chosen one's figure and equipment, and five tabs about that hero.
class HeroesPanel : public PanelBase {
public:
    enum MainTab { StatsTab, EquipmentTab, SkillTab, CostumeTab, GearProfilesTab };

    /// Sorts the list, and starts with its first hero on the stats tab.
    void Show(MainScreenManager& manager) override;
    /// Redraws from the manager's player, keeping the order, the hero and the tab. A closed panel ignores both.
    void Refresh(MainScreenManager& manager);
    /// Redraws an upgraded item, and its wearer unless `heroElementId` is 0.
    void RefreshSingle(const Shared<Equipment>& equipment, MainScreenManager& manager, int32_t heroElementId);

    /// `refresh` is for the hero who is already on show, and keeps the equipment list where it is.
    void ClickHero(Shared<Hero> hero, bool refresh);
    /// Throws if the player has no such hero.
    void ClickHero(MainScreenManager& manager, int32_t heroElementId);
    void ShowEquipmentTab(int index);
    /// Asks for the strongest loose item of each slot, where it beats the worn one.
    void AutoEquip();

    /// Puts the item on the selected hero, or takes it off.
    void SendEquip(const Equipment& item, bool equipItem) const;
    /// Null for an empty slot.
    Shared<Equipment> WornItem(int slot) const;
    static float GetXpPercent(int32_t current, int32_t cap);

    Handle<Node> HeroesHolder, RenderTexture, HeroRenderTextureCamera;
    Handle<HeroPanelCostumeNavigation> CostumeNavigator;
    Handle<HeroSpawner> HeroStand;
    Handle<Button> MainHeroButton, AutoEquipButton, PotionButton;
    Handle<FillBar> XPBar;
    Handle<Label> XPPercent, LvlTxt, TotalExpText, HeroName;
    Handle<TabsSelector> Tabs;
    Handle<StatPanelHelper> StatsText;
    Handle<game::EquipmentSelector> EquipmentSelector;
    Handle<HeroSkillPane> SkillPanel;
    Handle<game::GearProfilesPane> GearProfilesPane;
    Handle<game::HeroPotionPanel> HeroPotionPanel;
    /// The empty slots, in the order of `EquipType`. A worn item's tile is the next child of the same parent.
    std::vector<Handle<EquipmentProfile>> Placeholders;
    void WireFields(Wirer& wirer);

    /// Null while the panel is closed.
    Shared<Hero> SelectedHero;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClose() override;

    void ResetNavigator(bool refresh);
    void FillTile(HeroProfile& tile, const Shared<Hero>& hero);
    void ShowMainTab(int index);
    void ShowEquipmentSelector(bool refresh);
    void PlaceHolderOnClick(int index);
    void ShowExperience() const;
    void ShowEquipmentSlots();
    void ShowWornItem(const Shared<Equipment>& item);
    void PotionNotification() const;
    void MakeMainHero() const;
    void ExplainStats() const;

    int _savedMainTabSelector = StatsTab;
    int _savedEquipTabSelector = 0;
};

}  // namespace game
