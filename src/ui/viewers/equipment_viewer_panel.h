#pragma once

#include "core/panels/panel_base.h"

namespace game {

class EquipmentPane;
class IManager;

/// The popup that shows one item in full, or two side by side. A tap outside the panes closes it.
class EquipmentViewerPanel : public PanelBase, public PointerHandler {
public:
    /// With no actions. Only an owner gets the lock toggle, and never on a preview from the table.
    void Show(IManager& manager, const Shared<Equipment>& equip, bool isOwner = true);
    /// With its buttons; "Remove" (if `equipped`) or "Equip" runs `action`.
    void Show(MainScreenManager& manager, const Shared<Equipment>& equip, bool equipped, Action action,
              int32_t heroElementId);
    /// Compares the worn `equip1` with the candidate `equip2`.
    void Show(MainScreenManager& manager, const Shared<Equipment>& equip1, const Shared<Equipment>& equip2,
              Action action1, Action action2, int32_t heroElementId);

    /// Disables the Equip button of the pane that shows this item, until the next `Show`.
    void TierLock(const Equipment& equip) const;
    void HideButtons() const;
    void ShowButtons() const;

    /// Each redraws the open panes that show that item.
    void Refresh(IManager& manager, const Shared<Equipment>& equip, bool isRefreshFromUpgrade) const;
    void Refresh(IManager& manager, int32_t elementId, bool locked) const;

    Handle<EquipmentPane> Main, Secondary;
    void WireFields(Wirer& wirer);

private:
    void OnPointerClick(const Press&) override { Close(); }
    void OnCreate() override;
    void ShowMainAlone();
    void Compare() const;
    std::vector<EquipmentPane*> PanesOf(int32_t elementId) const;
};

}  // namespace game
