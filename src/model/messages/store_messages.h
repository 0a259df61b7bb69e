#pragma once

#include "model/messages/message.h"

namespace model {

/// Buys a card pack.
struct PurchaseCardPackModel : Message<PurchaseCardPackModel> {
    String PlayerId;
    model::PackKey PackKey{};
    List<Shared<Card>> ObtainedCards;
    int32_t Cost = 0;
    bool NoCurrency = false;

    FIELDS(PlayerId, PackKey, ObtainedCards, Cost, NoCurrency)
};

/// Buys a hero.
struct PurchaseHeroModel : Message<PurchaseHeroModel> {
    String PlayerId;
    int32_t HeroId = 0;
    bool Success = false;

    FIELDS(PlayerId, HeroId, Success)
};

/// Buys a store item with a game currency.
struct PurchaseMiscStoreItemModel : Message<PurchaseMiscStoreItemModel> {
    String PlayerId;
    String Item;      // the name of a BasicCurrency or RewardType member
    String Currency;  // null when priced in world-boss or arena tokens
    Shared<Player> ReturnPlayer;
    bool Success = false;
    List<Shared<Reward>> Rewards;
    int32_t Quantity = 0;

    FIELDS(PlayerId, Item, Currency, ReturnPlayer, Success, Rewards, Quantity)
};

/// Buys deck slots.
struct PurchaseAdditionalDecksModel : Message<PurchaseAdditionalDecksModel> {
    String PlayerId;
    int32_t NewDecksCount = 0;

    FIELDS(PlayerId, NewDecksCount)
};

/// Buys a costume.
struct PurchaseCostumeModel : Message<PurchaseCostumeModel> {
    String PlayerId;
    int32_t HeroId = 0;
    int32_t CostumeId = 0;
    Shared<Costume> Result;

    FIELDS(PlayerId, HeroId, CostumeId, Result)
};

/// Dresses a hero in a costume.
struct ChangeCostumeModel : Message<ChangeCostumeModel> {
    String PlayerId;
    int32_t HeroId = 0;
    int32_t CostumeId = 0;

    FIELDS(PlayerId, HeroId, CostumeId)
};

}  // namespace model
