#pragma once

#include <cstdint>

#include "model/records/color_level.h"

namespace model {

/// The price of one reforge.
struct ReforgeCost {
    int32_t Diamonds;
    int32_t Fragments;
};

/// The economy's prices, chances and fixed keys. "GC" is gold and "DC" diamonds.
struct Constants {
    static constexpr double BuildVersion = 2.2;

    /// The prices of the card packs.
    struct CardPacks {
        static constexpr int32_t BasicPackCost = 25000;
        static constexpr const char* BasicPackCurrencyType = "GC";
        static constexpr int32_t PremiumPackCost = 600;
        static constexpr const char* PremiumPackCurrencyType = "DC";
    };

    /// The gold that a gem costs, by grade.
    struct GemCosts {
        static constexpr int32_t Grade1EquipCost = 25000;
        static constexpr int32_t Grade2EquipCost = 50000;
        static constexpr int32_t Grade3EquipCost = 100000;
        static constexpr int32_t Grade4EquipCost = 250000;
        static constexpr int32_t Grade5EquipCost = 1000000;
    };

    /// The keys of a player's counters.
    struct DictionaryKeys {
        static constexpr const char* StoryModeCounter = "StoryModeCounter";
        static constexpr const char* StoryModeLoseCounter = "StoryModeLoseCounter";
        static constexpr const char* DuelWinCounter = "DuelWinCounter";
        static constexpr const char* DuelLoseCounter = "DuelLoseCounter";
        static constexpr const char* Duel2sWinCounter = "Duel2sWinCounter";
        static constexpr const char* Duel2sLoseCounter = "Duel2sLoseCounter";
        static constexpr const char* DungeonWinCounter = "DungeonWinCounter";
        static constexpr const char* DungeonLoseCounter = "DungeonLoseCounter";
        static constexpr const char* CardCollectionCount = "CardCollectionCount";
    };

    /// The potions that a fusion of this colour uses, if the player adds any.
    static int32_t GetFusionPotionCost(ColorLevel color);
    /// The chance of fusing `count` cards or items; a potion counts as one more.
    static int32_t GetCardFusePercent(int32_t count, ColorLevel color, bool fusionPotion);
    /// Gold, for a quality from 0 to 4.
    static int32_t GetGemFuseCost(int32_t quality);
    static int32_t GetGemFusePercent(int32_t quality, int32_t count);
    static ReforgeCost GetReforgeCost(ColorLevel color);
};

}  // namespace model
