/*
 * Derives the rules of a battle from its id: its kind, lanes, successor, stars, conditions for
 * opening and price. The constructor refuses an id without an opponent and splits the id into
 * chapter, area and suffix, which the other methods combine again into keys of the player's
 * records. CanAfford checks a price without changing the player, and Charge takes it after the
 * same check.
 */
#include "standin/battle/level.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/rules/helpers.h"
#include "standin/battle/rules/unit.h"
#include "standin/core/refusal.h"
#include "standin/tables/tables.h"

namespace standin {

using namespace model;

namespace {

constexpr int32_t DailyEntries = 5;
constexpr int32_t DailyBossFights = 2;

// The special chapters come first, so that their areas are not measured against AreasInChapter:
// 100-3 is Void, not Story.
LevelKind KindOf(int32_t chapter, int32_t area) {
    if (chapter == 999) return LevelKind::WorldBoss;
    if (chapter == 200) return LevelKind::Arena;
    if (chapter == 100) return area == 3 ? LevelKind::Void : area == 4 ? LevelKind::BookHunt : LevelKind::Hunt;
    return area > AreasInChapter ? LevelKind::Dungeon : LevelKind::Story;
}

}  // namespace

Level::Level(std::string_view id, int32_t playerLevel)
    : Id(id), Opponent(Tables::Get().FindOpponent(id, playerLevel)), Weekday(DateTime::Now().DayOfWeek()) {
    Require(!Opponent.IsNull(), "There is no such battle.");
    const size_t first = Id.find('-');
    _chapter = std::stoi(Id);
    _area = std::stoi(Id.substr(first + 1));
    // For 3-5-h the chapter is 3, the area 5, because stoi stops at the dash, and the suffix -h.
    // For 3-5 the second find fails, and min turns its npos into the size, which gives an empty
    // suffix.
    _suffix = Id.substr(std::min(Id.find('-', first + 1), Id.size()));
    Kind = KindOf(_chapter, _area);
}

int32_t Level::Lanes() const {
    if (Id == "1-1") return 1;
    return Kind == LevelKind::WorldBoss ? 4 : Kind == LevelKind::Dungeon ? 3 : 2;
}

std::string Level::Next() const {
    if (Kind == LevelKind::Void) {
        const int32_t floor = std::stoi(_suffix.substr(1));
        return floor < VoidFloors ? fmt::format("100-3-{}", floor + 1) : "";
    }
    // A chapter is entered from the map, which shows its title first.
    if (Kind != LevelKind::Story || _area == AreasInChapter) return "";
    return fmt::format("{}-{}{}", _chapter, _area + 1, _suffix);
}

std::string Level::ProgressKey() const {
    constexpr std::array Days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return Kind == LevelKind::BookHunt ? fmt::format("{}-{}", Id, Days.at(Weekday)) : Id;
}

int32_t Level::Stars(const Commander& winner, int32_t turns) const {
    if (Kind != LevelKind::Story) return -1;
    if (Helpers::GetBattleChallenges(Id).empty()) return 3;
    if (_suffix.empty()) return 1 + (winner.Deaths < 3) + (turns < 20);

    // Hard forbids one type of card in each challenge area, and Nightmare also that of the challenge area before.
    constexpr std::array Forbidden{CardType::Enchant, CardType::Class, CardType::Support, CardType::Buff,
                                   CardType::Enchant};
    // Area 1 gives place 1, so place - 1 is valid there and finds Enchant, the same type as place
    // 4. Nightmare in area 5 thus forbids Support and Class.
    const size_t place = _area == 1 ? 1 : _area == 5 ? 2 : _area == 10 ? 3 : 4;
    const auto avoided = [&](size_t at) { return std::ranges::count(winner.TypesPlayed, Forbidden.at(at)) == 0; };
    if (_suffix == "-h") return (winner.Deaths < 2) + (turns < 15) + avoided(place);
    return (winner.Deaths == 0) + (turns < 10) + (avoided(place) && avoided(place - 1));
}

std::string Level::DailyKey() const {
    // Without the suffix, so the floors of the Void share one count: 100-3-7 and 100-3-8 both give
    // 100-3.
    return fmt::format("{}-{}", _chapter, _area);
}

int32_t Level::StaminaCost(const Player& player) const {
    // Until it is won the first battle is the only way into the game, so it must never be out of reach.
    return Id == "1-1" && player.GetStoryComplete(Id) == 0 ? 0 : Opponent->Stamina;
}

bool Level::IsOpenTo(const Player& player) const {
    const auto hasWon = [&](int32_t chapter, int32_t area, std::string_view suffix = "") {
        return player.StoryModeCounter.Contains(fmt::format("{}-{}{}", chapter, area, suffix));
    };
    switch (Kind) {
        case LevelKind::Story:
            // 2-3-h needs 2-2-h: progress within a chapter is counted apart for each difficulty.
            if (_area > 1) return hasWon(_chapter, _area - 1, _suffix);
            if (_suffix == "-h") return hasWon(_chapter, AreasInChapter);
            if (_suffix == "-nm")
                return hasWon(_chapter, AreasInChapter, "-h") && hasWon(Chapters, AreasInChapter, "-h");
            return _chapter == 1 || hasWon(_chapter - 1, AreasInChapter);
        case LevelKind::Dungeon: return hasWon(_chapter, AreasInChapter);
        case LevelKind::Hunt: return player.Level >= (_area == 1 ? 7 : 5);
        case LevelKind::Void:
        case LevelKind::BookHunt: {
            const int32_t step = std::stoi(_suffix.substr(1));
            // What ProgressKey adds to the id: nothing in the Void, but -Monday in a book hunt on
            // a Monday, whose step 3 therefore needs a win under 100-4-2-Monday.
            const std::string weekday = ProgressKey().substr(Id.size());
            return step == 1 || hasWon(_chapter, _area, fmt::format("-{}{}", step - 1, weekday));
        }
        case LevelKind::Arena: return player.Level >= 5;
        case LevelKind::WorldBoss: break;
    }
    return true;
}

bool Level::CanAfford(const Player& player) const {
    if (Kind == LevelKind::Arena) return player.ArenaKeys > 0;
    if (Kind != LevelKind::Story && Kind != LevelKind::Dungeon)
        return player.DailyDungeonTracker.Get(DailyKey()) <
               (Kind == LevelKind::WorldBoss ? DailyBossFights : DailyEntries);
    // Regeneration changes the player, so it is done on a copy.
    Player rested = player;
    rested.CheckForStaminaRegeneration();
    return rested.Stamina >= StaminaCost(player);
}

void Level::Charge(Player& player) const {
    // The branches below must stay in step with those of CanAfford, or a battle would be checked
    // against one price and charged another.
    Require(CanAfford(player), "You cannot pay for this battle.");
    if (Kind == LevelKind::Arena)
        --player.ArenaKeys;
    else if (Kind == LevelKind::Story || Kind == LevelKind::Dungeon)
        player.SubtractStamina(StaminaCost(player));
    else
        ++player.DailyDungeonTracker[DailyKey()];
}

}  // namespace standin
