/*
 * Checks the guild, player list and leaderboard screens by what they show and which requests they
 * send. SocialTest feeds replies in by hand, so a test decides what a list holds and reads the
 * visible rows back by selector. SocialJourney instead waits for replies to what it does, and so
 * plays whole sequences in which later steps depend on earlier ones. Rows and popups are shared
 * between screens, so a popup must be closed before the next row can be tapped.
 */
#include "core/panels/panel_base.h"
#include "model/messages/guild_messages.h"
#include "model/messages/social_messages.h"
#include "model/records/guild.h"
#include "model/records/rankings.h"
#include "social/guilds/guild_members.h"
#include "social/players/player_adapters.h"
#include "tests/fixtures/journey_test.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using Rank = GuildAuthority;

class SocialTest : public GameTest {
protected:
    // The name serves as the player id too, so entries in one list need different names. The age
    // is in minutes: 180 gives a last activity three hours back.
    static Shared<Social> Someone(String name, int32_t level = 20, double minutesAgo = 0) {
        const auto social = Make<Social>();
        social->PlayerId = social->PlayerName = name;
        social->Level = level;
        social->MainHero = 4;
        social->LastActive = DateTime::Now().AddMinutes(-minutesAgo);
        return social;
    }

    /// The player has that rank among one member of each rank, who is named by the rank's initial.
    void ReceiveGuild(Rank mine) {
        // The new guild's first member is the player, whose rank is then overwritten. The social
        // records added below cover the three other members but not the player, whose own row is
        // therefore titled "Unknown".
        GetGuildModel reply{.Result = Guild::NewGuild("<b>Watch", Account->AccountId, 99)};
        reply.Result->Players[0]->Authority = mine;
        reply.Result->Applications.Add(Someone("Hopeful"));
        for (const auto& [name, rank] : {std::pair{"R", Rank::Recruit}, {"L", Rank::Lieutenant}, {"M", Rank::Member}}) {
            reply.Result->Players.Add(Make<GuildPlayer>(GuildPlayer{name, 10, rank}));
            reply.SocialResult.Add(Someone(name));
        }
        Receive(reply);
    }

    /// The popup's buttons for the row of that name, beside the profile.
    Strings ActionsFor(const std::string& name) {
        Tap('"' + name + '"');
        Strings shown;
        // The result follows the order of this list, so expected actions must be written in the
        // same order.
        for (const char* id : {"Promote", "Demote", "Kick", "ChangeLeadership", "Approve", "Message", "Invite"}) {
            if (IsVisible(std::string{"#PlayerViewerPopup/"} + id)) shown.emplace_back(id);
        }
        // The popup is closed so that the next row can be tapped and its buttons do not carry over
        // into the next check.
        Find("#PlayerViewerPopup").Get<PanelBase>().Close();
        return shown;
    }

    // Reads rows from index 0 until one is not visible. A hidden row ends the column, so rows
    // after it are not reported.
    Strings Column(const std::string& target) const {
        Strings texts;
        for (int i = 0; IsVisible(fmt::format("{}@{}", target, i)); ++i)
            texts.push_back(Text(fmt::format("{}@{}", target, i)));
        return texts;
    }
};

