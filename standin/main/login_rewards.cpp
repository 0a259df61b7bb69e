#include "standin/main/login_rewards.h"

#include "model/messages/progress_messages.h"
#include "model/records/player.h"
#include "model/rules/login_calendar.h"
#include "model/values/strong_random.h"
#include "standin/accounts/rewards.h"
#include "standin/core/realm.h"
#include "standin/features.h"
#include "standin/main/calendar.h"

namespace standin {
namespace {

using namespace model;

/// Kept in the tracker beside the calendars' days.
constexpr std::string_view LastRewardedDateKey = "LastRewardedDate";

void Grant(Realm& realm, const PlayerRef& player, const LoginCalendar& calendar, int32_t day) {
    player->LoginRewardTracker[calendar.Key] = day;
    if (!calendar.HasDay(day)) return;
    GrantRewards(*player, {Make<Reward>(calendar.Rewards[day - 1])});
    realm.Notify(player, DailyLoginRewardModel{.Key = std::string{calendar.Key}, .CallbackId = NewGuid()});
}

}  // namespace

bool MarkLoginRewarded(Player& player) {
    const auto today = static_cast<int32_t>(ServerTime().Ticks() / TimeSpan::TicksPerDay);
    int32_t& last = player.LoginRewardTracker[LastRewardedDateKey];
    return std::exchange(last, std::max(last, today)) < today;
}

void AddLoginRewards(Realm& realm) {
    realm.Arrival.emplace_back([&realm](const PlayerRef& player) {
        if (!MarkLoginRewarded(*player)) return;
        const auto nextDay = [&](const LoginCalendar& each) { return player->LoginRewardTracker.Get(each.Key) + 1; };
        // The daily one comes first, because the client holds its tutorials back only for that one.
        const LoginCalendar& daily = LoginCalendar::Daily();
        Grant(realm, player, daily, daily.HasDay(nextDay(daily)) ? nextDay(daily) : 1);
        // This one counts on past its end, which tells the client to stop showing it.
        Grant(realm, player, LoginCalendar::NewPlayer(), nextDay(LoginCalendar::NewPlayer()));
    });
}

}  // namespace standin
