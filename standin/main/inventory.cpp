/*
 * Handles what players do with their belongings: setting gems into the skill tree or removing
 * them, and selling gems, equipment and cards. Gem requests pass through GemOf, which turns an
 * item into a colour and grade or refuses it, except when a gem is removed, since the slot already
 * holds both. Bulk sales add up their proceeds in the reply as they go through the list.
 */
#include "model/messages/collection_messages.h"
#include "model/records/player.h"
#include "model/rules/gems.h"
#include "model/rules/hero_costs.h"
#include "model/values/arithmetic.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/rewards.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"
#include "standin/main/equipment.h"

namespace standin {
namespace {

using namespace model;

/// Refuses an item that is no gem.
Slot GemOf(BasicCurrency item) {
    const auto gem = AsGem(item);
    Require(gem.has_value(), "That item is not a gem.");
    return {.Color = gem.value().Color, .Grade = gem.value().Level};
}

bool TryInscribe(Player& player, const ModifyPlayerSkillTreeModel& order) {
    // Slots count from 1, so both 0 and GemSlotCount + 1 are turned down before GemSlot is asked
    // for one.
    if (order.SlotNumber < 1 || order.SlotNumber > GemSlotCount) return false;
    Shared<Slot>& slot = GemSlot(*player.SkillTree, order.SlotNumber);
    if (order.IsRemove) {
        // The empty slot is tested first, so that it is neither read for its cost nor charged for.
        if (!slot || !TryPay(player, {{Coin::Gold, GetRemovalCost(slot.Get())}})) return false;
        // The gem goes back to the player before the slot is cleared, because its colour and grade
        // are read from there.
        Give(player, GemCurrency(slot->Color, slot->Grade), 1);
        slot = nullptr;
        return true;
    }
    const Slot gem = GemOf(order.EquipGemType);
    // A filled slot must be emptied by a removal first. The level needed grows with the slot
    // number, so slot 3 asks for three times LevelsPerGemSlot.
    if (slot || player.Level < LevelsPerGemSlot * order.SlotNumber) return false;
    // Gold and gem are asked for in one payment, and the slot is filled only if it succeeds.
    if (!TryPay(player, {{Coin::Gold, GetCostFromGrade(gem.Grade)}, {order.EquipGemType, 1}})) return false;
    slot = Make<Slot>(gem);
    return true;
}

void Inscribe(Request& request, const ModifyPlayerSkillTreeModel& order) {
    const PlayerRef player = request.Player();
    ModifyPlayerSkillTreeModel reply = order;
    reply.IsSuccess = TryInscribe(*player, order);
    request.Reply(reply);
    if (reply.IsSuccess) SendAccount(request.Realm, player);
}

void SellGem(Request& request, const SellConsumableItemModel& order) {
    const PlayerRef player = request.Player();
    // Pricing comes before payment because GemOf refuses other items, which must not be taken from
    // the player.
    const int32_t price = GetGemSellPrice(GemOf(order.Item).Grade);
    Pay(*player, {{order.Item, 1}});
    Give(*player, Coin::Gold, price);
    request.Reply(SellConsumableItemModel{.Item = order.Item, .GoldReturned = price});
    SendAccount(request.Realm, player);
}

void SellItems(Request& request, const BulkSellEquipmentModel& order) {
    const PlayerRef player = request.Player();
    BulkSellEquipmentModel reply{.ReturnPlayer = player};
    for (const auto& item : order.SellList) {
        const Proceeds proceeds = SellItem(*player, item->ElementId);
        // These totals only inform the client: unlike SellCards, this handler gives the player
        // nothing itself.
        reply.GoldReturned = SaturatingAdd(reply.GoldReturned, proceeds.Gold);
        reply.MagicDust = SaturatingAdd(reply.MagicDust, proceeds.MagicDust);
    }
    request.Realm.KeepUp(player);
    request.Reply(reply);
}

void SellCards(Request& request, const BulkSellCardsModel& order) {
    const PlayerRef player = request.Player();
    BulkSellCardsModel reply{.ReturnPlayer = player};
    for (const auto& named : order.SellList) {
        // Holding the card in a Shared keeps it usable for its price after it leaves the
        // collection.
        const Shared<Card> card = OwnedCard(*player, named->ElementId);
        Require(card->DeckId == DeckId::None, "A card that is in a deck cannot be sold.");
        player->CardCollection.Remove(card);
        reply.GoldReturned = SaturatingAdd(reply.GoldReturned, card->GetSellPrice());
    }
    // Despite its name, GoldReturned holds card fragments here: cards priced at 10 and 15 give 25
    // fragments and no gold.
    Give(*player, BasicCurrency::CardFragment, reply.GoldReturned);
    request.Realm.KeepUp(player);
    request.Reply(reply);
}

}  // namespace

void AddInventoryRequests(Realm& realm) {
    realm.Main.On<ModifyPlayerSkillTreeModel>(Inscribe);
    realm.Main.On<SellConsumableItemModel>(SellGem);
    realm.Main.On<BulkSellEquipmentModel>(SellItems);
    realm.Main.On<BulkSellCardsModel>(SellCards);
}

}  // namespace standin
