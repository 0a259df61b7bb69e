/*
 * Shows one item, or a worn item beside a candidate for its place, by driving two panes that do
 * the drawing themselves. Replies reach the panes by element id, so one for an item no longer on
 * show finds no pane and changes nothing. Arrows are a separate step after drawing, since each
 * draw clears them.
 */
#include "ui/viewers/equipment_viewer_panel.h"

#include "core/home/main_screen_manager.h"
#include "ui/viewers/equipment_pane.h"

namespace game {

void EquipmentViewerPanel::WireFields(Wirer& wirer) {
    WIRE(Main, Secondary);
}

void EquipmentViewerPanel::OnCreate() {
    for (const auto& pane : {Main, Secondary}) {
        pane->OnSold.Add(*this, [this] {
            // The sold pane has closed before it raises the event. In a comparison the other item
            // therefore stays open, and the viewer closes only when neither pane is left.
            if (!Main->IsActive() && !Secondary->IsActive()) Close();
        });
    }
}

void EquipmentViewerPanel::Show(IManager& manager, const Shared<Equipment>& equip, bool isOwner) {
    Main->ShowViewOnly(manager, equip, isOwner);
    ShowMainAlone();
}

void EquipmentViewerPanel::Show(MainScreenManager& manager, const Shared<Equipment>& equip, bool equipped,
                                Action action, int32_t heroElementId) {
    _manager = manager;
    Main->Show(manager, equip, equipped, std::move(action), heroElementId);
    ShowMainAlone();
}

void EquipmentViewerPanel::Show(MainScreenManager& manager, const Shared<Equipment>& equip1,
                                const Shared<Equipment>& equip2, Action action1, Action action2,
                                int32_t heroElementId) {
    // The first item is the worn one and the second the candidate, both for the same hero. The
    // flags decide the button texts and how set pieces are counted.
    Main->Show(manager, equip1, true, std::move(action1), heroElementId);
    Secondary->Show(manager, equip2, false, std::move(action2), heroElementId);
    Compare();
    PanelBase::Show(manager);
}

void EquipmentViewerPanel::TierLock(const Equipment& equip) const {
    // The block lasts through redraws, which leave `EquipBtn` alone, until a show with buttons
    // enables it again.
    for (EquipmentPane* pane : PanesOf(equip.ElementId)) pane->EquipBtn->SetInteractable(false);
}

void EquipmentViewerPanel::HideButtons() const {
    Main->HideButtons();
    Secondary->HideButtons();
}

void EquipmentViewerPanel::ShowButtons() const {
    Main->ShowButtons();
    Secondary->ShowButtons();
}

void EquipmentViewerPanel::Refresh(IManager& manager, const Shared<Equipment>& equip, bool isRefreshFromUpgrade) const {
    for (EquipmentPane* pane : PanesOf(equip->ElementId)) pane->Redraw(manager, equip, isRefreshFromUpgrade);
    Compare();
}

void EquipmentViewerPanel::Refresh(IManager& manager, int32_t elementId, bool locked) const {
    for (EquipmentPane* pane : PanesOf(elementId)) pane->Redraw(manager, locked);
}

void EquipmentViewerPanel::ShowMainAlone() {
    Secondary->OnClose();
    // `OnClose` leaves the old id in place, so it is cleared here for the pane no longer in use.
    Secondary->ResetElementId();
    PanelBase::Show();
}

void EquipmentViewerPanel::Compare() const {
    if (!Main->IsActive() || !Secondary->IsActive()) return;
    // Each pane marks only its own lines, so the comparison has to run both ways.
    Main->TurnOnUpDownIndicators(*Secondary);
    Secondary->TurnOnUpDownIndicators(*Main);
}

std::vector<EquipmentPane*> EquipmentViewerPanel::PanesOf(int32_t elementId) const {
    std::vector<EquipmentPane*> panes;
    for (const auto& pane : {Main, Secondary}) {
        // The id alone is not enough, since a closed pane can still carry that of its last item.
        if (pane->IsActive() && pane->ElementId == elementId) panes.push_back(pane.Get());
    }
    return panes;
}

}  // namespace game
