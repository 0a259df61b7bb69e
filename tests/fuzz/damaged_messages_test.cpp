#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "model/json/json.h"
#include "model/messages/model_type.h"
#include "model/messages/session_messages.h"
#include "model/records/equip_profile.h"
#include "model/records/simple_player.h"
#include "screens/campaign/map/level_ids.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "screens/campaign/quests/quest_notification.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fuzz/message_samples.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

/// The classes are dealt out over this many tests, which run side by side.
constexpr int Shares = 4;

/// Sends every kind of message, whole and damaged, to a scene. Any may be refused; none may crash the client or keep
/// it from answering the next good one.
class DamagedMessagesTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    DamagedMessagesTest() {
        ExpectError("");
        // A small account keeps the thousands of copies cheap.
        Account->CardCollection.resize(12);
        Account->EquipmentCollection.resize(4);
        Account->CardCollectionAchievement.resize(2);
        Account->CompleteQuests.resize(2);
    }

    /// `enter` goes to the scene afresh, and `answer` is the type with which that scene answers a greeting.
    void Sweep(const std::string& scene, const Action& enter, ModelType answer) {
        const auto staysIn = [&] { return ActiveScene() == scene && !Server().IsClosed; };
        enter();
        for (size_t i = GetParam(); i < MessageClasses().size(); i += Shares) {
            const MessageClass& kind = MessageClasses()[i];
            SCOPED_TRACE(kind.Name);
            for (const std::string& text : DamagedMessages(kind, *Account)) {
                ReceiveText(text);
                if (!staysIn()) enter();
            }
            RunFrames(10);
            if (!staysIn()) enter();
            Server().ForgetSent();
            Receive(ConnectionStateModel{.IsConnected = true});
            EXPECT_FALSE(Server().SentTexts(answer).empty());
        }
    }
};

TEST_P(DamagedMessagesTest, WhileLoading) {
    Sweep(
        "LoadingScene", [&] { ConnectFor(ClientServerType::Main); }, ModelType::Login);
}

TEST_P(DamagedMessagesTest, AtHome) {
    Sweep(
        "MainScene", [&] { OpenHome(); }, ModelType::Login);
}

TEST_P(DamagedMessagesTest, InBattle) {
    const auto enter = [&] {
        OpenBattle();
        Spawn(MakeHero(Jin, 1), 1, 1);
        Spawn(MakeHero(Wolf, 2, Team::Right), 2, 1);
    };
    Sweep("BattleScene", enter, ModelType::CreateGame);
}

INSTANTIATE_TEST_SUITE_P(Share, DamagedMessagesTest, testing::Range(0, Shares));

/// A reply whose list holds far more items than any screen shows.
struct LongList {
    const char* Name;
    int Type;
    std::string Field;
    /// Each list item; the fields before the list, each with a comma after it; and what closes the records that the
    /// list is in.
    std::string Item = "{}";
    std::string Before;
    std::string After;
    /// A list that scrolls makes views only for the items in sight, and so leaves nothing out.
    bool Scrolls = false;

    /// The field with its long list.
    std::string Items() const {
        constexpr int items = 200'000;
        std::string list;
        list.reserve((Item.size() + 1) * items + Field.size() + 5);
        list.append("\"").append(Field).append("\":[");
        for (int i = 0; i < items; ++i) list.append(i == 0 ? "" : ",").append(Item);
        return list.append("]");
    }

    std::string Text() const { return fmt::format(R"({{"ModelType":{},{}{}{}}})", Type, Before, Items(), After); }
};

/// Each such list is shown as far as its screen can hold it, with one line in the log for the rest, and the client
/// answers the next message as before.
class LongListsTest : public BattleTest {
protected:
    /// Far fewer than one new node for each item; a reward or a card is drawn with a few dozen.
    static constexpr int64_t MostNewNodes = 5000;

