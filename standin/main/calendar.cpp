/*
 * Decides when a new day has begun for a player, and resets what is counted by the day. The reset
 * is registered as upkeep. The check that runs every second resets nothing itself: it sends the
 * account to online players whose day has changed, and leaves the reset to the KeepUp call on that
 * path.
 */
#include "standin/main/calendar.h"

#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "standin/core/realm.h"
#include "standin/features.h"
#include "standin/main/account_load.h"

namespace standin {
namespace {

using namespace model;

// A fixed offset, without daylight saving: 03:00 UTC is still 23:00 of the day before, and the day
// changes at 04:00 UTC.
constexpr double ServerHoursFromUtc = -4;
constexpr int32_t DailyArenaKeys = 10;

bool IsNewDayFor(const Player& player) {
    return ServerTime(player.DailyDungeonReset).Date() < ServerTime().Date();
}

void StartDay(Realm& realm, const PlayerRef& player) {
    // Stamped first, so that IsNewDayFor is already false if a hook below brings the account up to
    // date again.
    player->DailyDungeonReset = DateTime::UtcNow();
    player->DailyDungeonTracker.Clear();
    player->CompleteQuests.RemoveAll([](const auto& quest) { return quest->Type == QuestType::Daily; });
    // A floor and not a refill: 3 keys become 10, and 14 stay 14.
    player->ArenaKeys = std::max(player->ArenaKeys, DailyArenaKeys);
    player->HeroInnRecord->DailyReset(*player);
    for (const auto& hook : realm.NewDay) hook(player);
}

}  // namespace

DateTime ServerTime(DateTime instant) {
    return instant.ToUniversalTime().AddHours(ServerHoursFromUtc);
}

void AddCalendar(Realm& realm) {
    realm.Upkeep.emplace_back([&realm](const PlayerRef& player) {
        if (IsNewDayFor(*player)) StartDay(realm, player);
    });
    realm.Every(TimeSpan::FromSeconds(1), [&realm] {
        for (const PlayerRef& player : realm.Main.OnlinePlayers()) {
            if (IsNewDayFor(*player)) SendAccount(realm, player);
        }
    });
}

}  // namespace standin
