#include "model/messages/collection_messages.h"
#include "model/messages/session_messages.h"
#include "screens/heroes/inventory/inventory_grids.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/rewards.h"
#include "tests/fixtures/journey_test.h"
#include "ui/cards/card_full.h"
#include "ui/prices/currency_holder.h"

namespace game {
namespace {

/// Tiles have no ids of their own.
void TapChild(Driver& driver, const std::string& holder, int index) {
    // Lets a little time pass, so that a grid which fills on a later frame has its tiles before
    // one is taken by index.
    driver.Run(0.1f);
    const Handle<Node> tile = driver.Find(holder).Child(index);
    // The driver finds nodes by path, so the tile gets a name for the length of one tap. The
    // handle tells afterwards whether the tile outlived that tap. If it did, the name is cleared,
    // or the next search for it could find two nodes.
    tile->Name = "Wanted";
    driver.Tap(holder + "/Wanted");
    if (tile) tile->Name = "";
}

class InventoryTest : public GameTest {
protected:
    InventoryTest() {
        Account->EquipmentCollection.Clear();
        Account->BasicCurrencyCollection.Clear();
        // Tickets and diamonds are counters outside the currency collection, so clearing that
        // alone would leave them in stock.
        Account->HeroTicket = Account->BasicCardPackTicket = Account->PremiumCardPackTicket = Account->Diamonds = 0;
    }

