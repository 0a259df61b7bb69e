/*
 * Exercises the store screens through taps and on-screen texts, at two depths. Tests on StoreTest
 * feed hand-made replies to the home scene and read back the last message it sent, so they pin
 * down what the client decides alone. Tests on StoreJourney let a simulated realm answer, so a
 * purchase runs through to the charged account. Account is the server's record and Home().Player
 * the client's copy, and several tests set or compare them separately. The later journeys follow a
 * paid Diamonds pack that stays in the settings until the purchase backend confirms or refuses it.
 */
#include "core/helpers/rules.h"
#include "core/panels/panel_base.h"
#include "core/scenes/scene_loader.h"
#include "engine/platform/deployment.h"
#include "engine/platform/device.h"
#include "engine/platform/json_values.h"
#include "engine/platform/purchasing.h"
#include "engine/platform/settings.h"
#include "engine/platform/sign_in.h"
#include "model/messages/session_messages.h"
#include "model/messages/store_messages.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "screens/store/costumes/costumes.h"
#include "screens/store/store_panel.h"
#include "standin/core/realm.h"
#include "tests/fixtures/journey_test.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

constexpr int32_t Jin = 4, Saya = 8;

// Here the test itself plays the server: a tap is checked with LastSent or Sent, and the answer is
// injected with Receive.
class StoreTest : public GameTest {
protected:
    // Targets starting with # are matched by node name and quoted ones by shown text. Balances a
    // test puts on Account belong before this call, because it opens the home scene that shows
    // them.
    void OpenStore(std::string_view pageButton = "#CardsPageBtn") {
        OpenHome().CardPackBannerIcon = "Premium";
        Tap("#CardStoreBtn");
        Tap(pageButton);
    }

    /// The price tag below a node: its text, and "off" if it cannot be paid.
    std::string Tag(std::string_view target) const {
        // The target needs a CurrencyHolder below it, as the result is used without a check. A
        // disabled tag of 25,000 reads "25,000 off", and a tag written as "1/3" means cost 1 with
        // 3 held.
        const auto* tag = Find(target).FindInChildren<CurrencyHolder>();
        return tag->Text->Text() + (tag->IsEnabled ? "" : " off");
    }

    bool IsOn(std::string_view button) const { return Find(button).Get<Button>().IsInteractable(); }
    static bool IsWaiting() { return Home().LoadingScreen->IsActive(); }
};

TEST_F(StoreTest, PacksAreRefusedWithoutCurrencyOrRoom) {
    Account->BasicCardPackTicket = 0;
    // One Gold short of the 25,000 price, so the tag must be disabled at the closest possible
    // miss.
    Account->Gold = 24999;
    OpenStore();
    EXPECT_EQ(Tag("#Standard"), "25,000 off");
    EXPECT_EQ(Tag("#Premium"), "1/3");
    Tap("#Standard");
    Tap("\"You do not have enough currency to make this purchase!\"");

    auto& cards = Home().Player->CardCollection;
    // 301 cards are refused and 300 are accepted, so the pop_back below puts the collection
    // exactly on the limit.
    cards.resize(301, cards.front());
    Tap("#Premium");
    Tap("\"You have too many cards! Please sell or fuse some cards to reduce your inventory!\"");
    // Both refusals came from the client alone, without a message to the server.
    EXPECT_TRUE(Sent<PurchaseCardPackModel>().empty());

    cards.pop_back();
    Tap("#Premium");
    EXPECT_EQ(LastSent<PurchaseCardPackModel>().PackKey, PackKey::Premium);
    // The client thought the pack affordable, but the server has the last word, and its refusal
    // leads to the same text as the local check.
    Receive(PurchaseCardPackModel{.NoCurrency = true});
    Tap("\"You do not have enough currency to make this purchase!\"");
}

TEST_F(StoreTest, TheBannerSkipsUnknownHeroesAndTheEventFollowsTheAccountLoad) {
    OpenHome();
    // Hero 9999 does not exist. Its place in the middle of the list shows that an unknown id is
    // skipped without ending the list: 5 and 6 still give two lines.
    Receive(ResumePlayerProgressModel{.Player = Account, .BannerHeroes = {5, 9999, 6}, .BannerIcon = "Premium"});
    Tap("#CardStoreBtn");
    EXPECT_EQ(Text("#Premium/MsgTxt"), "2x Chance Niko\n2x Chance Momoko\nHero Cards!");
    EXPECT_FALSE(IsVisible("#EventPageBtn"));
    // The store is still open when this second load arrives, so the event tab has to appear
    // without reopening the panel.
    Receive(ResumePlayerProgressModel{.Player = Account, .SeasonalEventActive = true});
    EXPECT_TRUE(IsVisible("#EventPageBtn"));
}

