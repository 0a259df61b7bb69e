/*
 * Sells card packs, heroes, costumes, sundry items and extra decks, and lets a hero change
 * costume. AddStore registers one handler per request on the main server. Each sale checks that
 * the goods are on offer, then takes payment, and only then hands them over, an order that keeps a
 * refused request from costing anything. Some refusals come back as a flag in the reply, while
 * others go through Require or Pay. After selling a pack or hero, or changing a costume, the
 * account is sent as well, following the reply.
 */
#include <algorithm>
#include <array>

#include "model/messages/store_messages.h"
#include "model/records/player.h"
#include "model/rules/constants.h"
#include "model/values/strong_random.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/rewards.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;

constexpr int32_t CardsInPack = 5;
constexpr int32_t HeroCost = 6000;
constexpr int32_t DeckCost = 500;
constexpr int32_t MostDecks = 7;
// SellHero refuses these even when they are among the playable heroes.
constexpr std::array StoryHeroes{2, 3, 4, 9, 34};

// One ticket buys a pack; the price is asked for only when the player has no ticket. The odds must
// add up to 100, because RollRarity walks them until the roll is used up.
struct Pack {
    Coin Ticket;
    Price Cost;
    /// The percent chance of each rarity. The store's odds panel states the same.
    std::array<int32_t, 6> Odds;
};

constexpr Pack StandardPack{
    Coin::BasicCardPackTicket, {Coin::Gold, Constants::CardPacks::BasicPackCost}, {60, 28, 9, 3, 0, 0}};
constexpr Pack PremiumPack{
    Coin::PremiumCardPackTicket, {Coin::Diamonds, Constants::CardPacks::PremiumPackCost}, {0, 40, 38, 17, 4, 1}};

// An ordinary offer has Limit 0 and is sold in the quantity asked for. With a limit above 0 it
// counts as an event offer, and IsAskedFor and TryCharge then follow other rules.
struct Offer {
    RewardType Item;
    /// As the request names it.
    std::string_view CurrencyName;
    Price Cost;
    /// An event offer's limit, and the size of the lot that it is sold in.
    int32_t Limit = 0;
    // Has a meaning only for event offers; TryCharge does not look at it for others.
    int32_t Lot = 1;
};

// Leaves the currency name empty, as IsAskedFor takes it from the enum's name. Accepting only a
// BasicCurrency guarantees that the std::get there finds one.
constexpr Offer EventOffer(RewardType item, BasicCurrency currency, int32_t cost, int32_t limit, int32_t lot = 1) {
    return {item, {}, {currency, cost}, limit, lot};
}

// The first match wins, so no two rows may share both item and currency name. The rows for one
// item, such as the fusion potion's three, differ in currency.
constexpr Offer Offers[]{
    {RewardType::BasicCardPackTicket, "", {BasicCurrency::CardFragment, 1000}},
    {RewardType::PremiumCardPackTicket, "", {BasicCurrency::CardFragment, 4000}},
    {RewardType::FusionPotion, "CF", {BasicCurrency::CardFragment, 1000}},
    {RewardType::FusionPotion, "DC", {Coin::Diamonds, 150}},
    {RewardType::StaminaOrb, "DC", {Coin::Diamonds, 15}},
    {RewardType::GemPack, "VT", {BasicCurrency::VoidToken, 500}},
    {RewardType::ClassCardPurple, "", {BasicCurrency::WorldBossToken, 100}},
    {RewardType::ClassCardOrange, "", {BasicCurrency::WorldBossToken, 1000}},
    {RewardType::BookPack, "WB", {BasicCurrency::WorldBossToken, 100}},
    {RewardType::BookPack, "AT", {BasicCurrency::ArenaToken, 100}},
    EventOffer(RewardType::StaminaOrb, BasicCurrency::EventCurrencyCandle, 50, 20),
    EventOffer(RewardType::BasicCardPackTicket, BasicCurrency::EventCurrencyCandle, 250, 5),
    EventOffer(RewardType::BookPack, BasicCurrency::EventCurrencyCandle, 500, 1),
    EventOffer(RewardType::CardFragment, BasicCurrency::EventCurrencyCauldron, 50, 10, 500),
    EventOffer(RewardType::EquipmentFragment, BasicCurrency::EventCurrencyCauldron, 250, 5, 500),
    EventOffer(RewardType::PremiumCardPackTicket, BasicCurrency::EventCurrencyCauldron, 500, 1),
    EventOffer(RewardType::FusionPotion, BasicCurrency::EventCurrencyHat, 50, 5),
    EventOffer(RewardType::ClassCardPurple, BasicCurrency::EventCurrencyHat, 250, 2),
    EventOffer(RewardType::GemPack, BasicCurrency::EventCurrencyHat, 500, 1),
};

