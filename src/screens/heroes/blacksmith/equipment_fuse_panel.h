#pragma once

#include "screens/heroes/blacksmith/fusion_tab.h"

namespace game {

class CardFilterV2;
class EquipmentFusePanel;
class EquipmentProfile;

/// Offers the white to purple items that have a twin and have reached the last level.
class EquipmentFuseAdapter : public ScrollViewCardAdapter<Equipment, EquipmentProfile> {
public:
    EquipmentFuseAdapter(EquipmentFusePanel& panel, MainScreenManager& manager);
    void Create() override;

private:
    void ItemIsLockedCallback() override;
    void OnConsolidation() override;
    void OnLongClick(EquipmentProfile& tile) override;

    EquipmentFusePanel& _panel;
    MainScreenManager& _manager;
};

/// The blacksmith's tab for fusing equipment.
class EquipmentFusePanel : public FusionTab {
public:
    void Show(MainScreenManager& manager) override;
    /// Lists the player's present collection, with nothing picked.
    void Refresh(MainScreenManager& manager);
    void RefreshItem(const Shared<Equipment>& item) { _adapter->Replace(item); }

    std::vector<Handle<EquipmentProfile>> LeftSideHolders;
    Handle<CardFilterV2> CardFilter;
    void WireFields(Wirer& wirer);

private:
    void Combine() override;

    std::optional<EquipmentFuseAdapter> _adapter;
};

}  // namespace game
