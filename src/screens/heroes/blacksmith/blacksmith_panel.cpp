/*
 * Switches between the four crafts of the blacksmith, keeping one tab open at a time. Tabs pairs
 * each craft with its button and panel, and the other methods loop over those pairs instead of
 * naming the panels. Click closes whatever is open before it shows the chosen tab, while Refresh
 * and RefreshItem pass changes on to a tab that is visible.
 */
#include "screens/heroes/blacksmith/blacksmith_panel.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "screens/heroes/blacksmith/equipment_fuse_panel.h"
#include "screens/heroes/blacksmith/equipment_reforge_panel.h"
#include "screens/heroes/blacksmith/fuse_panel.h"
#include "screens/heroes/blacksmith/gem_fusion_panel.h"
#include "ui/help/help_panel.h"
#include "ui/navigation/large_button_navigation.h"

namespace game {

void BlacksmithPanel::WireFields(Wirer& wirer) {
    WIRE(CardFusePanel, EquipmentFusePanel, EquipmentReforgePanel, GemFusionPanel);
    WIRE(cardFuseBtn, equipFuseBtn, equipReforgeBtn, gemFuseBtn);
}

// Built anew on each call. The entries hold references to the wired buttons and panels, so the
// fields must be wired before the first call.
std::array<BlacksmithPanel::Tab, 4> BlacksmithPanel::Tabs() const {
    return {{{CardFusion, *cardFuseBtn, *CardFusePanel},
             {EquipmentFusion, *equipFuseBtn, *EquipmentFusePanel},
             {Reforge, *equipReforgeBtn, *EquipmentReforgePanel},
             {GemFusion, *gemFuseBtn, *GemFusionPanel}}};
}

void BlacksmithPanel::Show(MainScreenManager& manager, Craft craft) {
    // The kind is copied into the handler because the tab belongs to a temporary array that is
    // gone after the loop.
    for (const Tab& tab : Tabs()) tab.Button.OnClick = [this, kind = tab.Kind] { Click(kind); };
    PanelBase::Show(manager);
    Click(craft);
}

void BlacksmithPanel::Click(Craft craft) {
    _manager->AudioManager->MenuSFX->PlayButton2();
    HideAll();
    for (const Tab& tab : Tabs()) {
        if (tab.Kind != craft) continue;
        tab.Button.ToggleOn();
        tab.Panel.Show(*_manager);
    }
}

void BlacksmithPanel::Refresh() const {
    for (const Tab& tab : Tabs()) {
        if (tab.Panel.IsActiveInHierarchy()) tab.Panel.Show(*_manager);
    }
}

// A tab makes its adapter in its own Show or Refresh, so a hidden one may have none yet. The
// visibility test keeps RefreshItem from reaching into an empty optional.
void BlacksmithPanel::RefreshItem(const Shared<Equipment>& item) const {
    if (EquipmentFusePanel->IsActiveInHierarchy()) EquipmentFusePanel->RefreshItem(item);
    if (EquipmentReforgePanel->IsActiveInHierarchy()) EquipmentReforgePanel->RefreshItem(item);
}

void BlacksmithPanel::HideAll() const {
    for (const Tab& tab : Tabs()) {
        tab.Button.ToggleOff();
        if (tab.Panel.IsActive()) tab.Panel.Close();
    }
}

void BlacksmithPanel::OnClose() {
    _manager->CheckForMainScreenTutorialEvents();
}

void BlacksmithPanel::OnHelp() {
    _manager->HelpPanel->Show("Fusion");
}

}  // namespace game