TEST_F(SocialTest, EachRankIsOfferedWhatItMayDo) {
    OpenHome();
    // A lieutenant may act on those below: a recruit can be promoted but not demoted, a member the
    // reverse, and another lieutenant is out of reach. A leader can also raise a member or hand
    // over the leadership, but gets no action on their own row, "Unknown".
    const std::tuple<Rank, const char*, Strings> cases[] = {
        {Rank::Member, "R", {}},
        {Rank::Lieutenant, "R", {"Promote", "Kick"}},
        {Rank::Lieutenant, "M", {"Demote", "Kick"}},
        {Rank::Lieutenant, "L", {}},
        {Rank::Leader, "M", {"Promote", "Demote", "Kick", "ChangeLeadership"}},
        {Rank::Leader, "L", {"Demote", "Kick", "ChangeLeadership"}},
        {Rank::Leader, "Unknown", {}}};
    for (const auto& [mine, target, actions] : cases) {
        ReceiveGuild(mine);
        EXPECT_EQ(ActionsFor(target), actions) << EnumName(mine) << " on " << target;
        // The comparison depends on the ranks being declared in rising order. The count of 1 is
        // the application from Hopeful.
        EXPECT_EQ(IsVisible("\"Recruitment (1)\""), mine >= Rank::Lieutenant);
        EXPECT_EQ(IsVisible("#GuildPanel/LeaveBtn"), mine != Rank::Leader);
    }
    // The last case made the player leader, so their row comes first. The others follow by falling
    // rank, although the reply listed them as recruit, lieutenant and member.
    EXPECT_EQ(Column("#PlayerHolder/PlayerName"), (Strings{"Unknown", "L", "M", "R"}));
    EXPECT_EQ(Text("#GuildPanel/GuildName"), "<b>Watch");

    ReceiveGuild(Rank::Lieutenant);
    Tap("\"Admin\"");
    Tap("#GuildPanel/Icons");
    Tap("#SaveAdmin");
    EXPECT_EQ(LastSent<GuildChangeMessageModel>().Icon, 0);
    // A lieutenant can open the administration page and save it, but the button that disbands the
    // guild does not respond.
    EXPECT_FALSE(Find("#DisbandBtn").Get<Button>().IsInteractable());
}

TEST_F(SocialTest, EmptyRepliesShowAsEmptyAndLiftTheOverlay) {
    OpenHome();
    // Raises the overlay by hand, as if a request were pending, so that each reply has to lift it
    // even when it carries no data.
    const auto answer = [this](const auto& reply) {
        Home().SetLoadingScreen(true);
        Receive(reply);
        EXPECT_FALSE(Home().LoadingScreen->IsEnabled);
    };
    answer(GetGuildModel{});
    EXPECT_FALSE(IsVisible("#GuildPanel"));
    answer(SocialModel{});
    answer(LeaderboardModel{});
    answer(GetAllGuildsModel{});
    Wait("\"No guild has been founded yet.\"", 1);
    answer(ViewPlayerModel{});
    Wait("\"This player has no heroes.\"", 1);
}

TEST_F(SocialTest, ListsAreFilteredOrderedAndAskedForOnce) {
    OpenHome();
    Tap("#Hud/SocialBtn");
    // Level 4 is left out and level 5 is kept, and the empty entry is skipped. New comes before
    // Old because of the more recent activity, not because of the level.
    Receive(SocialModel{.All = {Someone("Low", 4), Someone("Old", 5, 180), nullptr, Someone("New", 12)}});
    Run(0.5f);
    EXPECT_EQ(Column("#SocialPanel/Holder/PlayerName"), (Strings{"New", "Old"}));
    EXPECT_EQ(Column("#SocialPanel/LastLogin"), (Strings{"Online Now!", "Last Online: 3 hours ago"}));
    Tap("#SocialPanel/NavigationBtn");
    Tap("#NavigationPanel/LeaderboardBtn");
    EXPECT_FALSE(IsVisible("#NavigationPanel"));

    // The first three rows have progress 14, 15 and 16, but the one with 16 has no name and is
    // dropped. That leaves 15 on top, shown as chapter 1, area 1, and then 14, shown as chapter 0,
    // area 14. The other 79 rows are cut to 51.
    LeaderboardModel board;
    for (int32_t i = 0; i < 80; ++i) {
        const auto row = Make<Leaderboard>();
        row->PlayerName = i == 2 ? "" : std::to_string(i);
        row->PlayerModel = 4;
        row->SetAchievement("AdventureNormal", i < 3 ? 14 + i : 0);
        if (i == 7) row->SetAchievement("ArenaLoss", 3);
        if (i == 9) row->SetAchievement("ArenaWin", 1);
        board.Leaderboard.Add(row);
    }
    Receive(board);
    Run(0.5f);
    EXPECT_EQ(Find("#LeaderboardPanel/Holder").Get<VirtualList>().Count(), 51);
    EXPECT_EQ(Text("#LeaderboardPanel/LastLogin@0"), "Chapter: 1 Area: 1");
    EXPECT_EQ(Text("#LeaderboardPanel/LastLogin@1"), "Chapter: 0 Area: 14");
    Tap("#ArenaView");
    // The arena view keeps the two rows that have a win or a loss, and puts the win first even
    // though that row came later in the reply.
    EXPECT_EQ(Column("#LeaderboardPanel/LastLogin"), (Strings{"Wins: 1 Loses: 0", "Wins: 0 Loses: 3"}));
    Tap("#AdventureHardView");
    Wait("\"Nobody is here yet.\"", 1);
    Tap("#LeaderboardPanel/ExitBtn");
    Tap("#SocialPanel/ExitBtn");
    Tap("#Hud/LeaderboardBtn");
    EXPECT_EQ(Find("#LeaderboardPanel/Holder").Get<VirtualList>().Count(), 51);
    // The board was opened twice, from the navigation panel and from the home screen, but
    // requested once; the second opening uses the rows already received.
    EXPECT_EQ(Sent<LeaderboardModel>().size(), 1u);
}

