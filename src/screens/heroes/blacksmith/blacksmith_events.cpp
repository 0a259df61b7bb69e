/*
 * Applies the replies to fusions and reforges to the player held by the home screen. Each handler
 * lifts the loading screen first, so that a refusal gives the screen back too, then changes the
 * player, passes it to SetPlayer, and only then redraws the blacksmith. That order matters,
 * because the panels build their lists and check prices from the player's present data. A card or
 * equipment fusion brings a whole new collection, whereas a reforge swaps a single item.
 */
#include "screens/heroes/blacksmith/blacksmith_events.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/values/arithmetic.h"
#include "screens/heroes/blacksmith/blacksmith_panel.h"
#include "screens/heroes/blacksmith/equipment_fuse_panel.h"
#include "screens/heroes/blacksmith/fuse_panel.h"
#include "screens/heroes/blacksmith/gem_fusion_panel.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

void ShowRefusal(MainScreenManager& manager) {
    manager.NotificationPanel->Show(manager, Translate::String("FAIL"),
                                    Translate::String("You do not have enough gold to perform this action"));
}

/// Whether the player had the item.
bool ReplaceInInventory(Player& player, const Shared<Equipment>& item) {
    for (Shared<Equipment>& held : player.EquipmentCollection) {
        if (held->ElementId != item->ElementId) continue;
        // Swaps the record in its own slot, so the order of the inventory stays the same. Items
        // are matched by ElementId because the reply carries a separate object.
        held = item;
        return true;
    }
    LogWarning("The reforged item {} is not in the inventory", item->ElementId);
    return false;
}

}  // namespace

void CombineCardsEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // A reply without a collection means the fusion was refused. Returning here leaves the
    // player's cards, gold and potions untouched.
    if (reply.NewCollection.IsNull()) return ShowRefusal(manager);
    Player& player = *manager.Player;
    player.CardCollection = reply.NewCollection;
    player.Gold = reply.NewGold;
    player.BasicCurrencyCollection[EnumName(BasicCurrency::FusionPotion)] = reply.NewFusionPotions;
    manager.SetPlayer(manager.Player);
    manager.UiContainer->FusePanel->CardFusePanel->Refresh(manager);
    manager.ShowCardPackPanel->Show(reply.Cards, manager);
}

void CombineEquipmentEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (reply.NewCollection.IsNull()) return ShowRefusal(manager);
    manager.Player->EquipmentCollection = reply.NewCollection;
    manager.Player->Gold = reply.NewGold;
    manager.SetPlayer(manager.Player);
    manager.UiContainer->EquipmentFusePanel->Refresh(manager);
    manager.ShowCardPackPanel->Show(reply.Equipment, manager);
}

void ReforgeEquipmentEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    Player& player = *manager.Player;
    // Subtracting from zero turns the cost into a negative amount to add: a cost of 5 fragments
    // adds -5.
    player.AddBasicCurrency(BasicCurrency::EquipmentFragment, SaturatingSubtract(0, reply.FragmentCost));
    player.Diamonds = SaturatingSubtract(player.Diamonds, reply.DiamondCost);
    manager.SetPlayer(manager.Player);
    // The costs are already charged at this point, whether or not an item came back. The tab is
    // redrawn only if the item was found in the inventory, since otherwise there is no record to
    // replace.
    if (reply.Result && ReplaceInInventory(player, reply.Result))
        manager.UiContainer->FusePanel->RefreshItem(reply.Result);
}

void GemFuseEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (reply.Reward) manager.NotificationPanel->Show(Translate::String("NOTIFICATION"), "", {reply.Reward}, manager);
    // A reply without counts leaves the held ones as they are, while the gold cost below is
    // charged in either case.
    if (!reply.Result.IsNull()) manager.Player->BasicCurrencyCollection = reply.Result;
    manager.Player->Gold = SaturatingSubtract(manager.Player->Gold, reply.GoldCost);
    manager.SetPlayer(manager.Player);
    const BlacksmithPanel& blacksmith = *manager.UiContainer->FusePanel;
    // The reply may arrive after the player has left the blacksmith, and then there is no list to
    // redraw.
    if (blacksmith.IsActive()) blacksmith.GemFusionPanel->Refresh(manager);
}

}  // namespace game
