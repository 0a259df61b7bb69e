/*
 * Upgrades, locks and sells a single item, whether it lies in the inventory or is worn by a hero.
 * ItemOf finds the item for all three, with a hero id of 0 standing for the inventory. A change to
 * a worn item that affects its wearer is followed by ApplyStats on that hero. Upgrades and sales
 * bring the account up to date before putting the player in the reply.
 */
#include "standin/main/equipment.h"

#include <algorithm>

#include "model/messages/collection_messages.h"
#include "model/records/character_equipment_model.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/rules/helpers.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/wallet.h"
#include "standin/core/realm.h"

namespace standin {

using namespace model;

namespace {

constexpr int32_t FragmentsPerTier = 5;

Shared<Equipment> ItemOf(const Player& player, int32_t elementId, int32_t heroElementId) {
    if (heroElementId == 0) return OwnedEquipment(player, elementId);
    Shared<Equipment> item = OwnedHero(player, heroElementId)->Equipment->First(elementId);
    Require(!item.IsNull(), "That hero does not wear that item.");
    return item;
}

void Upgrade(Request& request, const UpgradeEquipmentModel& order) {
    const PlayerRef player = request.Player();
    const Shared<Equipment> item = ItemOf(*player, order.ElementId, order.HeroElementId);
    Require(item->Level < Equipment::MaxLevel, "That item is at its last level.");
    UpgradeEquipmentModel reply{.ElementId = order.ElementId, .HeroElementId = order.HeroElementId};
    // The price is taken before the roll, so a failed upgrade costs the same gold as a successful
    // one. A player who cannot pay gets a reply with just the two ids filled in.
    if (TryPay(*player, {{Coin::Gold, Helpers::UpgradeEquipmentLevelCost(*item)}})) {
        reply.Success = Helpers::UpgradeEquipmentSuccess(item->Level);
        if (reply.Success) item->UpgradeLevel();
        if (order.HeroElementId != 0) OwnedHero(*player, order.HeroElementId)->ApplyStats();
        // The reply carries the whole player, so any upkeep that is due has to run before it is
        // sent.
        request.Realm.KeepUp(player);
        reply.PlayerId = player->PlayerId;
        reply.Equipment = item;
        reply.Player = player;
    }
    request.Reply(reply);
}

void Lock(Request& request, const LockEquipmentModel& order) {
    // The lock is what SellItem and FuseEquipment look at before they take an item away.
    ItemOf(*request.Player(), order.EquipmentElementId, order.HeroElementId)->SetLocked(order.Lock);
    request.Reply(order);
}

void Sell(Request& request, const SellEquipmentModel& order) {
    const PlayerRef player = request.Player();
    const Proceeds proceeds = SellItem(*player, order.ElementId, order.HeroElementId);
    request.Realm.KeepUp(player);
    SellEquipmentModel reply = order;
    reply.Player = player;
    reply.Gold = proceeds.Gold;
    reply.MagicDust = proceeds.MagicDust;
    request.Reply(reply);
}

}  // namespace

Proceeds SellItem(Player& player, int32_t elementId, int32_t heroElementId) {
    const Shared<Equipment> item = ItemOf(player, elementId, heroElementId);
    // Checked before anything is removed, so a refusal leaves the item where it was.
    Require(!item->Locked, "A locked item cannot be sold.");
    if (heroElementId == 0) {
        player.EquipmentCollection.Remove(item);
    } else {
        const Shared<Hero> wearer = OwnedHero(player, heroElementId);
        // Worn items are removed by type and not by element id. The stats must be applied again
        // afterwards, or the hero would keep those of the sold item.
        wearer->Equipment->Remove(item->Type);
        wearer->ApplyStats();
    }
    const bool isSpecial =
        std::ranges::any_of(item->BaseStats, [](const auto& stat) { return stat->Slot == EquipStatSlot::Special; });
    // `item` still holds the record after its removal, so its price can be read here. A special
    // item of tier 3 brings 15 fragments, one of tier 0 counts as tier 1 and brings 5, and an item
    // without a special stat brings none.
    const Proceeds proceeds{item->GetSellPrice(), isSpecial ? FragmentsPerTier * std::max(item->Tier, 1) : 0};
    Give(player, Coin::Gold, proceeds.Gold);
    // What the reply calls magic dust is paid in equipment fragments.
    Give(player, BasicCurrency::EquipmentFragment, proceeds.MagicDust);
    return proceeds;
}

void AddEquipmentRequests(Realm& realm) {
    realm.Main.On<UpgradeEquipmentModel>(Upgrade);
    realm.Main.On<SellEquipmentModel>(Sell);
    realm.Main.On<LockEquipmentModel>(Lock);
    // The result screen lets the player lock what the battle has just given.
    realm.Battle.On<LockEquipmentModel>(Lock);
}

}  // namespace standin
