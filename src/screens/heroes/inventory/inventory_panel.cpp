/*
 * Shows the player's holdings on five tabs and runs the bulk sale on the two that are grids.
 * ShowTab fills the holder for a tab and always leaves sell mode first. In a sale, ActivateSell
 * makes the current grid selectable, each change of selection updates the price, and ConfirmSell
 * leads to FinalSell, which sends the request. The reply handlers later set the new player and
 * call Refresh.
 */
#include "screens/heroes/inventory/inventory_panel.h"

#include <algorithm>

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "screens/heroes/blacksmith/blacksmith_panel.h"
#include "screens/heroes/decks/decks_panel.h"
#include "screens/heroes/inventory/inventory_grids.h"
#include "screens/heroes/inventory/inventory_tiles.h"
#include "screens/heroes/roster/equipment_selector.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

/// Of equipment, and of cards. It is only shown: the client does not enforce it.
constexpr int32_t InventoryLimit = 300;

// Calls back with the index of the title and whether it was switched on. The callback is copied
// into each tab, because the tabs are used after this function has returned.
void ShowFilters(TabsSelector& row, std::initializer_list<const char*> titles,
                 const std::function<void(int index, bool on)>& toggled) {
    std::vector<Tab> tabs;
    for (const char* title : titles) {
        tabs.push_back({Translate::String(title), [toggled](int index) { toggled(index, true); },
                        [toggled](int index) { toggled(index, false); }});
    }
    row.ShowAsToggle(tabs);
    row.SetActive(true);
}

}  // namespace

void InventoryPanel::WireFields(Wirer& wirer) {
    WIRE(TopTabs, SquareScrollview, SquareHolder, EquipmentScrollView, EquipmentHolder, CardScrollview, CardHolder);
    WIRE(InventoryCountText, FirstSellHolder, SellBtn, SecondSellHolder, SellFinalBtn, CloseSellBtn, SellCurrencyCount);
    WIRE(ColorFilterTabs, TierFilterTabs);
}

void InventoryPanel::OnCreate() {
    // These actions are set once and look up the current tab when tapped, so a change of tab needs
    // no new wiring.
    SellBtn->SetAction(*this, [this] { ActivateSell(); });
    CloseSellBtn->SetAction(*this, [this] { CancelSell(); });
    SellFinalBtn->SetAction(*this, [this] { ConfirmSell(); });
}

void InventoryPanel::Show(MainScreenManager& manager) {
    _manager = manager;
    std::vector<Tab> tabs;
    // The order must match InventoryTab, since the index is cast to it: "Cards" is at index 2, as
    // is InventoryTab::Cards.
    for (const char* title : {"Consumables", "Equipment", "Cards", "Gems", "Books"}) {
        tabs.push_back({Translate::String(title), [this](int index) { ShowTab(static_cast<InventoryTab>(index)); }});
    }
    TopTabs->Show(tabs);
    PanelBase::Show(manager);
}

void InventoryPanel::Refresh(MainScreenManager& manager, InventoryTab tab) {
    _manager = manager;
    // Reply handlers call this whether or not the panel is open. When it is closed, the two panels
    // below are not refreshed either.
    if (!IsActive()) return;
    // Either may lie open underneath, and would go on offering what has been sold.
    manager.UiContainer->FusePanel->Refresh();
    manager.UiContainer->DecksPanel->Refresh();
    TopTabs->ShowTab(static_cast<int>(tab));
}

void InventoryPanel::ShowTab(InventoryTab tab) {
    const Player& player = *_manager->Player;
    const bool isGrid = tab == InventoryTab::Equipment || tab == InventoryTab::Cards;
    // The exchange returns the previous tab, so the views go back to the start only on a real
    // change, and a redraw after a sale keeps its place. Inactive views are included because the
    // one about to be shown may still be hidden.
    if (std::exchange(_currentTab, tab) != tab) {
        for (ScrollView* view : GetNode().FindAll<ScrollView>(Search::IncludeInactive)) view->ScrollToStart();
    }
    // Clears the selection in both grids before anything is filled. FinalSell depends on this, as
    // it looks at the equipment first whatever the tab.
    CancelSell();
    SquareScrollview->SetActive(!isGrid);
    EquipmentScrollView->SetActive(tab == InventoryTab::Equipment);
    CardScrollview->SetActive(tab == InventoryTab::Cards);
    InventoryCountText->SetActive(isGrid);
    SellBtn->SetInteractable(isGrid);

    const Action onChange = [this] { UpdateCurrencyHolder(); };
    switch (tab) {
        case InventoryTab::Consumable: return SquareHolder->ShowConsumables(*_manager);
        case InventoryTab::Gems: return SquareHolder->ShowGems(*_manager);
        case InventoryTab::Books: return SquareHolder->ShowBooks(*_manager);
        case InventoryTab::Equipment:
            EquipmentHolder->Show(SortedBestFirst(player.EquipmentCollection), *_manager, onChange);
            return SetInventoryCount(player.EquipmentCollection.Count(), InventoryLimit);
        case InventoryTab::Cards:
            List<Shared<Card>> cards = player.CardCollection;
            // Sorts a copy, not the player's collection. As the sort is stable, cards with the
            // same identifier keep their order among themselves.
            std::ranges::stable_sort(cards, {}, [](const Shared<Card>& card) { return card->Identifier; });
            CardHolder->Show(cards, *_manager, onChange);
            return SetInventoryCount(cards.Count(), InventoryLimit);
    }
}

