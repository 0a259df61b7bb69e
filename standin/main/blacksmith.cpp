/*
 * Handles the blacksmith's requests: fusing named cards, a batch of cards, equipment or gems, and
 * reforging one stat of an item. Ingredients swaps the pieces that a client names for the player's
 * own records and checks that they match. Fuse does the payment, the roll and the exchange for
 * both card requests. Requirements are checked before payment, so a refused request costs nothing,
 * while a failed roll still costs its price.
 */
#include <algorithm>
#include <map>

#include "model/messages/collection_messages.h"
#include "model/records/player.h"
#include "model/rules/constants.h"
#include "model/rules/gems.h"
#include "model/rules/helpers.h"
#include "model/values/strong_random.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/rewards.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"

namespace standin {

using namespace model;

// A fusion uses up all that goes in and gives one piece back: of the next colour or grade if it succeeds, and as it
// was if it fails.

namespace {

constexpr int32_t FewestToFuse = 2;
constexpr int32_t MostToFuse = 4;

void RequireCount(int32_t count) {
    Require(count >= FewestToFuse && count <= MostToFuse, "A fusion takes two to four of one kind.");
}

bool Succeeds(int32_t percent) {
    // The draw runs from 0 to 99, so 100 percent succeeds every time and 0 percent fails every
    // time. At 30, the draws 0 to 29 succeed.
    return StrongRandom::Next(0, 100) < percent;
}

// Has no check for the last colour. The callers bar it first: Fuse takes colours below Red, and
// FuseEquipment colours below Orange.
ColorLevel Next(ColorLevel color) {
    return static_cast<ColorLevel>(static_cast<int32_t>(color) + 1);
}

/// The player's own records of the pieces that a request names.
template <class Piece>
List<Shared<Piece>> Ingredients(const Player& player, const List<Shared<Piece>>& named,
                                Shared<Piece> (*owned)(const Player&, int32_t)) {
    RequireCount(named.Count());
    List<Shared<Piece>> pieces;
    for (const auto& name : named) {
        // A null entry is looked up as -1 instead of being dereferenced. `owned` must not return
        // null, since the next lines read the piece.
        const Shared<Piece> piece = owned(player, name ? name->ElementId : -1);
        const Piece& first = pieces.empty() ? *piece : *pieces.front();
        // The first piece is compared with itself and so sets the kind for the rest. Naming a
        // piece twice is refused, because the count goes into the chance of success and one piece
        // would stand for two.
        Require(!pieces.Contains(piece) && piece->Identifier == first.Identifier && piece->Color == first.Color,
                "A fusion takes two to four of one kind.");
        pieces.Add(piece);
    }
    return pieces;
}

/// Null, changing nothing, if the player cannot pay.
Shared<Card> Fuse(Player& player, const List<Shared<Card>>& cards, bool usePotion) {
    const ColorLevel color = cards.front()->Color;
    Require(color < ColorLevel::Red, "That cannot be fused.");
    if (!TryPay(player, {{Coin::Gold, Helpers::FusionColorCost(color)},
                         {BasicCurrency::FusionPotion, usePotion ? Constants::GetFusionPotionCost(color) : 0}})) {
        return nullptr;
    }
    // `cards` holds its own references, so the front card can still be read once it has left the
    // collection.
    for (const auto& card : cards) player.CardCollection.Remove(card);
    const bool isBetter = Succeeds(Constants::GetCardFusePercent(cards.Count(), color, usePotion));
    return GiveCard(player, cards.front()->Identifier, isBetter ? Next(color) : color);
}

void FuseCards(Request& request, const CombineCardsModel& order) {
    const PlayerRef player = request.Player();
    const Shared<Card> result = Fuse(*player, Ingredients(*player, order.Cards, OwnedCard), order.UseFusionPoition);
    if (!result) return request.Reply(CombineCardsModel{});
    request.Reply(CombineCardsModel{.Cards = {result},
                                    .NewCollection = player->CardCollection,
                                    .NewGold = player->Gold,
                                    .NewFusionPotions = player->GetBasicCurrency(BasicCurrency::FusionPotion)});
    // The reply has no room for the collection book.
    SendAccount(request.Realm, player);
}

/// Fuses the spare cards of a colour in fours, while the gold lasts.
void FuseBatch(Request& request, const BatchCombineModel& order) {
    const PlayerRef player = request.Player();
    // Picked before any fusion, so a card that a failed fusion gives back is not put on a later
    // pile.
    const auto spare = player->CardCollection.Where(
        [&](const auto& card) { return card->Color == order.Color && card->DeckId == DeckId::None; });
    auto output = List<Shared<Card>>::Empty();
    std::map<int32_t, List<Shared<Card>>> piles;
    for (const auto& card : spare) {
        List<Shared<Card>>& pile = piles[card->Identifier];
        pile.Add(card);
        // Piles short of four are left alone: of nine cards with one identifier, eight go into two
        // fusions and one stays.
        if (pile.Count() < MostToFuse) continue;
        // Without enough gold Fuse returns null, and the pile's cards stay in the collection. The
        // loop goes on, but all piles share one colour and so one price, and the later ones fail
        // too.
        if (const Shared<Card> result = Fuse(*player, pile, false)) output.Add(result);
        pile.Clear();
    }
    request.Reply(BatchCombineModel{.Color = order.Color, .Output = output, .NewCollection = player->CardCollection});
    SendAccount(request.Realm, player);
}

void FuseEquipment(Request& request, const CombineEquipmentModel& order) {
    const PlayerRef player = request.Player();
    const auto items = Ingredients(*player, order.Equipment, OwnedEquipment);
    for (const auto& item : items) {
        Require(item->Color < ColorLevel::Orange && item->Level == Equipment::MaxLevel && !item->Locked,
                "That cannot be fused.");
    }
    // The first item named is changed in place, where a card would be replaced by a new one. The
    // others are used up whether or not the roll succeeds.
    const Shared<Equipment> kept = items.front();
    if (!TryPay(*player, {{Coin::Gold, Helpers::FusionColorCost(kept->Color)}})) {
        return request.Reply(CombineEquipmentModel{});
    }
    player->EquipmentCollection.RemoveAll([&](const auto& item) { return item != kept && items.Contains(item); });
    if (Succeeds(Constants::GetCardFusePercent(items.Count(), kept->Color, false))) {
        kept->UpgradeColor(Next(kept->Color));
        kept->GetStats();
    }
    request.Reply(CombineEquipmentModel{
        .Equipment = {kept}, .NewCollection = player->EquipmentCollection, .NewGold = player->Gold});
}

void Reforge(Request& request, const ReforgeEquipmentModel& order) {
    const PlayerRef player = request.Player();
    const Shared<Equipment> item = OwnedEquipment(*player, order.EquipElementId);
    const List<Shared<Stat>> stats = item->GetStats();
    // The client names the stat by its contents. A missing slot matches nothing and is refused
    // below, as are a stat that is not random and one locked against reforging.
    const auto chosen = std::ranges::find_if(stats, [&](const auto& stat) {
        return order.Slot && stat->IsSame(*order.Slot) && stat->Slot == EquipStatSlot::Random && !stat->IsReforgeLocked;
    });
    Require(chosen != stats.end(), "That stat cannot be reforged.");
    const ReforgeCost cost = Constants::GetReforgeCost(item->Color);
    Pay(*player, {{Coin::Diamonds, cost.Diamonds}, {BasicCurrency::EquipmentFragment, cost.Fragments}});
    // The position in the list from GetStats serves as the index for the reroll, so the two must
    // count the stats in the same order.
    item->RerollStat(static_cast<int32_t>(chosen - stats.begin()));
    item->GetStats();
    item->SetBattlePower();
    request.Reply(ReforgeEquipmentModel{.EquipElementId = item->ElementId,
                                        .Result = item,
                                        .DiamondCost = cost.Diamonds,
                                        .FragmentCost = cost.Fragments});
}

/// The highest grade becomes the big gem of its colour.
void FuseGems(Request& request, const GemFuseModel& order) {
    RequireCount(order.Count);
    const auto gem = AsGem(order.Type);
    Require(gem && gem->Level < BigGemLevel, "That cannot be fused.");
    const int32_t grade = gem.value().Level;
    const PlayerRef player = request.Player();
    GemFuseModel reply{.Type = order.Type, .Count = order.Count, .GoldCost = Constants::GetGemFuseCost(grade)};
    Pay(*player, {{Coin::Gold, reply.GoldCost}, {order.Type, order.Count}});
    if (Succeeds(Constants::GetGemFusePercent(grade, order.Count))) {
        // The colours of small gems have the numbers of the rarities of the same name.
        reply.Reward = MakeReward(RewardType::Gem, 1, grade + 1, static_cast<ColorLevel>(gem.value().Color));
        GrantRewards(*player, {reply.Reward});
    } else {
        // One gem of the same type comes back, so a failure with four loses three.
        Give(*player, order.Type, 1);
    }
    reply.Result = player->BasicCurrencyCollection;
    request.Reply(reply);
}

}  // namespace

void AddBlacksmith(Realm& realm) {
    realm.Main.On<CombineCardsModel>(FuseCards);
    realm.Main.On<BatchCombineModel>(FuseBatch);
    realm.Main.On<CombineEquipmentModel>(FuseEquipment);
    realm.Main.On<ReforgeEquipmentModel>(Reforge);
    realm.Main.On<GemFuseModel>(FuseGems);
}

}  // namespace standin