TEST_F(SocialTest, ALongGuildNameGivesWayToThePlayersName) {
    const std::string guild = "Wardens of the Long Marsh, of the Seven Hollows and of the Grey Hills beyond";
    const auto nameShows = [&](const std::string& list) {
        Run(0.5f);
        const Label& name = Find(list + "/PlayerName@0").Get<Label>();
        const Label& above = Find(list + "/GuildName@0").Get<Label>();
        // The player's name must be complete, while the guild's name stays on one line and takes
        // the cut.
        EXPECT_EQ(std::tuple(name.Text(), name.Layout().IsCut()), std::tuple("Maren", false)) << list;
        EXPECT_EQ(std::tuple(above.Text(), above.Layout().LineCount()), std::tuple(guild, 1)) << list;
        // It keeps the row's type size, and ends in an ellipsis.
        EXPECT_TRUE(above.Layout().IsCut()) << list;
        EXPECT_EQ(above.Layout().Glyphs().front().Size, above.GetLabelStyle().Font.Size) << list;
        ExpectNoLayoutFaults();
    };
    OpenHome();
    const auto member = Someone("Maren");
    member->GuildName = guild;
    Tap("#Hud/SocialBtn");
    Receive(SocialModel{.All = {member, Someone("Solo", 20, 5)}});
    nameShows("#SocialPanel/Holder");
    EXPECT_EQ(Text("#SocialPanel/Holder/PlayerName@1"), "Solo");
    // Without a guild the label is hidden, not left as an empty line.
    EXPECT_FALSE(IsVisible("#SocialPanel/Holder/GuildName@1"));

    const auto row = Make<Leaderboard>();
    row->PlayerName = "Maren";
    row->GuildName = guild;
    row->PlayerModel = 4;
    Tap("#SocialPanel/ExitBtn");
    Tap("#Hud/LeaderboardBtn");
    Receive(LeaderboardModel{.Leaderboard = {row}});
    nameShows("#LeaderboardPanel/Holder");
}

TEST_F(SocialTest, RowsAreInsertedAndRemovedWithinTheList) {
    OpenHome();
    Tap("#Hud/SocialBtn");
    Receive(SocialModel{.All = {Someone("A", 9, 1), Someone("D", 9, 2)}});
    auto& list = Find("#SocialPanel/Holder").Get<SocialAdapter>();
    // Starting from A and D, the insertion at 1 gives A, B, C, D, and the removal at 0 gives B, C,
    // D. Taking two from index 2 then reaches past the end, and 4 is beyond the last place to
    // insert, so it throws even with nothing to add. Neither failed call may change the list.
    list.AddItemsAt(1, {Someone("B"), Someone("C")});
    list.RemoveItemsFrom(0, 1);
    EXPECT_THROW(list.RemoveItemsFrom(2, 2), std::out_of_range);
    EXPECT_THROW(list.AddItemsAt(4, {}), std::out_of_range);
    RunFrames(2);
    EXPECT_EQ(Column("#SocialPanel/Holder/PlayerName"), (Strings{"B", "C", "D"}));
}

