#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/color_level.h"
#include "model/records/stat.h"
#include "model/values/values.h"

namespace model {

struct Card;
struct Equipment;
struct IFusableObject;
struct Player;

/// How many cards a deck may hold.
struct DeckSize {
    int32_t Minimum;
    int32_t Maximum;
};

/// The rules that the client shows and the servers decide by.
struct Helpers {
    static constexpr const char* DisconnectMessage =
        "Duplicate login detected, only one device can play on an account at one time.";

    static DeckSize DeckLimit(int32_t playerLevel);
    static bool CanEquip(int32_t heroLevel, int32_t tierLevel);

    /// Gold; negative for an item that cannot be upgraded further.
    static int32_t UpgradeEquipmentLevelCost(const Equipment& item);
    /// These take the level before the upgrade.
    static int32_t EquipmentUpgradePercentChance(int32_t level);
    static bool UpgradeEquipmentSuccess(int32_t level);
    /// Gold; -1 for a colour that cannot be fused.
    static int32_t FusionColorCost(ColorLevel color);
    static int32_t FusionColorCost(const IFusableObject& item);

    /// What follows a hunt's id to pick its version for the player's level.
    static std::string GetHuntScalingSuffix(int32_t playerLevel);
    /// The day's rule of the book hunt; Sunday is 0.
    static std::string BookHuntDescription(int32_t day);
    /// Empty for a level without challenges.
    static std::string GetBattleChallenges(std::string_view story);
    static std::string GetSpecialSetDescription(EquipStat stat);

    static bool IsCardWall(const Card& card);
    static int32_t Percent(int32_t data, int32_t percent);
    /// Marks cards as collected in the player's book. Throws std::out_of_range for one that the book lacks.
    static void ReplaceCollection(Player& player, const List<Shared<Card>>& range);

    /// Consecutive runs of `size` items, the last one shorter. Throws std::invalid_argument for a size below 1.
    template <class T>
    static std::vector<List<T>> SplitList(const std::vector<T>& items, int32_t size) {
        if (size < 1) throw std::invalid_argument("A list cannot be split into runs of less than one item");
        std::vector<List<T>> runs;
        for (const T& item : items) {
            if (runs.empty() || runs.back().Count() == size) runs.emplace_back();
            runs.back().Add(item);
        }
        return runs;
    }
};

}  // namespace model
