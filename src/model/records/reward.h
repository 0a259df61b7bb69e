#pragma once

#include "model/json/fields.h"
#include "model/records/color_level.h"

namespace model {

NAMED_ENUM(RewardType, Gold, Exp, Stamina, Diamonds, Equipment, Hero, Card, BasicCardPackTicket, PremiumCardPackTicket,
           HeroTicket, XpPotion, CardFragment, VoidToken, Gem, GemPack, FusionPotion, StaminaOrb, ClassCardPurple,
           ClassCardOrange, EquipmentFragment, WorldBossToken, Book, VoidKeyPack, VoidKey, ArenaToken, BookPack,
           EventCurrencyCandle, EventCurrencyCauldron, EventCurrencyHat);

/// One thing given to a player.
struct Reward {
    RewardType Type = RewardType::Gold;
    int32_t Quantity = 0;
    String Identifier;       // which item, hero, card or gem, as an id or a name
    int32_t DropRate = 100;  // percent
    int32_t Level = 0;
    ColorLevel Color = ColorLevel::White;
    int32_t Group = 0;

    FIELDS(Type, Quantity, Identifier, DropRate, Level, Color, Group)
};

}  // namespace model
