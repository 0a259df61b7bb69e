#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CurrencyHolder;
class EquipmentInventoryAdapter;
class InventoryAdapter;
class InventoryTiles;
class TabsSelector;

enum class InventoryTab { Consumable, Equipment, Cards, Gems, Books };

/// Everything that the player holds, on five tabs, with a mode for selling equipment or cards in bulk.
class InventoryPanel : public PanelBase {
public:
    /// Opens on the consumables.
    void Show(MainScreenManager& manager) override;
    /// Each redraws a tab, by default the current one, and ends sell mode.
    void Refresh(MainScreenManager& manager, InventoryTab tab);
    void Refresh(MainScreenManager& manager) { Refresh(manager, _currentTab); }

    Handle<TabsSelector> TopTabs, ColorFilterTabs, TierFilterTabs;
    Handle<Node> SquareScrollview, EquipmentScrollView, CardScrollview, FirstSellHolder, SecondSellHolder;
    Handle<InventoryTiles> SquareHolder;
    Handle<EquipmentInventoryAdapter> EquipmentHolder;
    Handle<InventoryAdapter> CardHolder;
    Handle<Label> InventoryCountText;
    Handle<Button> SellBtn, SellFinalBtn, CloseSellBtn;
    Handle<CurrencyHolder> SellCurrencyCount;
    void WireFields(Wirer& wirer);

private:
    void OnCreate() override;
    void ShowTab(InventoryTab tab);
    void SetInventoryCount(int32_t count, int32_t max) const;

    // Sell mode, which acts on the current tab.
    void ActivateSell();
    void CancelSell() const;
    void ConfirmSell();
    void FinalSell() const;
    void SetColorSelectorTabs();
    void SetTierSelectorTabs();
    void UpdateCurrencyHolder() const;

    InventoryTab _currentTab = InventoryTab::Consumable;
};

}  // namespace game