    void Expect(const std::vector<LongList>& lists, const std::string& scene, const Action& enter, ModelType answer) {
        int leftOut = 0;
        const LogHook watch{[&](LogType, const std::string& line) { leftOut += Contains(line, "are left out"); }};
        for (const LongList& list : lists) {
            SCOPED_TRACE(list.Name);
            if (ActiveScene() != scene || Server().IsClosed) enter();
            RunFrames(2);
            const int64_t before = NodeCount();
            leftOut = 0;
            ReceiveText(list.Text());
            RunFrames(10);
            EXPECT_LT(NodeCount() - before, MostNewNodes);
            EXPECT_EQ(leftOut, list.Scrolls ? 0 : 1);

            if (ActiveScene() != scene || Server().IsClosed) enter();
            Server().ForgetSent();
            Receive(ConnectionStateModel{.IsConnected = true});
            EXPECT_FALSE(Server().SentTexts(answer).empty());
        }
    }

    static int64_t NodeCount() {
        return static_cast<int64_t>(World::Current().Root().Tree(Search::IncludeInactive).size());
    }

    static bool Contains(std::string_view line, std::string_view part) { return line.find(part) != line.npos; }
};

TEST_F(LongListsTest, AtHome) {
    const std::string card = R"({"Identifier":1})", hero = R"({"Identifier":4})";
    const std::string item = ToJson(Account->EquipmentCollection.front());
    Expect(
        {{"card pack", 17, "ObtainedCards", card},
         {"card fusion", 23, "Cards", card, R"("NewCollection":[],)"},
         {"equipment fusion", 30, "Equipment", item, R"("NewCollection":[],)"},
         {"guilds", 69, "Result", "{}", "", "", true},
         {"guild members", 68, "Players", "{}", R"("Result":{"GuildId":"g",)", "}", true},
         {"lobby heroes", 35, "ActiveHeroes", hero},
         {"viewed player", 53, "HeroCollection", hero, R"("Player":{)", "}"},
         {"used item", 48, "Rewards"},
         {"quest rewards", 28, "Rewards", "{}", R"("QuestId":1,)"},
         {"claimed quest", 28, "Rewards", "{}", R"("QuestId":1,"Claim":true,)"},
         {"claimed mail", 39, "Rewards", "{}", R"("Claim":true,)"}},
        "MainScene", [&] { OpenHome(); }, ModelType::Login);
}