// IsAskedFor expects the same 5 at the end of the item's name, so the two must change together.
constexpr int32_t GemPackLevel = 5;

ColorLevel RollRarity(const Pack& pack) {
    size_t rarity = 0;
    // Takes each chance off the roll until the rest falls within one. In the standard pack a roll
    // of 90 leaves 30, then 2, which is below 9, so the rarity is 2. In the premium pack 99 leaves
    // 99, 59, 21, 4 and 0, which gives rarity 5. Entries of 0 are passed over.
    for (int32_t roll = StrongRandom::Next(0, 100); roll >= pack.Odds.at(rarity);) roll -= pack.Odds.at(rarity++);
    return static_cast<ColorLevel>(rarity);
}

/// Card ids, each as many times as its weight.
List<int32_t> CardPool(bool isPremium) {
    const List<int32_t> banner = BannerHeroes();
    List<int32_t> pool;
    for (const auto& card : Tables::Get().Cards) {
        // A standard pack holds only cards that need no particular hero; a premium pack may hold
        // any card in the table.
        if (card->RequiredHero == 0 || isPremium) pool.Add(card->Identifier);
        // A second entry doubles the chance of a banner hero's card. Among 60 cards, 4 of them on
        // the banner, the pool has 64 entries and each banner card has 2.
        if (isPremium && banner.Contains(card->RequiredHero)) pool.Add(card->Identifier);
    }
    return pool;
}

void SellPack(Request& request, const PurchaseCardPackModel& order) {
    const PlayerRef player = request.Player();
    const bool isPremium = order.PackKey == PackKey::Premium;
    const Pack& pack = isPremium ? PremiumPack : StandardPack;
    PurchaseCardPackModel reply{.PackKey = order.PackKey};
    // The ticket goes first. When it pays, Cost and NoCurrency keep their defaults in the reply;
    // otherwise Cost reports the price, even if the player cannot pay it.
    if (!TryPay(*player, {{pack.Ticket, 1}})) {
        reply.Cost = static_cast<int32_t>(pack.Cost.Amount);
        reply.NoCurrency = !TryPay(*player, {pack.Cost});
    }
    // Nothing has been taken at this point, so the refusal goes out without cards.
    if (reply.NoCurrency) return request.Reply(reply);
    const List<int32_t> pool = CardPool(isPremium);
    for (int32_t i = 0; i < CardsInPack; ++i) {
        // Card and rarity are drawn separately for each of the five, so a pack can hold the same
        // card twice.
        reply.ObtainedCards.Add(GiveCard(*player, pool[StrongRandom::Next(0, pool.Count())], RollRarity(pack)));
    }
    request.Reply(reply);
    SendAccount(request.Realm, player);
}

void SellHero(Request& request, const PurchaseHeroModel& order) {
    const PlayerRef player = request.Player();
    // Three conditions must hold: the hero is playable, is not a story hero and is not owned yet.
    const bool isOffered = std::ranges::count(PlayableHeroes, order.HeroId) > 0 &&
                           std::ranges::count(StoryHeroes, order.HeroId) == 0 && !FindHero(*player, order.HeroId);
    const bool isSold =
        isOffered && (TryPay(*player, {{Coin::HeroTicket, 1}}) || TryPay(*player, {{Coin::Diamonds, HeroCost}}));
    if (isSold) GiveHero(*player, order.HeroId);
    request.Reply(PurchaseHeroModel{.HeroId = order.HeroId, .Success = isSold});
    if (isSold) SendAccount(request.Realm, player);
}

// Matches on both ids and serves for the store's table and a player's collection alike. Callers
// test the result as a condition to learn whether there was a match.
Shared<Costume> FindCostume(const List<Shared<Costume>>& costumes, int32_t heroId, int32_t costumeId) {
    return costumes.Find([&](const auto& each) { return each->HeroId == heroId && each->Identifier == costumeId; });
}

void SellCostume(Request& request, const PurchaseCostumeModel& order) {
    const PlayerRef player = request.Player();
    const auto costume = FindCostume(Tables::Get().Costumes, order.HeroId, order.CostumeId);
    // Both checks come before Pay, so a costume that is unknown, already owned or for a missing
    // hero costs nothing.
    Require(costume && FindHero(*player, order.HeroId), "That costume is not on offer.");
    Require(!FindCostume(player->CostumeCollection, order.HeroId, order.CostumeId), "You own that costume already.");
    Pay(*player, {{Coin::Diamonds, costume->Price}});
    // The player gets a copy, so that a later change to the owned costume does not reach the
    // shared table.
    player->CostumeCollection.Add(costume->Copy());
    request.Reply(PurchaseCostumeModel{.HeroId = order.HeroId, .CostumeId = order.CostumeId, .Result = costume});
}