TEST_F(StoreTest, TheShowcaseOffersOnlyWhatCanBeBought) {
    struct Case {
        const char* Hero;
        int32_t Diamonds, Tickets;
        Strings Offer;
    };
    // Owned and unavailable heroes keep a disabled price even when Diamonds and tickets would
    // suffice. For Saya a ticket goes before Diamonds: 2 tickets give "1/2", while with none left
    // 6000 Diamonds just pay and 5999 do not.
    const Case cases[]{{"\"Riruzezav\"", 10000, 2, {"OWNED", "6,000 off"}},
                       {"\"Ryan\"", 10000, 2, {"UNAVAILABLE", "6,000 off"}},
                       {"\"Saya\"", 0, 2, {"PURCHASE", "1/2"}},
                       {"\"Saya\"", 6000, 0, {"PURCHASE", "6,000"}},
                       {"\"Saya\"", 5999, 0, {"PURCHASE", "6,000 off"}}};
    OpenStore("#HeroesPageBtn");
    Player& player = *Home().Player;
    player.HeroCollection.Remove(FindOwnedHero(player, 34));
    for (const Case& each : cases) {
        // The balances are set before the hero is tapped, so that the freshly opened panel shows
        // them. The exit at the end of the round makes the next tap open it anew.
        player.Diamonds = each.Diamonds;
        player.HeroTicket = each.Tickets;
        Tap(each.Hero);
        EXPECT_EQ((Strings{Text("#Purchase"), Tag("#PurchaseHeroPanel")}), each.Offer);
        // The button and the tag must agree: whatever the tag marks as "off" cannot be bought.
        EXPECT_EQ(IsOn("#Purchase"), !each.Offer[1].ends_with("off"));
        Tap("#PurchaseHeroPanel/ExitBtn");
    }
}

TEST_F(StoreTest, TheShowcaseHidesPanelsLeftOpenBeneathTheStore) {
    OpenHome();
    Tap("#DecksBtn");
    // The store is shown directly on top of the open decks panel, without going through the store
    // button.
    Home().UiContainer->StorePanel->Show(Home(), "Heroes");
    Tap("\"Cain & Abel\"");
    // Neither may be visible, since one visible node already makes the condition true.
    EXPECT_FALSE(IsVisible("#DecksPanel") || IsVisible("#OpenChatBtn"));
    Tap("#PurchaseHeroPanel/ExitBtn");
    Tap("#StorePanel/ExitBtn");
    EXPECT_TRUE(IsVisible("#DecksPanel"));
}

TEST_F(StoreTest, ARefusedHeroIsTakenBack) {
    OpenStore("#HeroesPageBtn");
    // Taken before the purchase, so the last check can show that the refusal restored the whole
    // page and not just the collection.
    const Strings before = Texts("#HeroesPage");
    Tap("\"Saya\"");
    Hold("#RotatorLeft", 1);
    // The turntable must end up facing along x. The tolerance of 0.02 allows a deviation of about
    // 11 degrees.
    EXPECT_NEAR(Find("#Turntable").Forward().x, 1, 0.02);
    Tap("#Purchase");
    EXPECT_EQ(LastSent<PurchaseHeroModel>().HeroId, Saya);
    // The hero is added and the store closed before any reply has arrived. That is why a failed
    // purchase has something to take back.
    EXPECT_TRUE(FindOwnedHero(*Home().Player, Saya));
    EXPECT_FALSE(IsVisible("#StorePanel"));

    Receive(PurchaseHeroModel{.Success = false});
    Tap("\"Failed to purchase hero.\"");
    EXPECT_FALSE(FindOwnedHero(*Home().Player, Saya));
    // The purchase closed the store, so it must be opened again to read the page.
    Tap("#CardStoreBtn");
    Tap("#HeroesPageBtn");
    EXPECT_EQ(Texts("#HeroesPage"), before);
}

