#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/values/list.h"
#include "model/values/shared.h"

namespace model {
enum class ColorLevel : int32_t;
struct Card;
struct Costume;
struct Equipment;
struct Hero;
struct Player;
struct Quest;
}  // namespace model

namespace standin {

inline constexpr int32_t Chapters = 5;
inline constexpr int32_t AreasInChapter = 14;
inline constexpr int32_t VoidFloors = 50;

/// A reward of this `Group` is given for the first win only. Of any other group but 0, one reward is picked.
inline constexpr int32_t FirstWinGroup = -1;

inline constexpr std::array<int32_t, 14> PlayableHeroes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 34, 59, 60, 79};
/// A new account's line-up and its deck of white cards. The first battle's guide counts on this order.
inline constexpr std::array<int32_t, 3> StarterHeroes{4, 3, 9};
inline constexpr std::array<int32_t, 10> StarterCards{1, 12, 4, 2, 5, 11, 7, 65, 45, 38};

/// The game's content: every card, hero, costume, item, quest and computer opponent. Its records are templates, shared
/// by everyone: never change one.
struct Tables {
    template <class T>
    using Table = model::List<model::Shared<T>>;

    /// Generated on first use.
    static const Tables& Get();

    /// Each is null when there is no such entry.
    model::Shared<model::Card> FindCard(int32_t id) const;
    model::Shared<model::Hero> FindHero(int32_t id) const;
    model::Shared<model::Equipment> FindEquipment(int32_t id) const;
    /// The daily hunts have an opponent for each band of player levels.
    model::Shared<model::Player> FindOpponent(std::string_view levelId, int32_t playerLevel) const;

    /// Each makes a complete record for a player to own; the caller gives it its `PlayerId` and `ElementId`.
    /// An unknown id throws.
    model::Shared<model::Card> NewCard(int32_t id, model::ColorLevel color) const;
    model::Shared<model::Hero> NewHero(int32_t id, int32_t level = 1) const;
    model::Shared<model::Equipment> NewEquipment(int32_t id, model::ColorLevel color) const;

    /// Raise it with any change to the content, or clients keep their cached copy.
    static constexpr const char* Version = "1";
    Table<model::Card> Cards;
    /// Heroes and monsters 0 to 79, then the summons.
    Table<model::Hero> Heroes;
    Table<model::Costume> Costumes;
    Table<model::Equipment> Equipment;
    Table<model::Quest> Quests;
    /// The new-player missions, 1 to 35, in five sets of seven.
    Table<model::Quest> Missions;
    /// `PlayerId` is the level id, `Stamina` the entry cost and `RewardPool` what a win can give.
    Table<model::Player> Opponents;
};

}  // namespace standin
