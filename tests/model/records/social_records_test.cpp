/*
 * Checks the records that players share or progress through: guilds, public profiles,
 * leaderboards, the hero inn, quests and experience reports. Whole records are often compared
 * through ToJson, so a field that changes unexpectedly fails the test as well. Guild tests use a
 * fixture that also captures the log, since a refused rank change or contribution shows itself
 * there and not in a return value. The inn tests describe a player by nothing but the ids of the
 * heroes owned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/json/json.h"
#include "model/log.h"
#include "model/records/experience_report.h"
#include "model/records/guild.h"
#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "model/records/simple_player.h"
#include "model/values/strong_random.h"

namespace model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Other fields of the heroes keep their defaults, so the inn's decisions can rest on Identifier
// alone.
Player OwnerOf(const std::vector<int32_t>& heroIds) {
    Player player;
    for (const int32_t id : heroIds) {
        player.HeroCollection.Add(Make<Hero>());
        player.HeroCollection.back()->Identifier = id;
    }
    return player;
}

/// A guild with one member of each name below, and its log.
class GuildTest : public testing::Test {
protected:
    // The guild member is initialised before this body runs, so "leader" already belongs to it and
    // the three others join after.
    GuildTest() {
        using enum GuildAuthority;
        for (const auto& member :
             {GuildPlayer{"first", 0, Lieutenant}, {"second", 0, Lieutenant}, {"member", 0, Member}})
            guild->Players.Add(Make<GuildPlayer>(member));
    }

    Shared<Guild> guild = Guild::NewGuild("Owls", "leader", 3);
    std::vector<std::string> log;
    // Declared after log, the redirect is destroyed before the vector that its callback writes to.
    LogRedirect redirect{[this](std::string_view line) { log.emplace_back(line); }};
};

TEST_F(GuildTest, RanksChangeOnlyBelowTheCallers) {
    using enum GuildAuthority;
    // A change needs a caller who ranks above both the target's present rank and the rank asked
    // for. A lieutenant may demote a member but not make one a lieutenant, and even the leader
    // cannot appoint a second leader this way.
    const struct {
        const char* Caller;
        const char* Target;
        GuildAuthority Asked, Result;
    } cases[] = {
        {"first", "member", Recruit, Recruit},        {"first", "member", Lieutenant, Member},
        {"first", "second", Member, Lieutenant},      {"first", "leader", Member, Leader},
        {"leader", "member", Lieutenant, Lieutenant}, {"leader", "member", Leader, Member},
        {"stranger", "member", Recruit, Member},
    };
    for (const auto& change : cases) {
        // Each row works on its own clone, so a granted change cannot affect the rows after it.
        const auto copy = DeepClone(guild);
        copy->ChangeAuthorityLevel(change.Caller, change.Target, change.Asked);
        EXPECT_EQ(copy->FindPlayer(change.Target)->Authority, change.Result) << change.Caller << " " << change.Target;
    }
    // Five of the seven rows are refused, with one log line each. The assertion stops the test
    // before log[0] could be read from an empty list.
    ASSERT_EQ(log.size(), 5u);
    // The first refusal is the second row. The text gives the caller's own rank, but for the
    // target the rank asked for, not the Member rank held.
    EXPECT_EQ(
        log[0],
        "someone without correct authorization tried to change someones authority first:Lieutenant member:Lieutenant");
}

TEST_F(GuildTest, OnlyTheLeaderHandsOver) {
    // Neither call may change a rank: the first caller is not the leader, and the second target is
    // no member. That the third call works shows the leader was not demoted by the failed attempt.
    guild->ChangeLeadership("first", "member");
    guild->ChangeLeadership("leader", "stranger");
    EXPECT_EQ(guild->FindPlayer("member")->Authority, GuildAuthority::Member);
    guild->ChangeLeadership("leader", "member");
    EXPECT_EQ(guild->FindPlayer("member")->Authority, GuildAuthority::Leader);
    EXPECT_EQ(guild->FindPlayer("leader")->Authority, GuildAuthority::Lieutenant);
}

TEST_F(GuildTest, OnlyMembersContribute) {
    // A member's gift raises both the member's contribution and the guild's experience. The
    // stranger's 7 reaches neither and leaves one log line.
    guild->AddContribution("member", 5);
    guild->AddContribution("stranger", 7);
    EXPECT_EQ(guild->FindPlayer("member")->Contribution, 5);
    EXPECT_EQ(guild->Experience, 5);
    EXPECT_THAT(log, ElementsAre("add contribution failed for some reason"));
}

TEST(Guild, ItsTextTwinsTravelAndReplaceTheLists) {
    const auto founded = Guild::NewGuild("Owls", "p", 3);
    EXPECT_THAT(founded->GuildId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The member list is written twice, as an array and as JSON text inside a string. The match
    // covers key order and escaping too.
    EXPECT_THAT(ToJson(founded),
                HasSubstr(R"("Players":[{"PlayerId":"p","Contribution":0,"Authority":3}],)"
                          R"("__playersBlob":"[{\"PlayerId\":\"p\",\"Contribution\":0,\"Authority\":3}]",)"
                          R"("Applications":[],"__applicationsBlob":"[]","Icon":3,)"));

    // The text twin replaces the array instead of adding to it, so "list" is gone. For
    // applications the number decides: 2 reads as false, although the plain key says true.
    const auto read = FromJson<Guild>(R"({"Players":[{"PlayerId":"list"}],"__playersBlob":"[{\"PlayerId\":\"text\"}]",)"
                                      R"("Icon":4,"AllowApplication":true,"__allowApplication":2})");
    EXPECT_THAT(read.GetPlayersArray(), ElementsAre("text"));
    EXPECT_EQ(read.Icon, 4);
    EXPECT_FALSE(read.AllowApplication());
}

TEST(PublicViews, NeverCarryPrivateIds) {
    Player player;
    // The public PlayerId of both views is filled from AccountId; the player's own PlayerId and
    // Token must not appear in either text.
    player.PlayerId = player.Token = "private";
    player.AccountId = "public";
    Social social;
    social.SetFromPlayer(player);
    Leaderboard row;
    row.SetFromPlayer(player);
    for (const std::string& text : {ToJson(social), ToJson(row)}) {
        EXPECT_THAT(text, HasSubstr(R"("PlayerId":"public")"));
        EXPECT_THAT(text, Not(HasSubstr("private")));
    }
    EXPECT_THAT(ToJson(SimplePlayer{.Token = "private", .AccountId = "private"}), Not(HasSubstr("private")));
}

TEST(Leaderboard, CountersStartFromNothing) {
    Leaderboard row;
    // Reading a missing counter gives 0 without creating the map. The first count creates it, and
    // the step is 1 unless given: 1 + 5 = 6.
    EXPECT_EQ(row.GetAchievement("ArenaWin"), 0);
    EXPECT_TRUE(row.Achievements.IsNull());
    row.IterateAchievement("ArenaWin");
    row.IterateAchievement("ArenaWin", 5);
    EXPECT_EQ(ToJson(row.Achievements), R"({"ArenaWin":6})");
}

TEST(HeroInn, OffersOnlyHeroesThatThePlayerLacks) {
    // Each draw returns its lower bound, so the choice among the heroes still lacking is fixed.
    const ScopedRandom first([](int32_t lower, int32_t) { return lower; });
    HeroInn inn{.Progress = 4};
    // The offer was not accepted, so the reset replaces it and clears the progress of 4. Heroes 1
    // and 5 are owned, which makes 6 the first candidate.
    inn.DailyReset(OwnerOf({1, 5}));
    EXPECT_EQ(ToJson(inn), ToJson(HeroInn{.HeroId = 6}));
    // A player who owns these nine has nothing left to be offered, and HeroId becomes -123.
    inn.GetNewHero(OwnerOf({1, 5, 6, 7, 8, 10, 59, 60, 79}));
    EXPECT_EQ(inn.HeroId, -123);
}

TEST(HeroInn, EachTaskCountsOnceADayUntilTheHeroIsOwned) {
    HeroInn inn{.HeroId = 7, .Accepted = true};
    // Nine helper calls earn nothing; the tenth, in the loop below, earns one point. Boss and
    // donation earn theirs at once, and the second round adds nothing, so Progress stays at 3.
    for (int i = 0; i < 9; ++i) inn.UpdateHelper();
    EXPECT_EQ(inn.Progress, 0);
    for (int i = 0; i < 2; ++i) {
        inn.UpdateHelper();
        inn.UpdateBoss();
        inn.UpdateDonation();
        EXPECT_EQ(inn.Progress, 3);
    }
    // An accepted offer survives the reset with its progress, while the day's task counts are
    // cleared. Owning hero 8 changes nothing; owning hero 7 ends the offer and resets the record.
    inn.DailyReset(OwnerOf({}));
    inn.CheckForHeroOwned(OwnerOf({8}));
    EXPECT_EQ(ToJson(inn), ToJson(HeroInn{.HeroId = 7, .Accepted = true, .Progress = 3}));
    inn.CheckForHeroOwned(OwnerOf({7}));
    EXPECT_EQ(ToJson(inn), ToJson(HeroInn{.HeroId = -123}));
}

TEST(Quest, ACopyJoinsTheTemplateWithTheProgress) {
    // Title and Max come from the template, Current and Complete from the progress. The template's
    // PlayerId and Claimed do not reach the copy.
    const auto entry = FromJson<Quest>(R"({"PlayerId":"p","Title":"Hunt","Max":5,"Claimed":true,"RewardPool":[{}]})");
    const auto copy = entry.Copy(FromJson<Quest>(R"({"Title":"old","Max":9,"Current":5,"Complete":true})"));
    EXPECT_EQ(ToJson(copy),
              ToJson(FromJson<Quest>(R"({"Title":"Hunt","Max":5,"Current":5,"Complete":true,"RewardPool":[{}]})")));
    EXPECT_EQ(copy->RewardPool[0], entry.RewardPool[0]);
}

TEST(ExperienceReport, NoProgressListsThePlayerThenTheHeroes) {
    Player player = OwnerOf({7, 8});
    player.Level = 3;
    player.Exp = 10;
    player.ExpToLevel = 90;
    const auto report = GameEndElementExperienceObject::GetNoProgressFromHeroes(player.HeroCollection, player);
    // The report holds the player plus two heroes; asserting the count first keeps the indexing
    // below within range.
    ASSERT_EQ(report.Count(), 3);
    // Without progress the before and after values are equal pairs: level 3, experience 10, need
    // 90.
    EXPECT_EQ(ToJson(report[0]), ToJson(GameEndElementExperienceObject{0, 3, 3, 10, 10, 90, 90, 0}));
    EXPECT_EQ(report[2]->Identifier, 8);
}

}  // namespace
}  // namespace model