void Dress(Request& request, const ChangeCostumeModel& order) {
    const PlayerRef player = request.Player();
    const auto hero = FindHero(*player, order.HeroId);
    // Costume 0 needs no purchase, but the hero must be owned even then.
    Require(hero && (order.CostumeId == 0 || FindCostume(player->CostumeCollection, order.HeroId, order.CostumeId)),
            "You do not own that costume.");
    hero->Costume = order.CostumeId;
    // The player record repeats the main hero's costume, so it has to follow when that hero
    // changes.
    if (player->MainHero == order.HeroId) player->MainHeroCostume = order.CostumeId;
    request.Reply(order);
    SendAccount(request.Realm, player);
}

bool IsAskedFor(const Offer& offer, const PurchaseMiscStoreItemModel& order) {
    // The request spells gem packs with their level, as "GemPack5", so the enum's name alone would
    // not match.
    const std::string item = EnumName(offer.Item) + (offer.Item == RewardType::GemPack ? "5" : "");
    const std::string currency =
        offer.Limit > 0 ? EnumName(std::get<BasicCurrency>(offer.Cost.In)) : std::string{offer.CurrencyName};
    return item == std::string{order.Item} && currency == std::string{order.Currency};
}

/// Pays, and counts an event purchase. An event offer is sold one lot at a time.
bool TryCharge(const Realm& realm, Player& player, const Offer& offer, const PurchaseMiscStoreItemModel& order) {
    if (offer.Limit == 0) {
        // A quantity of 0 or less is refused before the price is multiplied, as it would make the
        // cost zero or negative. Three stamina orbs for diamonds cost 3 * 15 = 45.
        return order.Quantity > 0 && TryPay(player, {{offer.Cost.In, offer.Cost.Amount * order.Quantity}});
    }
    // Counted by item and not by currency, so two event offers for one item would share a count.
    // For gem packs the key includes the trailing 5.
    const std::string counter = "EventHalloween2021-" + order.Item;
    // Payment is the last condition, so a refusal for season, quantity or limit takes nothing. The
    // limit counts lots: card fragments go 500 at a time for 50, at most 10 times, 5,000 in all.
    if (!IsSeasonalEventActive(realm) || order.Quantity != offer.Lot || player.GetAchievement(counter) >= offer.Limit ||
        !TryPay(player, {offer.Cost})) {
        return false;
    }
    player.IterateAchievement(counter);
    return true;
}

void SellItem(Request& request, const PurchaseMiscStoreItemModel& order) {
    const PlayerRef player = request.Player();
    const auto* offer = std::ranges::find_if(Offers, [&](const Offer& each) { return IsAskedFor(each, order); });
    PurchaseMiscStoreItemModel reply{.Item = order.Item, .Currency = order.Currency, .Quantity = order.Quantity};
    // The end test guards the dereference: an unknown item is answered with Success unset rather
    // than with an error.
    reply.Success = offer != std::end(Offers) && TryCharge(request.Realm, *player, *offer, order);
    if (reply.Success) {
        reply.Rewards = {
            MakeReward(offer->Item, order.Quantity, offer->Item == RewardType::GemPack ? GemPackLevel : 0)};
        GrantRewards(*player, reply.Rewards);
        request.Realm.KeepUp(player);
        // Set after the rewards and the upkeep, so the reply shows the player as they leave them;
        // this sale sends no separate account message.
        reply.ReturnPlayer = player;
    }
    request.Reply(reply);
}

void SellDeck(Request& request, const PurchaseAdditionalDecksModel&) {
    const PlayerRef player = request.Player();
    // Checked before Pay, so a player with all seven decks is not charged.
    Require(player->DeckCount < MostDecks, "You have every deck.");
    Pay(*player, {{Coin::Diamonds, DeckCost}});
    // Raised first and then reported: a player with 6 decks is told 7.
    request.Reply(PurchaseAdditionalDecksModel{.NewDecksCount = ++player->DeckCount});
}

}  // namespace

void AddStore(Realm& realm) {
    realm.Main.On<PurchaseCardPackModel>(SellPack);
    realm.Main.On<PurchaseHeroModel>(SellHero);
    realm.Main.On<PurchaseCostumeModel>(SellCostume);
    realm.Main.On<ChangeCostumeModel>(Dress);
    realm.Main.On<PurchaseMiscStoreItemModel>(SellItem);
    realm.Main.On<PurchaseAdditionalDecksModel>(SellDeck);
}

}  // namespace standin
