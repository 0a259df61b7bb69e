/*
 * Peoples the realm with a fixed cast beside the real accounts. `AllGuilds` founds the cast's
 * guilds in the database if no guild is stored yet, while `TownState` builds the people themselves
 * in memory and takes their membership from those stored guilds. The townsfolk are never added to
 * `Accounts`, so code that should see them has to use `Everyone` or `FindAnyone`.
 */
#include "standin/accounts/townsfolk.h"

#include <fmt/format.h>

#include <array>

#include "model/records/guild.h"
#include "model/records/player.h"
#include "standin/accounts/new_account.h"
#include "standin/core/realm.h"

namespace standin {
namespace {

using namespace model;

constexpr int NoGuild = -1;

struct Townsman {
    const char* Name;
    int32_t Level;
    int Guild;
};

// `Guild` is an index into `Charters`, and the order counts: the first person listed for a guild
// founds it and the second is its lieutenant. Each charter needs at least one person here, or
// `Found` has no guild to fill in.
constexpr Townsman Town[] = {{"Maren", 50, 0},  {"Osric", 48, 1},      {"Ysolde", 45, 0},       {"Tobren", 41, 2},
                             {"Wynna", 38, 1},  {"Hale", 34, 0},       {"Isbeth", 31, NoGuild}, {"Garrow", 27, 2},
                             {"Perrin", 23, 0}, {"Sefa", 19, NoGuild}, {"Lorcan", 16, 1},       {"Nettle", 9, NoGuild}};

struct Charter {
    const char* Name;
    int32_t Icon;
    int32_t Level;
    const char* Recruitment;
};

constexpr Charter Charters[] = {{"Lantern Watch", 4, 6, "We keep the marsh roads lit. All are welcome."},
                                {"Iron Thistle", 1, 4, "Dragon hunts every evening. Bring a shield."},
                                {"Night Herons", 7, 1, "A small, quiet guild for those who play at their own pace."}};

// Stored guilds refer to their members by this id, so names must be unique, and renaming someone
// cuts the tie to a guild that is already saved.
std::string IdOf(const Townsman& townsman) {
    return fmt::format("town-{}", townsman.Name);
}

Shared<Guild> Found(int index) {
    const Charter& charter = Charters[index];
    Shared<Guild> guild;
    for (const Townsman& townsman : Town) {
        if (townsman.Guild != index) continue;
        if (!guild) {
            guild = Guild::NewGuild(charter.Name, IdOf(townsman), charter.Icon);
        } else {
            // A count of 1 means that only the founder has joined. In guild 0 Maren founds, Ysolde
            // becomes lieutenant, and Hale and Perrin are members.
            const auto rank = guild->Players.Count() == 1 ? GuildAuthority::Lieutenant : GuildAuthority::Member;
            guild->Players.Add(Make<GuildPlayer>(GuildPlayer{.PlayerId = IdOf(townsman), .Authority = rank}));
        }
        // The contribution is the level squared, so Maren at 50 brings 2500 and Perrin at 23
        // brings 529.
        guild->AddContribution(IdOf(townsman), townsman.Level * townsman.Level);
    }
    guild->GuildId = fmt::format("town-guild-{}", index);
    guild->GuildLevel = charter.Level;
    guild->RecruitmentMessage = charter.Recruitment;
    guild->Message = fmt::format("Welcome to {}! Say hello in the guild chat.", charter.Name);
    return guild;
}

struct TownState {
    explicit TownState(Realm& realm) {
        const auto guilds = AllGuilds(realm);
        for (const Townsman& townsman : Town) {
            // The count grows with each person added, so neighbours in the list get different
            // heroes: Maren has variety 1 and Osric 2.
            const PlayerRef player = MakeShowpiece(townsman.Level, Players.Count() + 1);
            player->PlayerName = townsman.Name;
            player->AccountId = IdOf(townsman);
            if (const auto guild =
                    guilds.Find([&](const auto& each) { return bool{each->FindPlayer(player->AccountId)}; })) {
                player->GuildId = guild->GuildId;
                player->GuildName = guild->GuildName;
            }
            Players.Add(player);
        }
    }

    List<PlayerRef> Players;
};

}  // namespace

const List<PlayerRef>& Townsfolk(Realm& realm) {
    return realm.State<TownState>().Players;
}

List<PlayerRef> Everyone(Realm& realm) {
    // Leaves out accounts that have no name yet, such as those fresh from `MakeNewPlayer`.
    auto players = realm.Accounts.All().Where([](const PlayerRef& player) { return !player->PlayerName.empty(); });
    players.AddRange(Townsfolk(realm));
    return players;
}

PlayerRef FindAnyone(Realm& realm, std::string_view accountId) {
    // Real accounts are searched first, and the result is null if neither group has the id.
    if (PlayerRef player = realm.Accounts.FindByAccountId(accountId)) return player;
    return Townsfolk(realm).Find([&](const PlayerRef& player) { return player->AccountId == accountId; });
}

List<Shared<Guild>> AllGuilds(Realm& realm) {
    // Any stored guild at all prevents the founding, so later changes to the town's guilds are not
    // overwritten.
    if (realm.Database.Keys(GuildTable).empty()) {
        for (int i = 0; i < std::ssize(Charters); ++i) {
            const auto guild = Found(i);
            realm.Database.Save(GuildTable, guild->GuildId, *guild);
        }
    }
    return realm.Database.LoadAll<Guild>(GuildTable);
}

}  // namespace standin
