/*
 * Fills the two views that others get of a player: the Social entry, which is stored as a row, and
 * the PlayerViewer profile, which has no row mapping. Both copy values at the time of the call, so
 * later changes to the player's name, level or guild show only after another call.
 */
#include "model/records/social.h"

#include "model/records/player.h"
#include "model/rows/row.h"

namespace model {

// PlayerId receives the AccountId, not the player's own PlayerId. Each refresh also counts as
// activity, because it ends by setting LastActive to now.
void Social::SetFromPlayer(const Player& player) {
    PlayerId = player.AccountId;
    PlayerName = player.PlayerName;
    Level = player.Level;
    MainHero = player.MainHero;
    MainHeroCostume = player.MainHeroCostume;
    PrimaryIndex = player.PrimaryIndex;
    GuildName = player.GuildName;
    GuildId = player.GuildId;
    SetLastActive();
}

void Social::MapRow(Row& row) {
    row.UsePlainNames();
    row.Column("PlayerId", PlayerId);
    row.Column("PlayerName", PlayerName);
    row.Column("Level", Level);
    row.Column("MainHero", MainHero);
    row.FileTimeUtc("__lastActiveBlob", LastActive);
    row.Column("MainHeroCostume", MainHeroCostume);
    row.Column("PrimaryIndex", PrimaryIndex);
    row.Column("GuildName", GuildName);
    row.Column("GuildId", GuildId);
}

// Carries no player or account id, so the profile alone does not tell whose it is beyond the name.
Shared<PlayerViewer> PlayerViewer::FromPlayer(const Player& player) {
    return Make<PlayerViewer>(PlayerViewer{.PlayerName = player.PlayerName,
                                           .BaseHealth = player.BaseHealth,
                                           .MainHero = player.MainHero,
                                           .MainHeroCostume = player.MainHeroCostume,
                                           .Level = player.Level,
                                           .GuildName = player.GuildName,
                                           .GuildId = player.GuildId,
                                           .HeroCollection = player.HeroCollection});
}

}  // namespace model
