#pragma once

#include "model/json/fields.h"
#include "model/records/forward.h"
#include "model/rows/queryable.h"

namespace model {

/// One player in the social list, or among a guild's members or applicants.
struct Social : Queryable {
    String PlayerId;  // the public account id
    String PlayerName;
    int32_t Level = 0;
    int32_t MainHero = 0;
    int32_t MainHeroCostume = 0;
    int32_t PrimaryIndex = 0;
    DateTime LastActive;
    String GuildName;
    String GuildId;

    FIELDS(PlayerId, PlayerName, Level, MainHero, MainHeroCostume, LastActive, GuildName, GuildId)

    void SetFromPlayer(const Player& player);
    void SetLastActive() { LastActive = Time::Now(); }

private:
    void MapRow(Row& row) override;
};

/// Another player's profile.
struct PlayerViewer {
    String PlayerName;
    int32_t BaseHealth = 0;
    int32_t MainHero = 0;
    int32_t MainHeroCostume = 0;
    int32_t Level = 0;
    String GuildName;
    String GuildId;
    List<Shared<Hero>> HeroCollection;

    FIELDS(PlayerName, BaseHealth, MainHero, MainHeroCostume, Level, GuildName, GuildId, HeroCollection)

    /// The profile shares the player's heroes.
    static Shared<PlayerViewer> FromPlayer(const Player& player);
};

}  // namespace model
