/*
 * Answers the main server's requests for the social list, the leaderboard and a single profile.
 * The two lists walk Everyone and build one entry per player for each request, so nothing is kept
 * between requests. Townsfolk get progress, arena results and last activity worked out from their
 * level, whereas accounts are read from their own records.
 */
#include "standin/main/player_lists.h"

#include <fmt/format.h>

#include "model/messages/social_messages.h"
#include "model/records/player.h"
#include "model/records/rankings.h"
#include "model/records/social.h"
#include "model/rules/constants.h"
#include "standin/accounts/townsfolk.h"
#include "standin/core/realm.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;

constexpr int32_t AllAreas = Chapters * AreasInChapter;

/// The client reads a value as 14 for each chapter, counted from 1, plus the area.
int32_t ProgressValue(int32_t areasWon) {
    // With 14 areas in a chapter, 15 areas won give 14 + 15 = 29, which reads as chapter 2, area
    // 1. Zero or fewer stays 0, since adding the offset would claim a chapter.
    return areasWon <= 0 ? 0 : AreasInChapter + std::min(areasWon, AllAreas);
}

// Counts from the first area and stops at the first one without a completion, so a win beyond a
// gap does not count. With 14 areas in a chapter, a count of 14 asks for "2-1", or "2-1-h" with
// the hard suffix.
int32_t AreasWon(const Player& player, std::string_view suffix) {
    int32_t won = 0;
    while (won < AllAreas && player.GetStoryComplete(fmt::format("{}-{}{}", won / AreasInChapter + 1,
                                                                 won % AreasInChapter + 1, suffix)) > 0) {
        ++won;
    }
    return won;
}

Shared<Leaderboard> StandingOf(Realm& realm, const PlayerRef& player) {
    using Keys = Constants::DictionaryKeys;
    auto row = Make<Leaderboard>();
    row->SetFromPlayer(*player);
    const bool isTownsman = Townsfolk(realm).Contains(player);
    const int32_t level = player->Level;
    // Multiplied before dividing, as the integer quotient of level and cap alone would be 0. The 2
    // added to the cap keeps even a townsman at the cap short of the last area.
    const int32_t expected = level * AllAreas / (LevelingElement::LevelCap + 2);
    row->SetAchievement("AdventureNormal", ProgressValue(isTownsman ? expected : AreasWon(*player, "")));
    // Negative until the normal progress passes half of all areas, and ProgressValue turns that
    // into 0: a townsman starts on hard only in the upper half of the levels.
    row->SetAchievement("AdventureHard", ProgressValue(isTownsman ? 2 * expected - AllAreas : AreasWon(*player, "-h")));
    // The remainder makes wins vary from 0 to 60 without being stored: level 10 gives 70 % 61 = 9
    // wins and 3 losses, the same at each request.
    row->SetAchievement("ArenaWin", isTownsman ? level * 7 % 61 : player->AchievementCounter.Get(Keys::DuelWinCounter));
    row->SetAchievement("ArenaLoss", isTownsman ? level / 3 : player->AchievementCounter.Get(Keys::DuelLoseCounter));
    return row;
}

/// Heroes and items carry their owner's private id, so a profile shows copies that carry the public one.
Shared<PlayerViewer> ProfileOf(const Player& player) {
    // The trip through JSON makes new heroes and items. Without it, the ids written below could
    // land in the live account's own objects.
    auto profile = Make<PlayerViewer>(FromJson<PlayerViewer>(ToJson(*PlayerViewer::FromPlayer(player))));
    for (const auto& hero : profile->HeroCollection) {
        hero->PlayerId = player.AccountId;
        for (const auto& item : hero->Equipment->Worn()) item->PlayerId = player.AccountId;
    }
    return profile;
}

}  // namespace

Shared<Social> SocialOf(Realm& realm, const PlayerRef& player) {
    auto social = Make<Social>();
    social->SetFromPlayer(*player);
    if (Townsfolk(realm).Contains(player)) {
        const int32_t behind = LevelingElement::LevelCap - player->Level;
        // The gap grows with the square of the levels missing: 10 below the cap is 200 minutes
        // ago, and at the cap it is none.
        social->LastActive = social->LastActive.AddMinutes(-2.0 * behind * behind);
    } else if (!realm.Main.IsOnline(*player) && !realm.Battle.IsOnline(*player)) {
        // Only for an account on neither server; one that is online keeps the time that
        // SetFromPlayer gave it.
        social->LastActive = player->LastStaminaRefresh;
    }
    return social;
}

void AddPlayerLists(Realm& realm) {
    realm.Main.On<SocialModel>([](Request& request, const SocialModel&) {
        SocialModel reply;
        for (const PlayerRef& player : Everyone(request.Realm)) reply.All.Add(SocialOf(request.Realm, player));
        request.Reply(reply);
    });
    realm.Main.On<LeaderboardModel>([](Request& request, const LeaderboardModel&) {
        LeaderboardModel reply;
        for (const PlayerRef& player : Everyone(request.Realm))
            reply.Leaderboard.Add(StandingOf(request.Realm, player));
        request.Reply(reply);
    });
    realm.Main.On<ViewPlayerModel>([](Request& request, const ViewPlayerModel& view) {
        const PlayerRef player = FindAnyone(request.Realm, view.PlayerId);
        // Must come before the reply, which dereferences the player.
        Require(!player.IsNull(), "There is no such player.");
        request.Reply(ViewPlayerModel{.PlayerId = player->AccountId, .Player = ProfileOf(*player)});
    });
}

}  // namespace standin