void InventoryPanel::SetInventoryCount(int32_t count, int32_t max) const {
    // Red begins above the limit: 300/300 is still plain, 301/300 is not.
    InventoryCountText->SetRichText(count > max ? Rich("<color=red>{0}</color>/{1}", count, max)
                                                : Rich("{0}/{1}", count, max));
}

void InventoryPanel::ActivateSell() {
    FirstSellHolder->SetActive(false);
    SecondSellHolder->SetActive(true);
    SetColorSelectorTabs();
    // The sell button can be tapped only on the two grid tabs, so the other branch means cards.
    if (_currentTab == InventoryTab::Equipment) {
        SetTierSelectorTabs();
        EquipmentHolder->SetSelectable(true);
    } else {
        CardHolder->SetSelectable(true);
    }
    // SetSelectable does not report a change of selection, so the price has to be drawn here to
    // start from zero.
    UpdateCurrencyHolder();
}

// Works on both grids and not on the current tab, because ShowTab has already moved to the new tab
// when it calls this.
void InventoryPanel::CancelSell() const {
    CardHolder->SetSelectable(false);
    EquipmentHolder->SetSelectable(false);
    FirstSellHolder->SetActive(true);
    SecondSellHolder->SetActive(false);
    ColorFilterTabs->SetActive(false);
    TierFilterTabs->SetActive(false);
}

void InventoryPanel::SetColorSelectorTabs() {
    ShowFilters(*ColorFilterTabs, {"White", "Green", "Blue", "Purple", "Orange"}, [this](int index, bool on) {
        // The titles must stay in the order of ColorLevel, because the index is cast to it.
        const auto color = static_cast<ColorLevel>(index);
        _currentTab == InventoryTab::Cards ? CardHolder->ToggleColor(color, on)
                                           : EquipmentHolder->ToggleColor(color, on);
    });
}

void InventoryPanel::SetTierSelectorTabs() {
    // The index is passed on as the tier itself, so the titles must run from 0 without a gap.
    ShowFilters(*TierFilterTabs, {"Tier 0", "Tier 1", "Tier 2", "Tier 3", "Tier 4", "Tier 5"},
                [this](int tier, bool on) { EquipmentHolder->ToggleTier(tier, on); });
}

void InventoryPanel::UpdateCurrencyHolder() const {
    // Cards sell for card fragments and equipment for gold, so the currency changes with the tab
    // as well as the amount.
    if (_currentTab == InventoryTab::Cards) {
        SellCurrencyCount->Show(CardHolder->GetPrice(), BasicCurrency::CardFragment);
    } else {
        SellCurrencyCount->Show(EquipmentHolder->GetPrice(), "GC");
    }
}

void InventoryPanel::ConfirmSell() {
    // The selection is read only once the player agrees, in FinalSell.
    const Action accept = [this] {
        _manager->AnnouncementPanel->Close();
        FinalSell();
    };
    _manager->AnnouncementPanel->Show(Translate::String("Are you sure you wan't to sell the selected items?"), accept,
                                      Action{}, Translate::String("Yes"), Translate::String("No"));
}

void InventoryPanel::FinalSell() const {
    const String& playerId = _manager->Player->PlayerId;
    // The list has to be taken before CancelSell clears the selection. At most one grid has
    // anything selected; if neither has, nothing is sent and sell mode stays on.
    if (const auto items = EquipmentHolder->GetSellList(); !items.empty()) {
        _manager->Request(BulkSellEquipmentModel{.PlayerId = playerId, .SellList = items});
    } else if (const auto cards = CardHolder->GetSellList(); !cards.empty()) {
        _manager->Request(BulkSellCardsModel{.PlayerId = playerId, .SellList = cards});
    } else {
        return;
    }
    CancelSell();
}

}  // namespace game
