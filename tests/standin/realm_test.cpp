/*
 * Checks rules that hold across the whole server, such as undoing refused requests and starting a
 * new day, and then account creation, payment and rewards directly on Player objects. The
 * connected tests sign a client in, send requests and use Reload to see the account as the server
 * has it. A PlayerRef taken beforehand keeps the old state to compare with. Time moves only where
 * a test advances Clock, and work scheduled with After waits for that.
 */
#include <set>

#include "model/messages/progress_messages.h"
#include "model/records/hero_inn.h"
#include "model/records/quest.h"
#include "model/rules/helpers.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/new_account.h"
#include "standin/accounts/rewards.h"
#include "standin/tables/tables.h"
#include "tests/standin/standin_fixture.h"

namespace standin {
namespace {

using namespace model;
using namespace testing;

TEST_F(StandinTest, ARefusedRequestChangesNothing) {
    Realm().Main.On<CurrencyStatusModel>([](Request& request, const CurrencyStatusModel& wish) {
        // Gives and saves before it pays, so a payment that fails comes after two changes that
        // have to be undone.
        GiveCard(*request.Player(), 1, ColorLevel::Red);
        request.Realm.Database.SaveText("Wishes", std::to_string(wish.Gold), "granted");
        Pay(*request.Player(), {{Coin::Gold, wish.Gold}});
    });
    TestClient& client = SignIn();
    const PlayerRef before = client.Account;
    // One gold more than the player has, so Pay refuses after the card and the text have been
    // written.
    EXPECT_EQ(client.Refused(CurrencyStatusModel{.Gold = before->Gold + 1}), "You cannot afford this.");
    client.Send(CurrencyStatusModel{.Gold = 7});
    EXPECT_EQ(client.Reload().Gold, before->Gold - 7);
    // One card more, not two, and below only the key of the granted wish: nothing is left of the
    // refused one.
    EXPECT_EQ(client.Account->CardCollection.Count(), before->CardCollection.Count() + 1);
    EXPECT_THAT(Realm().Database.Keys("Wishes"), ElementsAre("7"));
}

TEST_F(StandinTest, BadInputIsAnsweredAndTheNextRequestHandled) {
    TestClient& client = SignIn();
    // No text, JSON that is cut off, a type number of 4242, and an array where a name belongs.
    // Each must get its own ErrorModel and leave the connection usable.
    for (const char* text : {"", "{", R"({"ModelType":4242})", R"({"ModelType":18,"NewName":[]})"}) {
        client.SendText(text);
        client.Await<ErrorModel>();
    }
    // Takes the entries out while counting them, one for each bad text.
    EXPECT_THAT(std::exchange(Logged, {}), SizeIs(4));
    client.Refused(ChangeUsernameModel{.NewName = "ab"});
    client.Send(BugEncounteredModel{.Message = "It broke", .StackTrace = {"one", "two"}});
    EXPECT_EQ(client.Reload().PlayerName, "");
    EXPECT_THAT(Realm().Database.Keys("BugReports"), SizeIs(1));
}

TEST_F(StandinTest, ADayStartsAtTheServersMidnight) {
    TestClient& client = SignIn();
    // Leaves traces of a used day, five runs and no arena keys, which the new day has to reset.
    Arrange(client, [](Player& player) {
        player.DailyDungeonTracker["100-1"] = 5;
        player.ArenaKeys = 0;
    });
    EXPECT_EQ(client.Await<QuestCompleteModel>().QuestType, QuestType::Daily);
    // 11.9 hours stay within the day and 12.1 in all pass midnight, so this relies on the clock
    // starting at about noon.
    Clock.Advance(TimeSpan::FromHours(11.9));
    EXPECT_EQ(client.Reload().DailyDungeonTracker.Get("100-1"), 5);

    Clock.Advance(TimeSpan::FromHours(0.2));
    // No request comes before this, so the server has to send the new day's state by itself.
    const PlayerRef tomorrow = client.Await<ResumePlayerProgressModel>().Player;
    EXPECT_EQ(tomorrow->DailyDungeonTracker.Get("100-1"), 0);
    EXPECT_EQ(tomorrow->ArenaKeys, 10);
    EXPECT_FALSE(tomorrow->CompleteQuests.Any([](const auto& quest) { return quest->Complete; }));
}

TEST_F(VeteranTest, ANoticeForAnAbsentPlayerArrivesOnceWithTheAccount) {
    // Logs in without resuming, so the player has no main connection when the notice falls due and
    // it has to be kept with the account.
    const std::string token = LogIn("device").Token;
    Realm().After(TimeSpan::FromMinutes(1),
                  [&] { Realm().Notify(Realm().Accounts.FindByToken(token), LevelUpModel{}); });
    Clock.Advance(TimeSpan::FromMinutes(1));
    EXPECT_THAT(Resume(token).Account->EventList, Contains(LevelUpModel{}.JsonSerialize()));
    // The same token resumes again, but the first Resume has used the notice up.
    EXPECT_THAT(Resume(token).Account->EventList, Not(Contains(LevelUpModel{}.JsonSerialize())));
}

TEST_F(StandinTest, ASecondStandinCannotShareTheAccounts) {
    SignIn();
    Restart();
    // The restarted realm is still running on the same options, so a second one must fail while it
    // is being built.
    EXPECT_THROW(Standin{Realm().Options}, std::runtime_error);
}

TEST(Accounts, BothKindsHaveDecksThatCanBePlayed) {
    for (const PlayerRef& player : {MakeNewPlayer(), MakeVeteran(0)}) {
        // One set for cards and equipment together, since an ElementId may not repeat even between
        // the two; insert reports a repeat as false.
        std::set<int32_t> ids;
        for (const auto& card : player->CardCollection) EXPECT_TRUE(ids.insert(card->ElementId).second);
        for (const auto& item : player->EquipmentCollection) EXPECT_TRUE(ids.insert(item->ElementId).second);
        EXPECT_EQ(player->Decks.Count(), player->DeckCount);
        for (const auto& deck : player->Decks) {
            for (const int32_t hero : deck->Heroes) EXPECT_TRUE(FindHero(*player, hero));
            // A card's DeckId is a set of flags, so one card can count towards several decks.
            const auto cards = player->CardCollection.Where(
                [&](const auto& card) { return HasFlag(card->DeckId, static_cast<DeckId>(deck->DeckId)); });
            EXPECT_THAT(cards.Count(), AllOf(Ge(1), Le(Helpers::DeckLimit(player->Level).Maximum)));
        }
    }
}

TEST(Wallet, PaysAllOrNothing) {
    Player player;
    player.Gold = 100;
    player.AddBasicCurrency(BasicCurrency::VoidToken, 5);
    // The gold alone could be paid, but six tokens are asked of five, so the gold must stay too.
    EXPECT_FALSE(TryPay(player, {{Coin::Gold, 10}, {BasicCurrency::VoidToken, 6}}));
    // Each 60 fits into 100, but together they make 120: prices in the same coin have to be added
    // up before they are compared.
    EXPECT_FALSE(TryPay(player, {{Coin::Gold, 60}, {Coin::Gold, 60}}));
    EXPECT_FALSE(TryPay(player, {{Coin::Gold, -1}}));
    // Cut to 32 bits this price would be 1, which the player could afford.
    EXPECT_FALSE(TryPay(player, {{Coin::Gold, (int64_t{1} << 32) + 1}}));
    // Needs the full 100 gold, which also shows that the refused payments took nothing.
    EXPECT_TRUE(TryPay(player, {{Coin::Gold, 100}, {BasicCurrency::VoidToken, 2}}));
    EXPECT_EQ(player.Gold, 0);
    // Three tokens are left, so the sum would pass INT32_MAX; the balance stops there instead of
    // wrapping.
    Give(player, BasicCurrency::VoidToken, INT32_MAX);
    EXPECT_EQ(Balance(player, BasicCurrency::VoidToken), INT32_MAX);
}

TEST(Rewards, LandInTheBalanceThatTheClientShows) {
    // Names do not match throughout: a white gem counts as blue, an orange book as yellow, and a
    // pink gem is told by its Identifier instead of its Color.
    const std::pair<Reward, Currency> cases[] = {
        {{.Type = RewardType::Stamina}, Coin::Stamina},
        {{.Type = RewardType::XpPotion, .Level = 4}, BasicCurrency::XpPotExtraLarge},
        {{.Type = RewardType::Gem, .Level = 2, .Color = ColorLevel::White}, BasicCurrency::GemBlueSquare},
        {{.Type = RewardType::Gem, .Level = 0, .Color = ColorLevel::Red}, BasicCurrency::GemRedCircle},
        {{.Type = RewardType::Gem, .Identifier = "Pink", .Level = 4}, BasicCurrency::GemBigPink},
        {{.Type = RewardType::GemPack, .Level = 5}, BasicCurrency::GemPack5},
        {{.Type = RewardType::Book, .Level = 2, .Color = ColorLevel::Orange}, BasicCurrency::BookLargeYellow},
        {{.Type = RewardType::VoidKeyPack}, BasicCurrency::VoidKeys},
        {{.Type = RewardType::ArenaToken}, BasicCurrency::ArenaToken},
    };
    for (const auto& [reward, currency] : cases) EXPECT_TRUE(CurrencyOf(reward) == currency) << EnumName(reward.Type);
}

TEST(Rewards, EveryOneInTheTablesCanBeGranted) {
    // One player takes all of it in turn, so a hero granted more than once must still be in the
    // collection only once.
    const PlayerRef player = MakeNewPlayer();
    for (const auto& quest : Tables::Get().Quests) GrantRewards(*player, quest->RewardPool);
    for (const auto& opponent : Tables::Get().Opponents) GrantRewards(*player, opponent->RewardPool);
    EXPECT_GT(player->Level, 1);
    std::set<int32_t> heroes;
    for (const auto& hero : player->HeroCollection) EXPECT_TRUE(heroes.insert(hero->Identifier).second);
}

}  // namespace
}  // namespace standin