    void OpenTab(std::string_view title) {
        OpenHome();
        Tap("#InventoryBtn");
        Tap(fmt::format("\"{}\"", title));
    }
    // Each item has the same identifier; the tier is overwritten afterwards, so tier and colour
    // are what the filters can tell apart.
    Shared<Equipment> GiveItem(int32_t tier, ColorLevel color) {
        const auto item = standin::GiveEquipment(*Account, 1, color);
        item->Tier = tier;
        return item;
    }
    void CloseNotice() { Tap("\"Tap to close\""); }
};

TEST_F(InventoryTest, SellsTheEquipmentThatTheFiltersAndTapsSelect) {
    GiveItem(2, ColorLevel::Orange)->Locked = true;
    const auto blue = GiveItem(2, ColorLevel::Blue);
    GiveItem(2, ColorLevel::Green);
    const auto white = GiveItem(0, ColorLevel::White);
    OpenTab("Equipment");
    Tap("#InventoryPanel/SellBtn");
    // Confirming with nothing selected must not send an empty sale.
    Tap("#SellFinalBtn");
    Tap("\"Yes\"");
    EXPECT_TRUE(Sent<BulkSellEquipmentModel>().empty());

    TapChild(*this, "#EquipmentHolder", 0);
    Wait("\"Cannot sell locked equipment!\"", 1);
    CloseNotice();
    // The tier filter selects the blue and green items and passes over the locked one. The green
    // filter, switched on and off again, drops the green item. Tapping tile 3 then adds the white
    // one, so blue and white are sold, in that order.
    for (const char* toggle : {"\"Tier 2\"", "\"Green\"", "\"Green\""}) Tap(toggle);
    TapChild(*this, "#EquipmentHolder", 3);
    EXPECT_EQ(Find("#SellCurrencyCount").Get<CurrencyHolder>().Cost, blue->GetSellPrice() + white->GetSellPrice());
    ExpectNoLayoutFaults();
    Tap("#SellFinalBtn");
    Tap("\"Yes\"");
    const auto sold = LastSent<BulkSellEquipmentModel>().SellList;
    ASSERT_EQ(sold.Count(), 2);
    EXPECT_EQ(sold[0]->ElementId, blue->ElementId);
    EXPECT_EQ(sold[1]->ElementId, white->ElementId);

    // Both replies give gold but lack the rest of the result. They close the loading screen
    // without announcing a sale, and all four items stay.
    Receive(BulkSellEquipmentModel{.GoldReturned = 5});
    Receive(SellEquipmentModel{.Gold = 5});
    EXPECT_FALSE(IsVisible("\"SOLD\""));
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    EXPECT_EQ(Text("#InventoryCountText"), "4/300");
}

TEST_F(InventoryTest, ThousandsOfCardsNeedOnlyTheCellsInViewAndThoseInDecksAreKept) {
    Account->CardCollection.Clear();
    standin::GiveCard(*Account, 1, ColorLevel::White)->DeckId = DeckId::One;
    for (int i = 0; i < 2000; ++i) standin::GiveCard(*Account, 2, ColorLevel::White);
    OpenTab("Cards");
    Run(0.1f);
    // The collection may exceed its limit: 2,001 cards are shown against 300, with fewer than 60
    // cells built for them.
    EXPECT_EQ(Text("#InventoryCountText"), "2001/300");
    EXPECT_LT(Find("#CardHolder").ChildCount(), 60);
    EXPECT_FALSE(Find("#CardHolder").Child(0).Get<CardFull>().IsDark);

    Tap("#InventoryPanel/SellBtn");
    Tap("\"White\"");
    const auto& grid = Find("#CardHolder").Get<InventoryAdapter>();
    // The filter selects the 2,000 free white cards; the white one in a deck is left out.
    EXPECT_EQ(grid.GetSellList().Count(), 2000);
    EXPECT_TRUE(Find("#CardHolder").Child(0).Get<CardFull>().IsDark);
    Tap("\"Books\"");
    EXPECT_EQ(Find("#SquareHolder").ChildCount(), 24);
    // Changing tabs drops the selection, so cards chosen on one tab cannot be sold from another.
    EXPECT_TRUE(grid.GetSellList().empty());
    EXPECT_FALSE(IsVisible("#SecondSellHolder"));
}

TEST_F(InventoryTest, UsesConsumablesAndShowsWhatTheyHeld) {
    // An unknown name and a pack with a count of zero produce no tile. Stamina, gold, the orb and
    // the keys make the 4 squares, with the orb at index 2 and the keys at index 3.
    Account->BasicCurrencyCollection = {{"Unknown", 4}, {"BookPack", 0}, {"StaminaOrb", 2}, {"VoidKeys", 1}};
    Account->DailyDungeonTracker = {{"100-3", 4}};
    OpenTab("Consumables");
    ASSERT_EQ(Find("#SquareHolder").ChildCount(), 4);  // stamina and gold come first
    TapChild(*this, "#SquareHolder", 2);
    // Three taps are more than the stock allows, so the quantity stops at the 2 orbs held.
    for (int i = 0; i < 3; ++i) Tap("#MultiUp");
    Tap("\"Use\"");
    EXPECT_EQ(LastSent<UseConsumableItemModel>().Item, BasicCurrency::StaminaOrb);
    EXPECT_EQ(LastSent<UseConsumableItemModel>().Quantity, 2);
    Receive(UseConsumableItemModel{});
    Wait("\"NOTIFICAION\"", 1);
    CloseNotice();

    TapChild(*this, "#SquareHolder", 3);
    Tap("\"Use\"");
    Wait("\"You must use all your Void Keys before you can use this pack.\"", 1);
    CloseNotice();
    // With the tracker at 4 the pack was refused before a request was sent; at 5 it goes through,
    // making two requests in all.
    Home().Player->DailyDungeonTracker["100-3"] = 5;
    Tap("\"Use\"");
    EXPECT_EQ(Sent<UseConsumableItemModel>().size(), 2u);
    EXPECT_EQ(LastSent<UseConsumableItemModel>().Quantity, 0);
    Receive(UseConsumableItemModel{.Rewards = {standin::MakePieceReward(RewardType::Card, 2, ColorLevel::Orange)}});
    EXPECT_EQ(Find("#ShowCardPackPanel").FindInChildren<CardFull>()->CardData->Color, ColorLevel::Orange);
}

TEST_F(InventoryTest, GemSlotsFollowTheLevelAndAFilledOneForgetsItsEmptyTap) {
    // One level below the second slot's requirement, so one open and one locked slot can be
    // compared.
    Account->Level = 19;
    Account->SkillTree = Make<PlayerSkillTree>();
    Account->BasicCurrencyCollection = {{"GemBigYellow", 1}};
    OpenHome();
    Tap("#SkillTreeBtn");
    EXPECT_EQ(Text("#Slot1/Desc"), "Empty");
    EXPECT_EQ(Text("#Slot2/Desc"), "Unlocked at Level 20.");
    Tap("#Slot1/Desc");
    Wait("#SelectGemHintText", 1);
    ExpectNoLayoutFaults();
    TapChild(*this, "#InventoryHolder", 0);
    Wait("\"1,000,000\"", 1);
    Tap("\"Equip\"");
    EXPECT_EQ(LastSent<ModifyPlayerSkillTreeModel>().EquipGemType, BasicCurrency::GemBigYellow);
    // A reply without a result is shown as a lack of gold and leaves the slot empty.
    Receive(ModifyPlayerSkillTreeModel{});
    Wait("\"Insufficient funds!\"", 1);
    CloseNotice();

    // The first slot is filled by new player data and not by a tap. The earlier tap on it while
    // empty must be forgotten, so tapping it now may not light it up.
    Account->SkillTree->Slot1 = Make<Slot>(Slot{GemColor::Yellow, 4});
    Receive(ResumePlayerProgressModel{.Player = Account});
    Tap("#Slot1/Desc");
    EXPECT_FALSE(IsVisible("#Slot1/Fire"));
}

TEST_F(JourneyTest, AGemIsInscribedRemovedAndSold) {
    OpenHome();
    // Client and server hold separate players. Both need the same start, or the server would
    // refuse what the client offers.
    for (Player* player : {Account.Get(), Home().Player.Get()}) {
        player->Gold = 1'250'000;
        player->SkillTree = Make<PlayerSkillTree>();
        player->BasicCurrencyCollection = {{"GemGreenHexagon", 1}};
    }
    Tap("#SkillTreeBtn");
    Tap("#Slot5/Desc");
    TapChild(*this, "#InventoryHolder", 0);
    Tap("\"Equip\"");
    WaitForReply();
    EXPECT_EQ(Home().Player->SkillTree->Slot5->Grade, 3);
    // Removing hands the gem back to the stock, which is what allows it to be sold below.
    TapChild(*this, "#Slot5/GemHolder", 0);
    Tap("\"Remove\"");
    WaitForReply();
    EXPECT_EQ(Text("#Slot5/Desc"), "Empty");

    Tap("#SkillTreePanel/InventoryBtn");
    Tap("#TopTabs/Tab4");
    EXPECT_EQ(Find("#SquareHolder").ChildCount(), 25);
    TapChild(*this, "#SquareHolder", 3);
    Tap("#CostAndButton/Button");
    Wait("\"SOLD\"");
    // Of 1,250,000 gold, 25,000 must remain once inscribing, removing and the sale are settled.
    // The balance is waited for, as it may arrive after the notice.
    WaitUntil([] { return Home().Player->Gold == 25'000; });
    EXPECT_EQ(Account->GetBasicCurrency(BasicCurrency::GemGreenHexagon), 0);
}

TEST_F(JourneyTest, BulkSalesPayWhatThePriceTagSays) {
    OpenHome();
    Tap("#InventoryBtn");
    const auto sellGreens = [&](const char* tab) {
        Tap(tab);
        Tap("#InventoryPanel/SellBtn");
        Tap("\"Green\"");
        // Read before confirming, since the sale clears the selection that the price is made of.
        const int32_t price = Find("#SellCurrencyCount").Get<CurrencyHolder>().Cost;
        EXPECT_GT(price, 0);
        Tap("#SellFinalBtn");
        Tap("\"Yes\"");
        Wait("\"SOLD\"");
        Tap("\"Tap to close\"");
        return price;
    };
    const int32_t gold = Account->Gold;
    const int32_t proceeds = sellGreens("\"Equipment\"");
    EXPECT_EQ(Home().Player->Gold, gold + proceeds);
    // Equipment is paid for in gold and cards in card fragments, so each sale is checked against
    // its own balance.
    const int32_t fragments = Account->GetBasicCurrency(BasicCurrency::CardFragment);
    const int32_t price = sellGreens("\"Cards\"");
    EXPECT_EQ(Home().Player->GetBasicCurrency(BasicCurrency::CardFragment), fragments + price);
    EXPECT_EQ(Text("#InventoryCountText"), fmt::format("{}/300", Account->CardCollection.Count()));
}

}  // namespace
}  // namespace game
