#pragma once

#include "model/messages/message.h"

namespace model {

/// The card collection as the deck screen leaves it.
struct CardCollectionRefreshModel : Message<CardCollectionRefreshModel> {
    String PlayerId;
    List<Shared<Card>> CardCollection;

    FIELDS(PlayerId, CardCollection)
};

/// The hero collection; the client does not use it.
struct HeroCollectionRefreshModel : Message<HeroCollectionRefreshModel> {
    String PlayerId;
    List<Shared<Hero>> HeroCollection;

    FIELDS(PlayerId, HeroCollection)
};

/// Puts items on a hero or takes one off.
struct EquipmentCollectionRefreshModel : Message<EquipmentCollectionRefreshModel> {
    String PlayerId;
    int32_t ItemElementId = 0;
    EquipType EquipmentType{};
    bool EquipItem = false;
    int32_t HeroElementId = 0;
    Shared<Hero> ReturnHeroObject;
    List<Shared<Equipment>> ReturnEquipmentCollection;  // in an automatic-equip request, the items to put on

    FIELDS(PlayerId, ItemElementId, EquipmentType, EquipItem, HeroElementId, ReturnHeroObject,
           ReturnEquipmentCollection)
};

/// Fuses cards.
struct CombineCardsModel : Message<CombineCardsModel> {
    List<Shared<Card>> Cards;  // those to fuse; in the reply, those obtained
    String PlayerId;
    List<Shared<Card>> NewCollection;  // null when refused
    int32_t NewGold = 0;
    int32_t NewFusionPotions = 0;
    bool UseFusionPoition = false;

    FIELDS(Cards, PlayerId, NewCollection, NewGold, NewFusionPotions, UseFusionPoition)
};

/// Fuses the cards of one colour in a batch.
struct BatchCombineModel : Message<BatchCombineModel> {
    ColorLevel Color{};
    String PlayerId;
    List<Shared<Card>> Output;
    List<Shared<Card>> NewCollection;

    FIELDS(Color, PlayerId, Output, NewCollection)
};

/// Saves the decks.
struct UpdateActiveDeckModel : Message<UpdateActiveDeckModel> {
    List<Shared<Deck>> Decks;
    String PlayerId;
    int32_t ActiveDeck = 0;
    bool StartGame = false;  // the reply lets the preparation screen go on into the battle
    String BattleData;
    model::BattleMode BattleMode{};

    FIELDS(Decks, PlayerId, ActiveDeck, StartGame, BattleData, BattleMode)
};

/// Fuses items.
struct CombineEquipmentModel : Message<CombineEquipmentModel> {
    List<Shared<model::Equipment>> Equipment;  // those to fuse; in the reply, those obtained
    String PlayerId;
    List<Shared<model::Equipment>> NewCollection;  // null when refused
    int32_t NewGold = 0;

    FIELDS(Equipment, PlayerId, NewCollection, NewGold)
};

/// Sells one item.
struct SellEquipmentModel : Message<SellEquipmentModel> {
    String PlayerId;
    int32_t ElementId = 0;
    int32_t HeroElementId = 0;  // 0 while the item lies in the inventory
    Shared<model::Player> Player;
    EquipType Type{};
    int32_t MagicDust = 0;  // equipment fragments received
    int32_t Gold = 0;

    FIELDS(PlayerId, ElementId, HeroElementId, Player, Type, MagicDust, Gold)
};

/// Tries to raise an item's level.
struct UpgradeEquipmentModel : Message<UpgradeEquipmentModel> {
    int32_t ElementId = 0;
    String PlayerId;            // null in the reply when refused
    int32_t HeroElementId = 0;  // 0 while the item lies in the inventory
    Shared<model::Equipment> Equipment;
    bool Success = false;
    Shared<model::Player> Player;

    FIELDS(ElementId, PlayerId, HeroElementId, Equipment, Success, Player)
};

/// Chooses the main hero.
struct ChangeMainHeroModel : Message<ChangeMainHeroModel> {
    String PlayerId;
    int32_t Hero = 0;  // the hero's Identifier

    FIELDS(PlayerId, Hero)
};

/// Gives a hero experience potions.
struct HeroExperiencePotionModel : Message<HeroExperiencePotionModel> {
    String PlayerId;
    int32_t HeroId = 0;
    BasicCurrency Type{};
    bool Max = false;  // ten potions in place of one
    Shared<Player> ReturnPlayer;