TEST_F(SocialTest, ApplicantRowsAreRecycledAndAnsweredInPlace) {
    OpenHome();
    Node& node = Instantiate("VirtualList", {{"id", "Applicants"}, {"cell", "0 76"}}, Find("#Popups"));
    // This row is there to supply the prefab that the list copies, and is hidden so that it does
    // not show as an applicant itself.
    Node& sample = Instantiate("GuildSocialRow", Find("#Popups"));
    sample.SetActive(false);
    node.Add<SocialListAdapter>().Refresh({Someone("A"), Someone("B")}, Prefab<SocialObject>{*sample.Source()});
    RunFrames(2);
    EXPECT_EQ(Column("#Applicants/PlayerName"), (Strings{"A", "B"}));

    std::string answers;
    // Refreshing an existing row for somebody else must also replace its callbacks. Approval is
    // the first and refusal the second, and the taps come in the opposite order, so swapped
    // buttons would give "yes no ".
    node.FindInChildren<GuildSocialObject>()->RefreshData(
        *Someone("C"), [&] { answers += "yes "; }, [&] { answers += "no "; });
    Tap("#Applicants/Deny");
    Tap("#Applicants/Approve");
    EXPECT_EQ(answers, "no yes ");
}

TEST_F(SocialTest, AShortcutOpensWhatTheHomeButtonOfItsCaptionOpens) {
    OpenHome();
    // The pair shows that the two screens may use different ids for one destination: the shortcut
    // BattleBtn matches StoryBtn on the home screen. Caption and opened texts are compared, so
    // either side can be reworded if the other follows.
    for (const auto& [shortcut, button] : {std::pair{"AdventureBtn", "AdventureBtn"}, {"BattleBtn", "StoryBtn"}}) {
        const std::string caption = Text(std::string{"#Hud/"} + button);
        Tap(std::string{"#Hud/"} + button);
        const Strings opened = Texts("#Panels");
        Tap("#Panels/ExitBtn");
        Tap("#NavigatorBtn");
        EXPECT_EQ(Text(std::string{"#NavigationPanel/"} + shortcut), caption);
        Tap(std::string{"#NavigationPanel/"} + shortcut);
        EXPECT_EQ(Texts("#Panels"), opened);
        Tap("#Panels/ExitBtn");
    }
}

TEST_F(SocialTest, TheGuildShortcutIsLockedBelowLevel15) {
    Account->Level = 14;
    OpenHome();
    Tap("#NavigatorBtn");
    ExpectNoLayoutFaults();
    // Below the required level a blocker covers the shortcut and takes the tap. It explains the
    // lock, and no request for guilds is sent.
    Tap("#GuildBtn/Blocker");
    Wait("\"Guild unlocks at level 15\"", 1);
    EXPECT_TRUE(Sent<GetAllGuildsModel>().empty());
}

TEST_F(SocialTest, TheGuildShortcutAsksForThePlayersGuildAndCloses) {
    Account->Level = 20;
    OpenHome();
    // Without a guild the shortcut asks for the list of guilds; with one it asks for the player's
    // own. One request for the list after both rounds shows that the second took the other path.
    for (const char* guild : {"", "g1"}) {
        Home().Player->GuildId = guild;
        Tap("#NavigatorBtn");
        Tap("#NavigationPanel/GuildBtn");
        EXPECT_FALSE(IsVisible("#NavigationPanel")) << guild;
        // No reply is given in this test, so the overlay is lifted by hand before the second round
        // taps again.
        Home().SetLoadingScreen(false);
    }
    EXPECT_EQ(Sent<GetAllGuildsModel>().size(), 1u);
    EXPECT_EQ(LastSent<GetGuildModel>().PlayerId, Account->PlayerId);
}

