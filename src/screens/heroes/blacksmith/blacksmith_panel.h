#pragma once

#include "core/panels/panel_base.h"

namespace game {

class EquipmentFusePanel;
class EquipmentReforgePanel;
class FusePanel;
class GemFusionPanel;
class LargeButtonNavigationButton;

/// Where cards, equipment and gems are fused and equipment is reforged, each on a tab of its own.
class BlacksmithPanel : public PanelBase {
public:
    enum Craft { CardFusion, EquipmentFusion, Reforge, GemFusion };

    void Show(MainScreenManager& manager) override { Show(manager, CardFusion); }
    void Show(MainScreenManager& manager, Craft craft);
    /// Closes the open tab and shows that one.
    void Click(Craft craft);
    /// Lists the open tab afresh, with nothing picked. A closed blacksmith ignores it.
    void Refresh() const;
    /// Redraws an item that a reply has changed, if the open tab lists it.
    void RefreshItem(const Shared<Equipment>& item) const;

    Handle<FusePanel> CardFusePanel;
    Handle<game::EquipmentFusePanel> EquipmentFusePanel;
    Handle<game::EquipmentReforgePanel> EquipmentReforgePanel;
    Handle<game::GemFusionPanel> GemFusionPanel;
    Handle<LargeButtonNavigationButton> cardFuseBtn, equipFuseBtn, equipReforgeBtn, gemFuseBtn;
    void WireFields(Wirer& wirer);

private:
    /// "EquipmentFusion" opens that tab.
    void ShowPage(MainScreenManager& manager, std::string_view page) override {
        page == "EquipmentFusion" ? Show(manager, EquipmentFusion) : PanelBase::ShowPage(manager, page);
    }

    struct Tab {
        Craft Kind;
        LargeButtonNavigationButton& Button;
        PanelBase& Panel;
    };

    void OnClose() override;
    void OnHelp() override;
    std::array<Tab, 4> Tabs() const;
    void HideAll() const;
};

}  // namespace game
