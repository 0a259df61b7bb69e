#pragma once

#include <string>
#include <string_view>

#include "model/records/player.h"

namespace standin {

struct Commander;

enum class LevelKind { Story, Dungeon, Hunt, Void, BookHunt, Arena, WorldBoss };

/// A battle that the tables know, and what follows from its id.
class Level {
public:
    /// Refuses an id that names no battle.
    Level(std::string_view id, int32_t playerLevel);

    int32_t Lanes() const;
    /// The id that the result screen offers next, or the empty text.
    std::string Next() const;
    /// The key of `StoryModeCounter` that counts its wins; a book hunt has one for each weekday.
    std::string ProgressKey() const;
    /// How many of its challenges a winner has met, or -1 where there are no stars to earn.
    int32_t Stars(const Commander& winner, int32_t turns) const;

    /// Whether the player has the level and the wins that unlock it.
    bool IsOpenTo(const model::Player& player) const;
    bool CanAfford(const model::Player& player) const;
    /// Takes the stamina, the arena key or one of the day's entries. Refuses a player who has too little.
    void Charge(model::Player& player) const;

    std::string Id;
    model::Shared<model::Player> Opponent;
    LevelKind Kind = LevelKind::Story;
    /// The day on which the battle began, from Sunday as 0.
    int32_t Weekday;

private:
    std::string DailyKey() const;
    int32_t StaminaCost(const model::Player& player) const;

    int32_t _chapter = 0;
    int32_t _area = 0;
    std::string _suffix;
};

}  // namespace standin
