// The replies about one item, which the viewers of both scenes show. A handler has an entry for each scene, so it
// names the battle manager; and the item stands in the heroes panel and the forge too, which redraw it here.

#include "ui/viewers/equipment_events.h"

#include "battle/game_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/records/character_equipment_model.h"
#include "screens/heroes/blacksmith/blacksmith_panel.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/equipment_viewer_panel.h"
#include "ui/viewers/upgrade_equipment_notification_panel.h"

namespace game {
namespace {

/// Worn by that hero, or in the inventory for hero 0; null if it is not there.
Shared<Equipment> FindItem(const Player& player, int32_t heroElementId, int32_t elementId) {
    // Hero 0 stands for the inventory, the same convention by which a pane sends 0 as the wearer
    // of an unworn item. The two places are kept apart: an id asked for under hero 0 is not looked
    // for on the heroes.
    if (heroElementId == 0) {
        for (const auto& item : player.EquipmentCollection) {
            if (item->ElementId == elementId) return item;
        }
        return nullptr;
    }
    for (const auto& hero : player.HeroCollection) {
        // The first hero with this id settles the search, and a null from `First` is passed on as
        // "not there". A hero without an `Equipment` is stepped over and the search ends in null
        // as well.
        if (hero->ElementId == heroElementId && hero->Equipment) return hero->Equipment->First(elementId);
    }
    return nullptr;
}

}  // namespace

// A null `PlayerId` is reported as a lack of gold, while a reply with a player updates the player
// even when the upgrade failed. Neither branch returns, so a failed reply goes on to open the
// failed-upgrade popup too.
void UpgradeEquipmentEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // Past this check a successful reply has its item, which the redraws below dereference. The
    // loading screen is already down by now, so an incomplete reply does not leave it up.
    if (reply.Success && (!reply.Player || !reply.Equipment)) {
        return LogWarning("The upgrade of item {} came back without the item or its player", reply.ElementId);
    }
    if (reply.PlayerId.IsNull()) {
        manager.NotificationPanel->Show(manager, Translate::String("ERROR"),
                                        Translate::String("You do not have enough gold to perform this action"));
    } else if (reply.Player) {
        // This comes before the redraws because a pane in upgrade mode prices the next level
        // against the manager's player. With the old player, it would compare the cost with gold
        // that has just been spent.
        manager.SetPlayer(reply.Player);
    }
    if (!reply.Success) return manager.UpgradeEquipmentNotificationPanel->Show(manager, false, nullptr);
    manager.UpgradeEquipmentNotificationPanel->Show(manager, true, reply.Equipment);
    manager.EquipmentViewerPanel->Refresh(manager, reply.Equipment, true);
    manager.UiContainer->HeroesPanel->RefreshSingle(reply.Equipment, manager, reply.HeroElementId);
}

void LockEquipmentEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    const Shared<Equipment> item = FindItem(*manager.Player, reply.HeroElementId, reply.EquipmentElementId);
    if (!item) return LogWarning("The player has no item {} to lock", reply.EquipmentElementId);
    // The reply carries only ids and the flag, so the client's own copy is changed in place, and
    // that same object is then handed to the panels.
    item->Locked = reply.Lock;
    manager.UiContainer->FusePanel->RefreshItem(item);
    manager.EquipmentViewerPanel->Refresh(manager, item, false);
    manager.UiContainer->HeroesPanel->Refresh(manager);
}

// There is no loading screen to lower here, since `RequestLock` raises it only under the main
// screen manager. The pane sets the flag on the item it already holds.
void LockEquipmentEvent::OnBattle(const Model& reply, const Sender&, GameManager& manager) {
    manager.EquipmentViewerPanel->Refresh(manager, reply.EquipmentElementId, reply.Lock);
}

void SellEquipmentEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    if (!reply.Player) return LogWarning("A sale came back without its player");
    ShowSold(manager, reply.Gold, reply.MagicDust);
    manager.SetPlayer(reply.Player);
    manager.UiContainer->HeroesPanel->Refresh(manager);
}

void ShowSold(MainScreenManager& manager, int32_t gold, int32_t magicDust) {
    // Gold is listed even when it is 0, so the notice has at least one entry.
    List<Shared<Reward>> rewards{Make<Reward>(Reward{.Type = RewardType::Gold, .Quantity = gold})};
    if (magicDust > 0) rewards.Add(Make<Reward>(Reward{.Type = RewardType::EquipmentFragment, .Quantity = magicDust}));
    manager.NotificationPanel->Show(Translate::String("SOLD"), Translate::String("You received the following items"),
                                    rewards, manager);
}

}  // namespace game
