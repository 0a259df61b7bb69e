/*
 * Keeps the leaderboard and the arena and world-boss rankings up to date and maps their rows. A
 * Leaderboard entry is refreshed from a whole Player, while a RankingRecord receives single values
 * and reaches its score through the virtual Score(), so both rankings share one update and one
 * mapping.
 */
#include "model/records/rankings.h"

#include "model/records/player.h"
#include "model/rows/row.h"
#include "model/values/arithmetic.h"

namespace model {

void Leaderboard::SetFromPlayer(const Player& player) {
    PlayerId = player.AccountId;
    PlayerName = player.PlayerName;
    // The figure shown is the main hero, not the player's own PlayerModel.
    PlayerModel = player.MainHero;
    PlayerModelCostume = player.MainHeroCostume;
    Level = player.Level;
    GuildName = player.GuildName;
    GuildId = player.GuildId;
    PrimaryIndex = player.PrimaryIndex;
}

// Without a value the count goes up by one; an explicit 0 adds nothing.
void Leaderboard::IterateAchievement(std::string_view story, std::optional<int32_t> value) {
    SetAchievement(story, SaturatingAdd(GetAchievement(story), value.value_or(1)));
}

void Leaderboard::MapRow(Row& row) {
    row.UsePlainNames();
    row.Column("PlayerId", PlayerId);
    row.Column("PlayerName", PlayerName);
    row.Column("PlayerModel", PlayerModel);
    row.Column("Level", Level);
    row.Blob("_achievementsBlob", Achievements);
    row.Column("PlayerModelCostume", PlayerModelCostume);
    row.Column("PrimaryIndex", PrimaryIndex);
    row.Column("GuildName", GuildName);
    row.Column("GuildId", GuildId);
}

// PlayerName, PlayerId and PrimaryIndex stay untouched, so a new record needs them set separately.
void RankingRecord::Update(int32_t increment, int32_t mainHero, int32_t costume, String guildName, String guildId,
                           int32_t level) {
    Score() = SaturatingAdd(Score(), increment);
    MainHero = mainHero;
    MainHeroCostume = costume;
    GuildName = std::move(guildName);
    GuildId = std::move(guildId);
    Level = level;
}

// The column name must belong to the field that Score() returns, as "Points" does for ArenaRecord.
void RankingRecord::MapRanking(Row& row, std::string_view scoreColumn) {
    row.Column("PlayerId", PlayerId);
    row.Column(scoreColumn, Score());
    row.Column("MainHero", MainHero);
    row.Column("Level", Level);
    row.Column("PlayerName", PlayerName);
    row.Column("MainHeroCostume", MainHeroCostume);
    row.Column("PrimaryIndex", PrimaryIndex);
    row.Column("GuildName", GuildName);
    row.Column("GuildId", GuildId);
}

}  // namespace model