/// The long lists of the player's own record come in one account reply, and each panel that shows one opens in turn.
TEST_F(LongListsTest, InTheOwnRecord) {
    OpenHome();
    Player account = *Account;
    account.HeroCollection = List<Shared<Hero>>::Empty();
    account.MailList = List<Shared<Quest>>::Empty();
    account.CardCollectionAchievement = List<Shared<Card>>::Empty();
    account.EquipProfileCollection = Make<EquipProfileCollection>();
    account.EquipProfileCollection->Profile1 = Make<EquipProfile>();
    account.EventList = List<String>::Empty();
    std::string reply = fmt::format(R"({{"ModelType":16,"BannerHeroes":[],"Player":{}}})", ToJson(account));
    const std::string item = std::to_string(Account->EquipmentCollection.front()->ElementId);
    for (const LongList& list :
         {LongList{"roster", 0, "HeroCollection", R"({"Identifier":4})"},
          LongList{"mail", 0, "MailList", R"({"Title":"Post","Max":1})"},
          LongList{"collection book", 0, "CardCollectionAchievement", R"({"Identifier":1})"},
          LongList{"gear profile", 0, "Collection", item}, LongList{"card banner", 0, "BannerHeroes", "4"},
          LongList{"queued quests", 0, "EventList", R"("{\"ModelType\":28,\"QuestId\":1}")"}}) {
        const std::string empty = fmt::format(R"("{}":[])", list.Field);
        const size_t place = reply.find(empty);
        ASSERT_NE(place, reply.npos) << list.Field;
        reply.replace(place, empty.size(), list.Items());
    }

    int leftOut = 0, toastsLeftOut = 0;
    const LogHook watch{[&](LogType, const std::string& line) {
        leftOut += Contains(line, "are left out");
        toastsLeftOut += Contains(line, "quest toasts are left out");
    }};
    ReceiveText(std::move(reply));
    RunFrames(2);
    // Each queued quest is a toast, and they go by themselves.
    EXPECT_LE(Find("#QuestNotificationPane/Content").ChildCount(), QuestNotificationPane::MostToasts);
    EXPECT_EQ(toastsLeftOut, 1);
    Run(7);
    const struct {
        const char* Name;
        std::vector<const char*> Open;
        const char* Close;
        /// Lines in the log; a list that scrolls leaves nothing out.
        int LeftOut;
    } panels[] = {{"roster", {"#HeroesBtn"}, "#HeroesPanel/ExitBtn", 1},
                  {"gear profiles", {"#HeroesBtn", "#HeroesPanel/Tabs/Tab5"}, "#HeroesPanel/ExitBtn", 2},
                  {"mail", {"#MailBtn"}, "#MailPanel/ExitBtn", 0},
                  {"collection book", {"#CollectionBtn"}, "#CollectionPanel/ExitBtn", 1},
                  {"card banner", {"#CardStoreBtn"}, "#StorePanel/ExitBtn", 1}};
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.Name);
        const int64_t before = NodeCount();
        leftOut = 0;
        for (const char* step : panel.Open) Tap(step);
        RunFrames(10);
        EXPECT_LT(NodeCount() - before, MostNewNodes);
        EXPECT_EQ(leftOut, panel.LeftOut);
        Tap(panel.Close);
    }
    leftOut = 0;
    Home().UiContainer->BattlePrepPanel->Show(Home(), "1-1", Difficulty::Normal);
    RunFrames(2);
    EXPECT_EQ(leftOut, 1) << "the heroes to choose from for a battle";

    Server().ForgetSent();
    Receive(ConnectionStateModel{.IsConnected = true});
    EXPECT_FALSE(Server().SentTexts(ModelType::Login).empty());
}

TEST_F(LongListsTest, InBattle) {
    const auto enter = [&] {
        OpenBattle();
        Spawn(MakeHero(Jin, 1), 1, 1);
    };
    Expect({{"hand", 81, "Hand", R"({"Identifier":1})", R"("Turn":2,)"},
            {"quest rewards", 28, "Rewards", "{}", R"("QuestId":1,)"},
            {"result rewards", 83, "Rewards", "{}", R"("Win":true,)"},
            {"result heroes", 83, "Heroes", R"({"Identifier":4,"AfterLevel":2})", R"("Win":true,)"}},
           "BattleScene", enter, ModelType::CreateGame);
}

/// A battle opens with no more commanders than its field has places for.
TEST_F(LongListsTest, AmongTheCommanders) {
    const LongList commanders{"commanders", 0, "Players", ToJson(Game.Players.back())};
    Game.Players = List<Shared<SimplePlayer>>::Empty();
    Game.Player = Account;
    std::string created = Game.JsonSerialize();
    const std::string empty = R"("Players":[])";
    const size_t place = created.find(empty);
    ASSERT_NE(place, created.npos);
    created.replace(place, empty.size(), commanders.Items());

    int leftOut = 0;
    const LogHook watch{[&](LogType, const std::string& line) { leftOut += Contains(line, "are left out"); }};
    Globals::Get().GameModel = Make<CreateGameModel>(
        CreateGameModel{.PlayerId = Account->PlayerId, .Mode = BattleMode::Story, .BattleData = "1-4"});
    ConnectFor(ClientServerType::Battle);
    ReceiveText(std::move(created));
    WaitUntil([] { return FindInWorld<GameManager>() && Battle().Floor; });
    Receive(FirstTurn());
    WaitUntil([] { return Battle().IsLoaded; });
    RunFrames(10);
    EXPECT_EQ(Battle().Players.size(), 8U);
    EXPECT_EQ(leftOut, 1);

    Server().ForgetSent();
    Receive(ConnectionStateModel{.IsConnected = true});
    EXPECT_FALSE(Server().SentTexts(ModelType::CreateGame).empty());
}

}  // namespace
}  // namespace game