TEST_F(StoreTest, ItemsAreBoughtUpToWhatIsHeld) {
    Account->BasicCurrencyCollection["VoidToken"] = 1200;
    Account->BasicCurrencyCollection["WorldBossToken"] = 37;
    OpenStore("#MiscPageBtn");
    Tap("#ClassCardPurple");
    // The purple card costs 100 tokens and 37 are held, so both the tag and the button are off.
    EXPECT_EQ(Tag("#CostAndButton"), "100/37 off");
    EXPECT_FALSE(IsOn("#CostAndButton/Button"));
    Find("#CostAndButton").FindInParents<PanelBase>()->Close();

    Tap("#GemPackVoid");
    // Three taps ask for more than 1200 tokens can pay, and the order below stops at 2. That fits
    // a price above 400 and up to 600 tokens for one pack.
    for (int i = 0; i < 3; ++i) Tap("#MultiUp");
    Tap("\"Purchase\"");
    const auto gems = LastSent<PurchaseMiscStoreItemModel>();
    EXPECT_EQ((Strings{gems.Item, gems.Currency}), (Strings{"GemPack5", "VT"}));
    EXPECT_EQ(gems.Quantity, 2);
    Receive(PurchaseMiscStoreItemModel{.Success = false});
    Tap("\"You do not have enough currency to purchase this item\"");

    Tap("#StandardTicket");
    Tap("\"Purchase\"");
    // The ticket's order leaves the currency null, unlike the gem pack, which names "VT".
    EXPECT_TRUE(LastSent<PurchaseMiscStoreItemModel>().Currency.IsNull());
}

TEST_F(StoreTest, RepliesThatBringNothingOnlyCloseTheOverlay) {
    OpenHome();
    // Holding the shared pointer keeps this Player alive, so the comparison after the loop shows
    // that no reply replaced the object.
    const Shared<Player> player = Home().Player;
    // The replies are of different types, so they are serialized to text to share one loop. Each
    // lacks a result to show: no cards, no success, no item, or a deck count equal to the present
    // one.
    for (const std::string& reply :
         {PurchaseCardPackModel{}.JsonSerialize(), PurchaseCostumeModel{.HeroId = Jin, .CostumeId = 2}.JsonSerialize(),
          PurchaseMiscStoreItemModel{.Success = true}.JsonSerialize(),
          PurchaseAdditionalDecksModel{.NewDecksCount = player->DeckCount}.JsonSerialize()}) {
        // No request was made that would raise the overlay, so it is raised by hand for the reply
        // to close.
        Home().SetLoadingScreen(true);
        ReceiveText(reply);
        EXPECT_FALSE(IsWaiting()) << reply;
        EXPECT_EQ(Texts("#Panels"), Strings{}) << reply;
        EXPECT_EQ(Texts("#Popups"), Strings{}) << reply;
    }
    EXPECT_TRUE(Home().Player == player);
    EXPECT_EQ(player->Diamonds, Account->Diamonds);
}

// The helpers build on each other: the home scene must be open before LinkAccount, and the account
// linked before OpenDiamonds can finish.
class StoreJourney : public JourneyTest {
protected:
    static constexpr std::string_view Kept =
        "\"Your purchase could not be confirmed yet. It is kept, and the Diamonds will credit your account once it "
        "is.\"";

    // Waits until the store is initialized, so it does not suit a test in which that start is
    // meant to fail. Such tests tap the two buttons themselves.
    void OpenDiamonds() {
        Tap("#CardStoreBtn");
        Tap("#DiamondsPageBtn");
        WaitUntil([] { return Purchasing::Current().IsInitialized(); });
    }

    void LinkAccount() {
        // The realm finds the account by this device identity, so the binding must come before the
        // sign-in below.
        Realm().Accounts.BindIdentity("platform:" + World::Get<Device>().UniqueIdentifier(), *Account);
        Account->SetIsLinkedAccount(true);
        // The home scene already holds its own copy of the player, so the flag is set on both
        // sides.
        Home().Player->SetIsLinkedAccount(true);
        SignIn::Current().Authenticate(Home(), [](bool) {});
        // The callback is ignored; the server auth code is what shows that the sign-in is
        // complete.
        WaitUntil([] { return !SignIn::Current().ServerAuthCode().empty(); });
    }

    /// Starts the store and the home scene again; only the settings are kept.
    void Restart() {
        // A new TestStore forgets its initialization, while the list under PENDING_TRANSACTIONS
        // survives in the settings. OpenHome also starts the account at 24600 Diamonds again, so
        // totals after a restart leave out earlier credits.
        World::Provide<Purchasing>(std::make_unique<TestStore>());
        OpenHome();
        LinkAccount();
    }