    FIELDS(PlayerId, HeroId, Type, Max, ReturnPlayer)
};

/// Sells several items.
struct BulkSellEquipmentModel : Message<BulkSellEquipmentModel> {
    String PlayerId;
    List<Shared<Equipment>> SellList;
    int32_t GoldReturned = 0;
    int32_t MagicDust = 0;  // equipment fragments received
    Shared<Player> ReturnPlayer;

    FIELDS(PlayerId, SellList, GoldReturned, MagicDust, ReturnPlayer)
};

/// Sells several cards.
struct BulkSellCardsModel : Message<BulkSellCardsModel> {
    String PlayerId;
    List<Shared<Card>> SellList;
    int32_t GoldReturned = 0;
    Shared<Player> ReturnPlayer;

    FIELDS(PlayerId, SellList, GoldReturned, ReturnPlayer)
};

/// Locks or unlocks an item.
struct LockEquipmentModel : Message<LockEquipmentModel> {
    bool Lock = false;
    String PlayerId;
    int32_t EquipmentElementId = 0;
    int32_t HeroElementId = 0;  // 0 while the item lies in the inventory

    FIELDS(Lock, PlayerId, EquipmentElementId, HeroElementId)
};

/// Puts a gem into a skill-tree slot or takes it out.
struct ModifyPlayerSkillTreeModel : Message<ModifyPlayerSkillTreeModel> {
    String PlayerId;
    int32_t SlotNumber = 0;  // 1 to 5
    bool IsRemove = false;
    BasicCurrency EquipGemType{};
    bool IsSuccess = false;
    model::ErrorType ErrorType{};

    FIELDS(PlayerId, SlotNumber, IsRemove, EquipGemType, IsSuccess, ErrorType)
};

/// Sells a stackable item.
struct SellConsumableItemModel : Message<SellConsumableItemModel> {
    String PlayerId;
    BasicCurrency Item{};
    int32_t GoldReturned = 0;
    Shared<Player> ReturnPlayer;
    int32_t Quantity = 0;

    FIELDS(PlayerId, Item, GoldReturned, ReturnPlayer, Quantity)
};

/// Uses a stackable item.
struct UseConsumableItemModel : Message<UseConsumableItemModel> {
    String PlayerId;
    BasicCurrency Item{};
    List<Shared<Reward>> Rewards;
    int32_t Quantity = 0;  // 0 unless several are used at once

    FIELDS(PlayerId, Item, Rewards, Quantity)
};

/// Rolls one of an item's stats again.
struct ReforgeEquipmentModel : Message<ReforgeEquipmentModel> {
    int32_t EquipElementId = 0;
    String PlayerId;
    Shared<Stat> Slot;
    Shared<Equipment> Result;
    int32_t DiamondCost = 0;
    int32_t FragmentCost = 0;

    FIELDS(EquipElementId, PlayerId, Slot, Result, DiamondCost, FragmentCost)
};

/// Fuses gems of one kind.
struct GemFuseModel : Message<GemFuseModel> {
    BasicCurrency Type{};
    int32_t Count = 0;
    String PlayerId;
    Map<int32_t> Result;  // the player's whole BasicCurrencyCollection
    int32_t GoldCost = 0;
    Shared<model::Reward> Reward;  // null when the fusion failed

    FIELDS(Type, Count, PlayerId, Result, GoldCost, Reward)
};

/// Raises a hero's skill level for books.
struct UpgradeHeroSkillModel : Message<UpgradeHeroSkillModel> {
    String PlayerId;
    int32_t HeroId = 0;
    int32_t NewSkillLevel = 0;
    Map<int32_t> BasicCurrencyCollection;

    FIELDS(PlayerId, HeroId, NewSkillLevel, BasicCurrencyCollection)
};

/// Works one of the gear profiles.
struct EquipmentProfileActionModel : Message<EquipmentProfileActionModel> {
    String PlayerId;
    int32_t Action = 0;   // 0 saves, 1 puts on, 2 clears
    int32_t Profile = 0;  // 1 to 4
    int32_t HeroElementId = 0;

    FIELDS(PlayerId, Action, Profile, HeroElementId)
};

}  // namespace model
