/*
 * Supplies what differs between the equipment grid and the card grid: how a cell is drawn, which
 * cards may be sold and what a refused tap says. The shared InventoryGrid keeps the selection and
 * calls these overrides, drawing through UpdateFromModel and asking CanSell before it selects a
 * record.
 */
#include "screens/heroes/inventory/inventory_grids.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "ui/cards/card_full.h"
#include "ui/equipment/equipment_profile.h"

namespace game {
namespace {

void Explain(MainScreenManager& manager, const char* text) {
    manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"), Translate::String(text));
}

}  // namespace

void EquipmentInventoryAdapter::ToggleTier(int32_t tier, bool on) {
    // Toggle leaves locked items unselected, so switching tier 2 on picks just its unlocked items.
    // Switching it off also drops those picked by hand.
    Toggle([tier](const Equipment& item) { return item.Tier == tier; }, on);
}

void EquipmentInventoryAdapter::UpdateFromModel(Node& cell, const InventoryEquipmentObject& record,
                                                Action onClick) const {
    EquipmentProfile& tile = cell.Get<EquipmentProfile>();
    // The tap is bound to an index in the grid, so it is replaced together with the data.
    tile.OnClick = std::move(onClick);
    tile.RefreshData(record.Equip);
    tile.SetSelected(record.Selected);
}

void EquipmentInventoryAdapter::ExplainRefusal() const {
    Explain(*_manager, "Cannot sell locked equipment!");
}

bool InventoryAdapter::CanSell(const InventoryCardObject& record) const {
    return record.Card->DeckId == DeckId::None && !record.NotSelectable;
}

void InventoryAdapter::UpdateFromModel(Node& cell, const InventoryCardObject& record, Action onClick) const {
    CardFull& view = cell.Get<CardFull>();
    view.OnClick = std::move(onClick);
    view.RefreshData(record.Card);
    record.Selected ? view.ToggleSelectedOn() : view.ToggleSelectedOff();
    // Cards that cannot be sold are darkened in sell mode only. SetSelectable redraws the cells,
    // which applies or lifts this.
    view.SetDark(IsSelectable && !CanSell(record));
}

void InventoryAdapter::ExplainRefusal() const {
    Explain(*_manager,
            "Cannot sell a card that is currently in a deck. Please remove this card from the deck to sell it.");
}

}  // namespace game