    // The text may appear while a request is still running, so the reply is awaited before the
    // tap.
    void Dismiss(std::string_view text) {
        Wait(text);
        WaitForReply();
        Tap(text);
    }

    static std::string Pending() { return World::Get<Settings>().GetString("PENDING_TRANSACTIONS"); }

    /// Sends the purchases to a backend that answers each of the calls with a 502, counted in `tries`. Returns the
    /// address of the real one.
    std::string TakeTheBackendDown(std::initializer_list<std::string_view> calls, int32_t* tries = nullptr) {
        Deployment& deployment = World::Get<Deployment>();
        const std::string backend = deployment.Text("PurchaseBackendUrl");
        // Moves just the purchase backend; the game server keeps answering. The added "/down" must
        // match the path under which the handlers below are registered.
        deployment.Set("PurchaseBackendUrl", backend + "/down");
        for (const std::string_view call : calls) {
            // The handler keeps the pointer itself, so the counter must live as long as calls can
            // arrive. One counter serves all the calls listed.
            Realm().Web.Post("/backend/down/" + std::string(call), [tries](const standin::WebRequest&) {
                if (tries) ++*tries;
                return standin::WebResponse{.Body = "Bad gateway", .Status = 502};
            });
        }
        return backend;
    }

    /// A linked player buys a pack of Diamonds while the backend fails `calls`, and is told that the purchase is kept.
    /// Returns the address of the real backend.
    std::string KeepAPurchase(std::initializer_list<std::string_view> calls, int32_t* tries = nullptr) {
        OpenHome();
        LinkAccount();
        OpenDiamonds();
        // The backend goes down after the page has started, so the payment succeeds and the
        // confirmation is what fails.
        const std::string backend = TakeTheBackendDown(calls, tries);
        Tap("\"$4.99\"");
        Tap("#Pay");
        Dismiss(Kept);
        return backend;
    }

    // The stored text once no purchase is waiting, used to check that an entry was removed.
    static constexpr std::string_view Finished = R"({"Pending":[]})";
    static constexpr std::string_view Success =
        "\"Purchase was successful! The Diamonds should credit your account shortly.\"";
};

TEST_F(StoreJourney, BuysAPackAndAHero) {
    OpenHome();
    const int32_t cards = Account->CardCollection.Count();
    Tap("#CardStoreBtn");
    ExpectNoLayoutFaults();
    Tap("#OddsBtn");
    ExpectNoLayoutFaults();
    Tap("#OddsPanel/ExitBtn");
    Tap("#Premium");
    WaitForReply();
    Tap("#ShowCardPackPanel");
    EXPECT_EQ(Text("#Premium/CurrencyHolder"), "1/2");
    EXPECT_EQ(Home().Player->CardCollection.Count(), cards + 5);

    Tap("#HeroesPageBtn");
    ExpectNoLayoutFaults();
    Tap("\"Saya\"");
    ExpectNoLayoutFaults();
    Tap("#Purchase");
    WaitUntil([] { return Home().Player->HeroTicket == 0; });
    Tap("#DialogAnimator/SkipBtn");
    Wait("#CardStoreBtn");
    // The hero joins the collection as soon as the purchase is tapped, so finding it proves
    // little. The check is on its ElementId, which must not be zero.
    EXPECT_NE(FindOwnedHero(*Home().Player, Saya)->ElementId, 0);
    // The hero was paid for with a ticket, so the Diamonds stay at their starting value.
    EXPECT_EQ(Account->Diamonds, 24600);
}

