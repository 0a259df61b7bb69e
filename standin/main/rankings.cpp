// The arena's and the world boss's rankings. Each runs for a week, and then mails its rewards and starts afresh.
#include "standin/main/rankings.h"

#include <fmt/format.h>

#include "model/messages/social_messages.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "standin/accounts/rewards.h"
#include "standin/accounts/townsfolk.h"
#include "standin/battle/battle_server.h"
#include "standin/core/realm.h"
#include "standin/main/calendar.h"

namespace standin {

using namespace model;

namespace {

constexpr int32_t FullBossHealth = 500'000;
constexpr int32_t PointsForWin = 10, PointsForLoss = 2;

/// The accounts' stored scores, among those of the townsfolk, which follow from their levels.
template <class Record>
struct Ranking {
    // Names the database table as well as the ranking: Count, Records and PayOut must all use the
    // same one.
    const char* Table;
    const char* Title;
    // A pointer to the member that ranks a record, so one template can sort by Points for the
    // arena and by Damage for the boss.
    int32_t Record::*Score;
    RewardType Token;
    // A plain function pointer, which lets the rankings below be constants; the lambdas given for
    // it must therefore capture nothing.
    int32_t (*TownScore)(int32_t level);

    // Shared by Count and Records, so that accounts and townsfolk fill a record in the same way.
    // It stores the public account id, by which PayOut later finds the account.
    static void Add(Record& record, const Player& player, int32_t score) {
        record.PlayerId = player.AccountId;
        record.PlayerName = player.PlayerName;
        const auto shown = player.GetSimple();
        record.Update(score, shown->PlayerModel, shown->PlayerModelCostume, player.GuildName, player.GuildId,
                      player.Level);
    }

    void Count(Realm& realm, const Player& player, int32_t score) const {
        Record record;
        // Loaded first, so that Update works on the player's stored record rather than on a blank
        // one.
        realm.Database.Load(Table, player.AccountId, record);
        Add(record, player, score);
        realm.Database.Save(Table, player.AccountId, record);
    }

    /// The best first.
    List<Shared<Record>> Records(Realm& realm) const {
        auto records = realm.Database.LoadAll<Record>(Table);
        // Townsfolk are added to the loaded list and not saved, so their scores follow their
        // present level at each call.
        for (const PlayerRef& townsman : Townsfolk(realm)) {
            records.Add(Make<Record>());
            Add(*records.back(), *townsman, TownScore(townsman->Level));
        }
        // Equal scores keep their order, and as townsfolk were appended last, an account ranks
        // ahead of a townsman with the same score.
        std::ranges::stable_sort(records, std::greater{}, [this](const auto& record) { return (*record).*Score; });
        return records;
    }

    /// For the first five places, and then for everyone else.
    List<Shared<Quest>> Tiers() const {
        List<Shared<Quest>> tiers;
        // First place gets 10 shares: 500 diamonds, 300 tokens and 50,000 gold. The last entry
        // serves sixth place and below with 50, 30 and 5,000.
        for (const int32_t share : {10, 7, 5, 4, 3, 1}) {
            tiers.Add(Make<Quest>());
            tiers.back()->RewardPool = {MakeReward(RewardType::Diamonds, 50 * share), MakeReward(Token, 30 * share),
                                        MakeReward(RewardType::Gold, 5000 * share)};
        }
        return tiers;
    }

    void PayOut(Realm& realm) const {
        const auto tiers = Tiers();
        size_t place = 0;
        // Records returns a list of its own, so removing rows from the table inside the loop does
        // not disturb the walk.
        for (const auto& record : Records(realm)) {
            // The index is used before it is raised: the third record takes tier 2, and its mail
            // then says place 3. From the sixth record on, the index stays at the last tier.
            const Rewards& rewards = tiers[std::min(place++, tiers.size() - 1)]->RewardPool;
            const PlayerRef player = realm.Accounts.FindByAccountId(record->PlayerId);
            // Skips a record without an account, such as a townsman's, after its place has been
            // counted. Accounts below it therefore keep the place that the list showed them.
            if (!player) continue;
            SendMail(realm.Edit(player), Title, fmt::format("You ended the week in place {}.", place), rewards);
            realm.Database.Remove(Table, record->PlayerId);
        }
    }
};

constexpr Ranking<ArenaRecord> Arena{"ArenaRecords", "Arena", &ArenaRecord::Points, RewardType::ArenaToken,
                                     [](int32_t level) { return level * 3; }};
constexpr Ranking<WorldBossRecord> WorldBoss{"WorldBossRecords", "World Boss", &WorldBossRecord::Damage,
                                             RewardType::WorldBossToken,
                                             [](int32_t level) { return level * level * 9; }};

// Pays out once when the week has changed. It must run before scores are read or added, or last
// week's would mix with the new week's. After several idle weeks there is still one payout, for
// the scores that are stored.
void SettleLastWeek(Realm& realm) {
    // The calendar's first day was a Monday.
    const std::string week = std::to_string(ServerTime().Ticks() / (7 * TimeSpan::TicksPerDay));
    const auto ranked = realm.Database.LoadText("Rankings", "Week");
    if (ranked == week) return;
    // On the first run no week is stored, so there is nothing to settle and only the week is
    // noted.
    if (ranked) {
        Arena.PayOut(realm);
        WorldBoss.PayOut(realm);
    }
    // Saved after the payouts; from then on, calls in the same week return early.
    realm.Database.SaveText("Rankings", "Week", week);
}

}  // namespace

int32_t WorldBossHealth(Realm& realm) {
    SettleLastWeek(realm);
    int32_t health = FullBossHealth;
    // Townsfolk wear the boss down too: one of level 40 takes 40 * 40 * 9 = 14,400. Taking at most
    // what is left stops the health at 0.
    for (const auto& record : WorldBoss.Records(realm)) health -= std::min(record->Damage, health);
    return health;
}

void AddRankings(Realm& realm) {
    // Settling on arrival means that the payout does not wait for someone to open a ranking or
    // finish a battle.
    realm.Arrival.emplace_back([&realm](const PlayerRef&) { SettleLastWeek(realm); });

    realm.Main.On<ArenaRecordsModel>([&realm](Request& request, const ArenaRecordsModel&) {
        SettleLastWeek(realm);
        request.Reply(ArenaRecordsModel{.Records = Arena.Records(realm), .Rewards = Arena.Tiers()});
    });

    realm.Main.On<WorldBossRecordsModel>([&realm](Request& request, const WorldBossRecordsModel&) {
        // The boss travels as one more record, whose Damage holds the health left. It is added
        // after sorting and so comes last, whatever its value.
        const auto boss = Make<WorldBossRecord>();
        boss->PlayerId = boss->PlayerName = "Boss";
        // Also settles the week, so it has to come before the records are read.
        boss->Damage = WorldBossHealth(realm);
        auto records = WorldBoss.Records(realm);
        records.Add(boss);
        request.Reply(WorldBossRecordsModel{.Records = records, .Rewards = WorldBoss.Tiers()});
    });

    OnBattleResult(realm, [&realm](const BattleResult& result) {
        // A battle that ends after the week has turned must count for the new week, so the old one
        // is paid out first.
        SettleLastWeek(realm);
        if (result.LevelId == "200-1") Arena.Count(realm, *result.Player, result.Win ? PointsForWin : PointsForLoss);
        // Damage counts whether the battle was won or lost, unlike the arena's points, which
        // depend on the result.
        if (result.LevelId == "999-1") WorldBoss.Count(realm, *result.Player, result.DamageToCommanders);
    });
}

}  // namespace standin
