/*
 * Adds the inventory's component types, then the events for using and selling items, to the
 * registrar that the caller passes in, and keeps no state of its own.
 */
#include "core/registrar.h"
#include "screens/heroes/inventory/inventory_events.h"
#include "screens/heroes/inventory/inventory_grids.h"
#include "screens/heroes/inventory/inventory_panel.h"
#include "screens/heroes/inventory/inventory_tiles.h"

namespace game {

void RegisterInventory(Registrar& add) {
    add.Components.Add<InventoryPanel, InventoryTiles, EquipmentInventoryAdapter, InventoryAdapter>();
    add.Handlers.Add<UseConsumableItemEvent, SellConsumableItemEvent, BulkSellEquipmentEvent, BulkSellCardsEvent>();
}

}  // namespace game