TEST_F(StoreJourney, TheServerChargesEveryOfferAsItsTagSays) {
    OpenHome();
    Tap("#SeasonalEventButton");
    for (const std::string page : {"Event", "Misc"}) {
        Tap("#" + page + "PageBtn");
        ExpectNoLayoutFaults();
        for (const auto* tag : Find("#" + page + "Page").FindAll<CurrencyHolder>()) {
            const auto held = [&] {
                // A tag whose currency is not a BasicCurrency is priced in Diamonds.
                const auto item = ParseEnum<BasicCurrency>(tag->Current);
                return item ? Account->GetBasicCurrency(*item) : Account->Diamonds;
            };
            const int32_t before = held();
            Tap("#" + page + "Page/" + tag->GetNode().Parent()->Name);
            Tap("\"Purchase\"");
            Dismiss("\"You purchased this item\"");
            // The balance is read from the server's account, so this compares the actual charge
            // with the price on the tag.
            EXPECT_EQ(before - held(), tag->Cost) << tag->GetNode().Path();
            EXPECT_TRUE(IsVisible("#" + page + "Page"));
        }
    }
    Tap("#EventPageBtn");
    // The loop bought each offer once: 1 of 20 orbs leaves 19, and the single gem pack is sold out
    // and covered.
    EXPECT_EQ(Text("#StaminaOrb/MsgTxt"), "Purchases Remaining: 19/20");
    EXPECT_EQ(Text("#GemPack/MsgTxt"), "Purchases Remaining: 0/1");
    EXPECT_TRUE(IsVisible("#GemPack/DisableView"));

    // Sent past the buttons, so the server has to refuse them itself. The quantity 1 << 30 is
    // 1,073,741,824, which leaves the 32-bit range once multiplied by a price of 2 or more.
    for (const auto& order :
         {PurchaseMiscStoreItemModel{.Item = "GemPack5", .Currency = "EventCurrencyHat", .Quantity = 1},
          PurchaseMiscStoreItemModel{.Item = "StaminaOrb", .Currency = "DC", .Quantity = -1},
          PurchaseMiscStoreItemModel{.Item = "StaminaOrb", .Currency = "DC", .Quantity = 1 << 30}}) {
        Home().Request(order);
        Dismiss("\"You do not have enough currency to purchase this item\"");
    }
}

TEST_F(StoreJourney, BuysAndWearsACostume) {
    // Lowers the client's copy alone; the account keeps 24600. The costume costs 1600, so the
    // button is off by one Diamond.
    OpenHome().Player->Diamonds = 1599;
    Tap("#HeroesBtn");
    Home().UiContainer->HeroesPanel->ClickHero(Home(), FindOwnedHero(*Account, Jin)->ElementId);
    Tap("\"Costume\"");
    ExpectNoLayoutFaults();
    Tap("#CostumeNavigator/Content@2");
    EXPECT_FALSE(Find("#Purchase").Get<Button>().IsInteractable());
    Tap("#PurchaseCostumePanel/ExitBtn");

    Home().Player->Diamonds = 1600;
    Tap("#CostumeNavigator/Content@2");
    const std::string costume = Text("#PurchaseCostumePanel/HeroName");
    ExpectNoLayoutFaults();
    Tap("\"PURCHASE\"");
    Tap("\"Ok\"");
    Wait("\"SELECT\"");
    // The client and the account start from different balances and each loses 1600, so the client
    // subtracts the price from its own balance.
    EXPECT_EQ(Home().Player->Diamonds, 0);
    EXPECT_EQ(Account->Diamonds, 24600 - 1600);
    Tap("\"SELECT\"");
    Wait("\"ACTIVE\"");
    EXPECT_EQ(FindOwnedHero(*Account, Jin)->Costume, 2);
    Tap("#PurchaseCostumePanel/ExitBtn");
    RunFrames(2);
    EXPECT_EQ(Text("#CostumeNavigator/Content"), costume);

    // Costume 99 does not exist. The panel must answer with a message and leave the heroes panel
    // open.
    Home().UiContainer->PurchaseCostumePanel->Show(Home(), Jin, 99);
    Tap("\"There was an error retrieving this costume!\"");
    EXPECT_TRUE(IsVisible("#HeroesPanel"));
}

TEST_F(StoreJourney, BuysADeck) {
    OpenHome();
    Tap("#DecksBtn");
    Tap("\"+\"");
    Tap("\"Purchase\"");
    Dismiss("\"Additional deck has been purchased\"");
    EXPECT_EQ(Home().Player->DeckCount, 4);
    // The fourth deck costs 500: 24600 - 500 = 24100, on the client and the account alike.
    EXPECT_EQ(Home().Player->Diamonds, 24100);
    EXPECT_EQ(Account->Diamonds, 24100);
}