class SocialJourney : public JourneyTest {
protected:
    // Picks an action in the popup of a named row and waits for the answer. Pass false for actions
    // that run without a confirmation, since the tap on Ok would otherwise find no dialog.
    void Choose(const std::string& name, const std::string& action, bool asks = true) {
        Tap('"' + name + '"');
        Tap("#PlayerViewerPopup/" + action);
        if (asks) Tap("#AnnouncementPanel/Ok");
        WaitForReply();
    }
};

TEST_F(SocialJourney, FoundsAndRunsAGuild) {
    OpenHome();
    Tap("#GuildButton");
    Wait("\"Lantern Watch\"");
    ExpectNoLayoutFaults();
    Tap("#CreateButton");
    Tap("#NameField");
    Type("Marsh Kings");
    Tap("#CreationPopup/Icons");
    Tap("#CreateFinalBtn");
    Wait("#GuildPanel");
    // The caption carries the number of open applications, so these taps also check that it falls
    // from 2 to 1 after the first approval.
    Tap("\"Recruitment (2)\"");
    Choose("Isbeth", "Approve", false);
    Tap("\"Recruitment (1)\"");
    Choose("Sefa", "Approve", false);
    Choose("Sefa", "Kick");
    Choose("Isbeth", "Promote");
    // Row 0 is the founder and row 1 is Isbeth, whose promotion gives the rank Member. Sefa was
    // approved and then removed, and must be gone from the list.
    EXPECT_EQ(Text("#PlayerHolder/Rank@1"), "Member");
    EXPECT_FALSE(IsVisible("\"Sefa\""));
    Tap("\"Isbeth\"");
    ExpectNoLayoutFaults();
    Find("#PlayerViewerPopup").Get<PanelBase>().Close();
    Tap("\"Admin\"");
    ExpectNoLayoutFaults();
    Tap("#DisbandBtn");
    Tap("#AnnouncementPanel/Ok");
    // The disbanding is complete once the player's guild id is empty, and only then can the guild
    // button lead to the list again.
    WaitUntil([] { return Home().Player->GuildId.empty(); });
    EXPECT_FALSE(IsVisible("#GuildPanel"));

    Tap("#GuildButton");
    Wait("#ApplyBtn");
    Tap("#ApplyBtn");
    Wait("#GuildPanel");
    Tap("#GuildPanel/ExitBtn");
    Tap("#OpenChatBtn");
    Wait("#Tabs/Tab2");
    Tap("#Tabs/Tab2");
    Tap("#InputField");
    Type("hello <Card=1:2> <Card=2:5> <Card=3:1> <Dmg=12>");
    Press(Key::Enter);
    // Waits for the typed line to appear as a row under the player's own name, which needs the
    // guild channel to be joined first.
    Wait("#ChatBox/Message");
    EXPECT_EQ(Text("#ChatBox/PlayerName"), Account->PlayerName);
}

TEST_F(SocialJourney, LooksAtAnotherPlayerFromTheRankings) {
    OpenHome();
    Tap("#Hud/SocialBtn");
    WaitForReply();
    ExpectNoLayoutFaults();
    Tap("#SocialPanel/ExitBtn");
    Tap("#Hud/LeaderboardBtn");
    WaitForReply();
    ExpectNoLayoutFaults();
    EXPECT_TRUE(IsVisible("\"Lantern Watch\""));
    Choose("Maren", "ViewProfile", false);
    EXPECT_EQ(Text("#PlayerViewerPanel/PlayerName"), "Lvl.50 Maren");
    ExpectNoLayoutFaults();
    Tap("#PlayerViewerPanel/WeaponXform");
    Wait("#EquipmentViewerPanel", 1);
    // Another player's item can be looked at, but the buttons for selling and locking it must be
    // absent.
    EXPECT_FALSE(IsVisible("#EquipmentViewerPanel/SellBtn") || IsVisible("#EquipmentViewerPanel/LockButton"));
}

}  // namespace
}  // namespace game
