#pragma once

#include "model/json/fields.h"
#include "model/records/forward.h"
#include "model/rows/queryable.h"

namespace model {

/// One row of the leaderboard.
struct Leaderboard : Queryable {
    String PlayerId;  // the public account id
    String PlayerName;
    int32_t PlayerModel = 0;
    int32_t PlayerModelCostume = 0;
    String GuildName;
    String GuildId;
    int32_t Level = 0;
    int32_t PrimaryIndex = 0;
    Map<int32_t> Achievements;

    FIELDS(PlayerId, PlayerName, PlayerModel, PlayerModelCostume, GuildName, GuildId, Level, Achievements)

    /// Leaves the achievements as they are.
    void SetFromPlayer(const Player& player);
    void IterateAchievement(std::string_view story, std::optional<int32_t> value = std::nullopt);
    void SetAchievement(std::string_view story, int32_t value) { Achievements[story] = value; }
    int32_t GetAchievement(std::string_view story) const { return Achievements.Get(story); }

private:
    void MapRow(Row& row) override;
};

/// What the rows of the arena and world-boss rankings share: the player who holds the score.
struct RankingRecord : Queryable {
    String PlayerName;
    String PlayerId;
    int32_t MainHero = 0;
    int32_t MainHeroCostume = 0;
    int32_t Level = 0;
    int32_t PrimaryIndex = 0;
    String GuildName;
    String GuildId;

    /// Adds to the score and refreshes the rest.
    void Update(int32_t increment, int32_t mainHero, int32_t costume, String guildName, String guildId, int32_t level);

protected:
    void MapRanking(Row& row, std::string_view scoreColumn);
    virtual int32_t& Score() = 0;
};

/// One row of the arena ranking.
struct ArenaRecord : RankingRecord {
    int32_t Points = 0;

    FIELDS(PlayerName, PlayerId, Points, MainHero, MainHeroCostume, Level, GuildName, GuildId)

private:
    int32_t& Score() override { return Points; }
    void MapRow(Row& row) override { MapRanking(row, "Points"); }
};

/// One row of the world-boss ranking.
struct WorldBossRecord : RankingRecord {
    int32_t Damage = 0;

    FIELDS(PlayerName, PlayerId, Damage, MainHero, MainHeroCostume, GuildName, GuildId, Level)

private:
    int32_t& Score() override { return Damage; }
    void MapRow(Row& row) override { MapRanking(row, "Damage"); }
};

}  // namespace model