TEST_F(StoreJourney, AGuestIsToldToLinkAndCanThenBuyDiamonds) {
    OpenHome();
    Tap("#CardStoreBtn");
    Tap("#DiamondsPageBtn");
    EXPECT_TRUE(Text("#NotificationPanel/Message").starts_with("You must have a linked account"));
    // A guest gets the notice at once, and the overlay must not stay up behind it.
    EXPECT_FALSE(Home().LoadingScreen->IsActive());
    Tap("#NotificationPanel/Message");
    EXPECT_TRUE(IsVisible("#GuestNote"));
    ExpectNoLayoutFaults();
    Tap("#StorePanel/ExitBtn");

    Tap("#SettingsBtn");
    Tap("\"Account\"");
    Tap("#GoogleButton");
    Wait("\"Link Success.\"");
    Tap("#AnnouncementPanel/Ok");
    OpenDiamonds();
    EXPECT_FALSE(IsVisible("#GuestNote"));
    Tap("\"$4.99\"");
    Tap("#Pay");
    WaitUntil([] { return Home().Player->Diamonds == 24600 + 600; });
}

TEST_F(StoreJourney, APaidPackIsCreditedOnceEvenAcrossARestart) {
    // Active until the end of the test: any log line containing "signature" fails it, so receipts
    // must not be logged in any of the steps below.
    const LogHook secrets{[](LogType, const std::string& line) { EXPECT_EQ(line.find("signature"), line.npos); }};
    OpenHome();
    LinkAccount();
    OpenDiamonds();
    ExpectNoLayoutFaults();
    Tap("\"Daily Gift\"");
    ExpectNoLayoutFaults();
    Tap("#TestPaymentDialog/Cancel");
    // The cancelled payment must not use up the daily offer, so it is bought on the second
    // attempt.
    Tap("\"Daily Gift\"");
    Tap("#Pay");
    Dismiss("\"Purchase was successful! The Diamonds should credit your account shortly.\"");
    EXPECT_EQ(Home().Player->Diamonds, 24900);
    Tap("\"300 Diamonds\n1/1 Daily\"");
    // The one purchase of the day is made, so tapping the offer must no longer open the payment
    // dialog.
    EXPECT_FALSE(IsVisible("#Pay"));

    Deployment& deployment = World::Get<Deployment>();
    const std::string backend = deployment.Text("PurchaseBackendUrl");
    deployment.Set("PurchaseBackendUrl", backend + "/down");
    Tap("\"$4.99\"");
    Tap("#Pay");
    Dismiss(Kept);
    EXPECT_EQ(Account->Diamonds, 24900);
    // Copied now because the entry disappears once credited; the later steps write it back to
    // replay the same receipt.
    const std::string unfinished = Pending();
    EXPECT_NE(unfinished, Finished);

    deployment.Set("PurchaseBackendUrl", backend);
    Restart();
    OpenDiamonds();
    Dismiss(Success);
    // The restarted account has 24600 again, so exactly one pack of 600 is expected. The daily 300
    // from before the restart is not included.
    EXPECT_EQ(Home().Player->Diamonds, 24600 + 600);
    EXPECT_EQ(Pending(), Finished);

    // Its answer was lost after the backend had credited it.
    World::Get<Settings>().SetString("PENDING_TRANSACTIONS", unfinished);
    Restart();
    OpenDiamonds();
    // Kept for comparing addresses; it must not be dereferenced once the player has been replaced.
    const Player* before = &*Home().Player;
    Dismiss(Success);
    EXPECT_NE(&*Home().Player, before) << "the player is refreshed";
    EXPECT_EQ(Pending(), Finished);

    // A receipt that the backend does not know is refused once, and then forgotten.
    const std::string id = ReadJsonList(ReadJsonValues(unfinished).value(), "Pending").at(0).at("Id");
    std::string forged = unfinished;
    // Changes the first character of every occurrence of the id, so the entry stays consistent
    // with itself. Searching on from at + 1 moves past each match and lets the loop end.
    for (size_t at = forged.find(id); at != forged.npos; at = forged.find(id, at + 1)) forged.replace(at, 1, "x");
    World::Get<Settings>().SetString("PENDING_TRANSACTIONS", forged);
    Restart();
    OpenDiamonds();
    Dismiss("\"Purchase Failed: The receipt is not valid.\"");
    EXPECT_EQ(Pending(), Finished);
    EXPECT_EQ(Account->Diamonds, 24600);
}

