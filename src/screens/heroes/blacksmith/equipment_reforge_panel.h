#pragma once

#include "core/panels/panel_base.h"
#include "screens/heroes/pick_list/scroll_view_card_adapter.h"

namespace game {

class CardFilterV2;
class CurrencyHolder;
class EquipmentProfile;
class EquipmentReforgePanel;

/// Offers every item of the inventory, one of each template at a time.
class EquipmentReforgeAdapter : public ScrollViewCardAdapter<Equipment, EquipmentProfile> {
public:
    EquipmentReforgeAdapter(EquipmentReforgePanel& panel, MainScreenManager& manager);
    void Create() override;

private:
    void OnConsolidation() override;
    void OnLongClick(EquipmentProfile& tile) override;

    EquipmentReforgePanel& _panel;
    MainScreenManager& _manager;
};

/// The blacksmith's tab for rolling one random stat of an item again.
class EquipmentReforgePanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    /// Puts the item in the place of its older record, and redraws the lines.
    void RefreshItem(const Shared<Equipment>& item);
    /// The lines and the prices are filled while exactly one item is picked.
    void ShowSelection();

    /// "+12%"; for a `mock`, its range: "+3-9%".
    static std::string CombineStatNumber(const Stat& stat, bool mock);

    Handle<VirtualList> RightSideHolder;
    std::vector<Handle<EquipmentProfile>> LeftSideHolders;
    Handle<CardFilterV2> CardFilter;
    Handle<CurrencyHolder> EquipFragmentCurrencyHolder, DiamondCurrencyHolder;
    void WireFields(Wirer& wirer);

private:
    struct Line {
        Handle<Label> Name, Value;
        Handle<engine::Button> Button;
        /// Marks a stat that can be reforged.
        Handle<Node> Marker;
    };

    void EmptyStats() const;
    /// Shows the prices, and tells whether the player can pay both.
    bool CheckResources(const Equipment& item) const;
    void ShowEquipment(Equipment& item, bool hasResources);
    void ReforgeOnClick(int32_t elementId, const Shared<Stat>& stat) const;

    std::array<Line, 4> _lines;
    std::optional<EquipmentReforgeAdapter> _adapter;
};

}  // namespace game