TEST_F(StoreJourney, AKeptPurchaseIsTriedAgainAtLongerAndLongerIntervalsUntilItIsCredited) {
    int32_t tries = 0;
    const std::string backend = KeepAPurchase({"validate"}, &tries);
    Deployment& deployment = World::Get<Deployment>();
    // Switching to another tab and back opens the page anew, which is what gives a kept purchase
    // its next chance.
    const auto reopen = [this] {
        Tap("#CardsPageBtn");
        Tap("#DiamondsPageBtn");
        Run(1);
    };
    EXPECT_EQ(tries, 1);
    reopen();
    EXPECT_EQ(tries, 1) << "too soon";
    // Long enough for the first wait. After the second try the same span is too short, and a
    // further 20 is needed before the third.
    Run(20);
    reopen();
    WaitUntil([&] { return tries == 2; });
    Run(20);
    reopen();
    EXPECT_EQ(tries, 2) << "the second wait is longer";

    // The backend is back when the home scene next has the account.
    deployment.Set("PurchaseBackendUrl", backend);
    Run(20);
    // The page is not reopened here; the account arriving in the home scene is enough to start the
    // third try.
    Home().Request(ResumePlayerProgressModel{.Player = Home().Player});
    Dismiss(Success);
    EXPECT_EQ(Account->Diamonds, 24600 + 600);
    EXPECT_EQ(Pending(), Finished);
}

TEST_F(StoreJourney, AKeptPurchaseIsTriedAgainInALaterHomeSceneWithoutThePage) {
    int32_t tries = 0;
    // Both calls share the counter, and the sign-in fails too, so a retry that needs a new sign-in
    // counts one and does not reach "validate".
    const std::string backend = KeepAPurchase({"login", "validate"}, &tries);
    Deployment& deployment = World::Get<Deployment>();
    // As after a battle.
    const auto reenter = [this] {
        SceneLoader::LoadEndpoint(SceneEndpoint::Main);
        RunFrames();
        WaitForHome();
        Run(1);
    };
    reenter();
    EXPECT_EQ(tries, 1) << "too soon";
    Run(20);
    reenter();
    EXPECT_EQ(tries, 2) << "the sign-in at the backend";
    // A retry the player did not ask for must fail silently, without a notice or an overlay.
    EXPECT_FALSE(IsVisible("#NotificationPanel") || Home().LoadingScreen->IsActive()) << "unseen";

    deployment.Set("PurchaseBackendUrl", backend);
    Run(20);
    reenter();
    // The backend answers again, so an unchanged balance shows that the wait is still running and
    // not that a try failed.
    EXPECT_EQ(Account->Diamonds, 24600) << "the wait is longer";
    Run(20);
    reenter();
    Dismiss(Success);
    EXPECT_EQ(Account->Diamonds, 24600 + 600);
    EXPECT_EQ(Pending(), Finished);
}

TEST_F(StoreJourney, APageWhoseStartFailedStartsAgainWhenItOpensNext) {
    const std::string backend = KeepAPurchase({"login", "validate"});
    Deployment& deployment = World::Get<Deployment>();

    Restart();
    // OpenDiamonds would wait for an initialization that cannot come while the sign-in fails.
    Tap("#CardStoreBtn");
    Tap("#DiamondsPageBtn");
    Dismiss(
        "\"You must have a linked account to make in app purchases. Please link your account via in game settings "
        "under the account tab.\"");
    // Signed in, but without the catalogue.
    Realm().Web.Post("/backend/down/login",
                     [](const standin::WebRequest&) { return standin::WebResponse{.Body = R"({"Session":"s"})"}; });
    bool isAsked = false;
    Realm().Web.Post("/backend/down/catalog", [&isAsked](const standin::WebRequest&) {
        isAsked = true;
        return standin::WebResponse{.Body = "Bad gateway", .Status = 502};
    });
    const auto reopen = [this] {
        Tap("#CardsPageBtn");
        Tap("#DiamondsPageBtn");
    };
    reopen();
    // The flag is set before the answer is returned, so the reply must still be awaited. Otherwise
    // the backend could be restored in the middle of the failing start.
    WaitUntil([&] { return isAsked; });
    WaitForReply();
    deployment.Set("PurchaseBackendUrl", backend);
    // Reopening must start the page from the beginning, and the purchase kept since before the
    // restart is then credited.
    reopen();
    Dismiss(Success);
    EXPECT_EQ(Account->Diamonds, 24600 + 600);
    EXPECT_EQ(Pending(), Finished);
}

}  // namespace
}  // namespace game
