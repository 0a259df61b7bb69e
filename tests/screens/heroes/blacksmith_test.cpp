#include "core/panels/announcement_panel.h"
#include "core/panels/notification_panel.h"
#include "model/messages/collection_messages.h"
#include "screens/heroes/blacksmith/fuse_panel.h"
#include "standin/accounts/collection.h"
#include "tests/fixtures/journey_test.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/currency_reward.h"

namespace game {
namespace {

using enum ColorLevel;
using enum BasicCurrency;
using Strings = std::vector<std::string>;

class BlacksmithTest : public GameTest {
protected:
    // Empties the starting cards, items and currencies, so that the stack counts asserted below
    // follow from what each test hands out.
    BlacksmithTest() {
        Account->CardCollection.Clear();
        Account->EquipmentCollection.Clear();
        Account->BasicCurrencyCollection.Clear();
    }

    // Gives separate records, not one record with a count. A deck other than None marks the copies
    // as in use, which is how a test makes cards that are not spare.
    void OwnCards(int32_t card, ColorLevel color, int copies, DeckId deck = DeckId::None) {
        while (copies-- > 0) standin::GiveCard(*Account, card, color)->DeckId = deck;
    }
    // Raises the item one level at a time until it reaches the asked level, by default the last
    // one, as gear fusion needs. Level 0 leaves a new item as it is.
    Shared<Equipment> OwnItem(int32_t id, ColorLevel color, int32_t level = Equipment::MaxLevel) {
        const Shared<Equipment> item = standin::GiveEquipment(*Account, id, color);
        while (item->Level < level) item->UpgradeLevel();
        return item;
    }
    void Open(const std::string& tab) {
        OpenHome();
        Tap("#FuseBtn");
        Tap("#" + tab);
    }
    /// `part` is a node that every view of the list has.
    void Pick(const char* part, int stack = 0) { Tap(fmt::format("#RightSideHolder/{}@{}", part, stack)); }
    // Slots close up after a removal, so putting back slot 0 twice empties two picks.
    void PutBack(const char* part, int slot = 0) { Tap(fmt::format("#LeftSideHolders/{}@{}", part, slot)); }
    // Counts the list's entries, not its child nodes, since a virtual list has views just for the
    // rows near the visible part.
    int Stacks() const { return Find("#RightSideHolder").Get<VirtualList>().Count(); }
    bool IsOn(const char* button) const { return Find(button).Get<Button>().IsInteractable(); }
    // Chance and price are read together because both follow from the current picks and have to
    // change together.
    Strings Offer() const { return {Text("#SuccessChance"), Text("#CurrencyHolder")}; }
    /// The item in each slot, or 0.
    std::vector<int32_t> Slots() const {
        std::vector<int32_t> ids;
        // Inactive tiles are included so that an empty slot still yields an entry. With two picks
        // in four slots the result is {a, b, 0, 0}, which shows position as well as content.
        for (const auto* tile : Find("#LeftSideHolders").FindAll<EquipmentProfile>(Search::IncludeInactive)) {
            ids.push_back(tile->IsActive() ? tile->GetData()->ElementId : 0);
        }
        return ids;
    }
};

// Level 4 is the last locked level. Both buttons stay tappable, but each answers with its own
// explanation instead of opening the panel.
TEST_F(BlacksmithTest, BothWaysInAreLockedBelowLevelFive) {
    Account->Level = 4;
    OpenHome();
    WaitForHome();
    for (const auto& [button, explanation] : {std::pair{"#FuseBtn", "\"Card Fusion unlocks at level 5\""},
                                              {"#EquipFuseBtn", "\"Gear Fusion unlocks at level 5\""}}) {
        Tap(button);
        Tap(explanation);
        EXPECT_FALSE(IsVisible("#FusePanel"));
    }
}

// Three groups have two or more copies outside a deck: card 1 in green, card 1 in blue and card 5
// in red. Card 2 has one free copy beside one in a deck, and card 4 has a single copy, so the list
// starts with 3 stacks.
TEST_F(BlacksmithTest, OffersSpareTwinCardsAndPricesThePick) {
    OwnCards(1, Green, 5);
    OwnCards(1, Blue, 2);
    OwnCards(2, White, 1);
    OwnCards(2, White, 1, DeckId::One);
    OwnCards(4, White, 1);
    OwnCards(5, Red, 2);
    Account->AddBasicCurrency(FusionPotion, 1);
    Open("cardFuseBtn");
    EXPECT_EQ(Stacks(), 3);

    // The first pick narrows the list to cards of its own kind, hence 3 stacks become 1. One card
    // is not enough to combine.
    Pick("CardBody", 1);
    EXPECT_EQ(Stacks(), 1);
    EXPECT_FALSE(IsOn("#CombineBtn"));
    Pick("CardBody");
    EXPECT_FALSE(IsOn("#UseFusionPotion")) << "blue cards take two potions";
    PutBack("CardBody");
    PutBack("CardBody");
    EXPECT_EQ(Stacks(), 3);

    // Two greens give 30% for 1,500 gold, and the one potion in stock raises the chance to 60%.
    Pick("CardBody");
    Pick("CardBody");
    EXPECT_EQ(Offer(), (Strings{"Success Chance: 30%", "1,500"}));
    Tap("#UseFusionPotion");
    EXPECT_EQ(Text("#SuccessChance"), "Success Chance: 60%");
    EXPECT_EQ(Text("#FusionPotionCurrencyHolder"), "1/1");
    // Two greens are already in place, so three more taps make five against five owned copies. The
    // request holds 4, because the fifth tap finds no free slot.
    for (int tap = 0; tap < 3; ++tap) Pick("CardBody");
    Tap("#CombineBtn");
    EXPECT_EQ(LastSent<CombineCardsModel>().Cards.Count(), 4);
    EXPECT_TRUE(LastSent<CombineCardsModel>().UseFusionPoition);

    // A reply without cards counts as a refusal. All 12 cards given above (5 + 2 + 1 + 1 + 1 + 2)
    // stay, and the picks stay too, so the player can combine again at once.
    Receive(CombineCardsModel{});
    Tap("\"You do not have enough gold to perform this action\"");
    EXPECT_EQ(Home().Player->CardCollection.Count(), 12);
    EXPECT_TRUE(IsOn("#CombineBtn"));

    const Shared<Card> made = standin::GiveCard(*Account, 1, Blue);
    // On success NewCollection replaces the client's cards as a whole. That leaves one blue card,
    // which has no twin, so no stack is offered. The reply carries no potion count, yet the used
    // potion is gone from the client's player.
    Receive(CombineCardsModel{.Cards = {made}, .NewCollection = {made}, .NewGold = 7});
    Tap("#ShowCardPackPanel");
    EXPECT_EQ(Text("#FusePanel/Gold"), "7");
    EXPECT_EQ(Home().Player->GetBasicCurrency(FusionPotion), 0);
    EXPECT_EQ(Offer(), (Strings{"Success Chance: 0%", "0"}));
    EXPECT_EQ(Stacks(), 0);
}

// Of the eight items, four are listed: the three blue ones of the last level and the locked one,
// which is shown but refuses to be picked. The level 14 item, the orange pair and the lone white
// item are left out.
TEST_F(BlacksmithTest, FusesOnlyUnlockedItemsOfTheLastLevelAndKeepsThePicksPacked) {
    const Shared<Equipment> locked = OwnItem(1, Blue);
    locked->Locked = true;
    OwnItem(1, Blue, 14);
    const std::array ids{OwnItem(1, Blue)->ElementId, OwnItem(1, Blue)->ElementId, OwnItem(1, Blue)->ElementId};
    OwnItem(2, Orange);
    OwnItem(2, Orange);
    OwnItem(3, White);
    OpenHome();
    Tap("#EquipFuseBtn");
    EXPECT_EQ(Stacks(), 4);
    Pick("Icon");
    Tap("\"Selected item cannot be fused because it is locked.\"");

    // The locked item stays at index 0 and the list closes up after each pick, so index 1 is a
    // fresh item each time.
    for (int tap = 0; tap < 3; ++tap) Pick("Icon", 1);
    EXPECT_EQ(Stacks(), 1);
    EXPECT_EQ(Offer(), (Strings{"Success Chance: 40%", "5,000"}));
    // Taking out the middle pick moves the third one down, giving {ids[0], ids[2], 0, 0}. A gap
    // here would break the rule that picks fill the slots from the front.
    PutBack("Icon", 1);
    EXPECT_EQ(Slots(), (std::vector{ids[0], ids[2], 0, 0}));
    Tap("#CombineBtn");
    EXPECT_EQ(LastSent<CombineEquipmentModel>().Equipment.Count(), 2);
    // An empty reply reports the failure and takes nothing: all eight items remain.
    Receive(CombineEquipmentModel{});
    Tap("\"FAIL\"");
    EXPECT_EQ(Home().Player->EquipmentCollection.Count(), 8);

    Hold("#RightSideHolder/Icon", 1);
    Wait("#EquipmentViewerPanel");
    // The reply names the item by id, and its tile in the list behind the viewer has to lose the
    // lock as well.
    Receive(LockEquipmentModel{.Lock = false, .EquipmentElementId = locked->ElementId});
    EXPECT_FALSE(IsVisible("#RightSideHolder/IsLocked"));
}

// Items of level 0 are enough here, unlike in gear fusion. The panel has two slots, but stat lines
// appear when one item is picked; with two, the first line reads "Empty".
TEST_F(BlacksmithTest, ReforgesOneItemAndThenActsOnItsNewStats) {
    const Shared<Equipment> item = OwnItem(1, Green, 0);
    const int32_t second = OwnItem(2, Green, 0)->ElementId;
    OwnItem(3, Green, 0);
    // Sized for two rounds at 250 each: 749 - 500 = 249 diamonds is one short of a third, while
    // 750 - 500 = 250 fragments is exactly enough.
    Account->Diamonds = 749;
    Account->AddBasicCurrency(EquipmentFragment, 750);
    Open("equipReforgeBtn");
    for (int tap = 0; tap < 3; ++tap) Pick("Icon");
    EXPECT_EQ(Slots(), (std::vector{item->ElementId, second}));
    EXPECT_EQ(Stacks(), 1) << "a pick with no free slot stays in the collection";
    EXPECT_EQ(Text("#FirstLineName"), "Empty");
    PutBack("Icon", 1);
    EXPECT_EQ(Text("#FourthLineName"), "Empty");

    const auto isRandom = [](const auto& stat) { return stat->Slot == EquipStatSlot::Random; };
    // RerollStat takes an index, so the iterator from the search is turned into a position. It
    // stays valid for both rounds, since a reroll changes the stat in place.
    const auto position = std::ranges::find_if(item->BaseStats, isRandom) - item->BaseStats.begin();
    for (int round = 0; round < 2; ++round) {
        Tap("#FirstLineBtn");
        Tap("#AnnouncementPanel/Ok");
        EXPECT_EQ(LastSent<ReforgeEquipmentModel>().EquipElementId, item->ElementId);
        // In the second round this holds only if the client took over the rerolled stat from the
        // first reply. The check has to come before the reroll below, which changes the stat being
        // compared.
        EXPECT_EQ(LastSent<ReforgeEquipmentModel>().Slot->StatType, item->BaseStats.Find(isRandom)->StatType);
        // The test plays the server here: it rerolls Account's item and sends that as the result.
        item->RerollStat(static_cast<int32_t>(position));
        item->GetStats();
        Receive(ReforgeEquipmentModel{.Result = item, .DiamondCost = 250, .FragmentCost = 250});
        EXPECT_FALSE(IsVisible("#SecondLineBlocker"));
        // Putting the item back and picking it again makes the next round start from the record in
        // the collection, so a reply that updated just the slot would be noticed.
        PutBack("Icon");
        Pick("Icon");
    }
    EXPECT_EQ(Home().Player->EquipmentCollection.front()->GetCheatCode(), item->GetCheatCode());
    // The button goes off because of the diamonds alone; the fragment price still counts as
    // payable.
    EXPECT_FALSE(IsOn("#FirstLineBtn"));
    EXPECT_FALSE(Find("#DiamondCurrencyHolder").Get<CurrencyHolder>().IsEnabled);
    EXPECT_TRUE(Find("#EquipFragmentCurrencyHolder").Get<CurrencyHolder>().IsEnabled);

    // A clone with an id that no owned item has. Such a result must still close the loading
    // screen, but it may neither enter the collection nor disturb the picked item.
    const Shared<Equipment> unowned = DeepClone(item);
    unowned->ElementId = -1;
    Home().SetLoadingScreen(true);
    Receive(ReforgeEquipmentModel{.Result = unowned});
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    EXPECT_EQ(Slots(), (std::vector{item->ElementId, 0}));
    EXPECT_EQ(Home().Player->EquipmentCollection.Count(), 3);
}

TEST_F(BlacksmithTest, FusesSmallGemsOfOneKind) {
    Account->AddBasicCurrency(GemGreenCircle, 1);
    Account->AddBasicCurrency(GemRedTriangle, 5);
    Account->AddBasicCurrency(GemBlueCircle, 2);
    Account->AddBasicCurrency(GemBigRed, 2);
    Open("gemFuseBtn");
    // The single green circle has no twin and the big red gems are not offered, which leaves the 5
    // red triangles and the 2 blue circles.
    EXPECT_EQ(Texts("#RightSideHolder"), (Strings{"5", "2"}));
    // A tile that has not been redrawn yet must not slip another kind in.
    auto& otherKind = Find("#RightSideHolder").Children()[1]->Get<CurrencyReward>();
    // The handler is copied before the pick, because picking redraws the list and may give the
    // tile another handler. Calling the copy afterwards acts like a tap on the outdated tile. Had
    // it added a gem, two picks would have switched the combine button on.
    const Action staleTap = otherKind.OnClick;
    Pick("Icon");
    staleTap();
    EXPECT_FALSE(IsOn("#CombineBtn"));
    Pick("Icon");
    Pick("Icon");
    EXPECT_EQ(Offer(), (Strings{"Success Chance: 60%", "50,000"}));
    Tap("#CombineBtn");
    EXPECT_EQ(LastSent<GemFuseModel>().Type, GemRedTriangle);
    EXPECT_EQ(LastSent<GemFuseModel>().Count, 3);

    Receive(GemFuseModel{.GoldCost = 50000});
    EXPECT_FALSE(IsVisible("#NotificationPanel"));
    // Account keeps its gold because no server runs here, so it serves as the balance before the
    // cost was taken.
    EXPECT_EQ(Home().Player->Gold, Account->Gold - 50000);
    EXPECT_EQ(Texts("#RightSideHolder"), (Strings{"5", "2"})) << "a reply without counts keeps the player's";
}

TEST_F(BlacksmithTest, PanelsUnderTheInventoryStopOfferingWhatItSells) {
    OwnCards(1, Green, 2);
    OwnCards(2, Green, 2);
    const Shared<Player> afterSale = DeepClone(Account);
    // Keeps the first two cards, both card 1, so the sale removes card 2 altogether and the list
    // must fall from 2 stacks to 1. The clone leaves Account whole for the second opener.
    afterSale->CardCollection.resize(2);
    for (const std::string opener : {"#FuseBtn", "#DecksBtn"}) {
        SCOPED_TRACE(opener);
        OpenHome();
        Tap(opener);
        Run(0.5f);
        EXPECT_EQ(Stacks(), 2);
        Tap(opener == "#FuseBtn" ? "#FusePanel/InventoryBtn" : "#DecksPanel/InventoryBtn");
        Receive(BulkSellCardsModel{.ReturnPlayer = afterSale});
        Tap("\"SOLD\"");
        // Closing the inventory brings back the panel beneath it, which was filled before the sale
        // and has to show the new collection. Stacks works for both panels because their lists
        // share a node name.
        Tap("#InventoryPanel/ExitBtn");
        EXPECT_EQ(Stacks(), 1);
    }
}

/// The blacksmith against the stand-in. Four white pieces always fuse.
class BlacksmithJourney : public JourneyTest {
protected:
    // Taps the first tile four times to fill every slot. The layout is checked while the slots are
    // full, before the request empties them.
    void Fuse(const char* part) {
        for (int tap = 0; tap < 4; ++tap) Tap(fmt::format("#RightSideHolder/{}", part));
        ExpectNoLayoutFaults();
        Tap("#CombineBtn");
        WaitForReply();
    }
    // Sends a request directly, past the checks that the screens make. A reason can appear in
    // either panel, so both are closed; a message left open would satisfy the next Wait, as
    // several requests in a row expect the same text.
    template <class Model>
    void ExpectRefused(const Model& request, const std::string& reason) {
        Home().Request(request);
        Wait('"' + reason + '"');
        Home().AnnouncementPanel->Close();
        Home().NotificationPanel->Close();
    }
};

TEST_F(BlacksmithJourney, EveryCraftLeavesClientAndServerAgreeing) {
    OpenHome();
    const int32_t cards = Account->CardCollection.Count();
    const int32_t items = Account->EquipmentCollection.Count();
    const int32_t circles = Account->GetBasicCurrency(GemGreenCircle);
    Tap("#FuseBtn");
    Fuse("CardBody");
    Tap("#ShowCardPackPanel");
    Tap("#equipFuseBtn");
    Fuse("Icon");
    Tap("#ShowCardPackPanel");
    Tap("#gemFuseBtn");
    Fuse("Icon");
    Tap("\"NOTIFICATION\"");
    Tap("#equipReforgeBtn");
    Tap("#RightSideHolder/Icon@4");
    ExpectNoLayoutFaults();
    Tap("#FirstLineBtn");
    Tap("#AnnouncementPanel/Ok");
    WaitForReply();

    const Player& client = *Home().Player;
    // Four cards go in and one comes out, a net loss of 3, and the same holds for items below. The
    // new card is added at the end, where its colour is checked.
    EXPECT_EQ(client.CardCollection.Count(), cards - 3);
    EXPECT_EQ(client.CardCollection.back()->Color, Green);
    EXPECT_EQ(client.EquipmentCollection.Count(), items - 3);
    EXPECT_EQ(client.GetBasicCurrency(GemGreenCircle), circles - 4);
    EXPECT_EQ(client.GetBasicCurrency(GemGreenTriangle), 9);
    // The one reforge costs 250 fragments. The fusions take none.
    EXPECT_EQ(client.GetBasicCurrency(EquipmentFragment), 12000 - 250);
    EXPECT_EQ(client.Gold, Account->Gold);
    EXPECT_EQ(client.Diamonds, Account->Diamonds);
    // Compares both collections entry by entry, so the order has to agree as well as the stats
    // that the reforge changed.
    for (size_t index = 0; const auto& item : Account->EquipmentCollection) {
        EXPECT_EQ(client.EquipmentCollection[index++]->GetCheatCode(), item->GetCheatCode());
    }
}

TEST_F(BlacksmithJourney, TheServerRefusesWhatTheScreensNeverSend) {
    OpenHome();
    // Copies of the lists keep the indices below fixed, whatever a request might do to Account.
    const auto cards = Account->CardCollection;
    const auto items = Account->EquipmentCollection;
    const std::string notOneKind = "A fusion takes two to four of one kind.";
    // The first request names one card twice, which must not pass as a pair; the second names two
    // different kinds. The gem request after them shows that a negative count is refused as well.
    ExpectRefused(CombineCardsModel{.Cards = {cards[1], cards[1]}}, notOneKind);
    ExpectRefused(CombineCardsModel{.Cards = {cards[0], cards[1]}}, notOneKind);
    ExpectRefused(GemFuseModel{.Type = GemRedCircle, .Count = -3}, notOneKind);
    ExpectRefused(GemFuseModel{.Type = GemBigRed, .Count = 2}, "That cannot be fused.");
    ExpectRefused(CombineEquipmentModel{.Equipment = {items[0], items[1]}}, "That cannot be fused.");
    ExpectRefused(ReforgeEquipmentModel{.EquipElementId = items[0]->ElementId, .Slot = items[0]->BaseStats[0]},
                  "That stat cannot be reforged.");
    // Set on the server's player alone. Cards 1 and 2 pass the one-kind rule, so it is the gold
    // that stops this request.
    Account->Gold = 499;
    ExpectRefused(CombineCardsModel{.Cards = {cards[1], cards[2]}}, "FAIL");
    EXPECT_EQ(Account->CardCollection.Count(), cards.Count());
}

TEST_F(BlacksmithJourney, ABatchFusesTheChosenColour) {
    OpenHome();
    // Reads the player anew on each call, because the reply to the batch changes the client's
    // collection while the test waits.
    const auto count = [](ColorLevel color) {
        return Home().Player->CardCollection.Where([color](const auto& card) { return card->Color == color; }).Count();
    };
    const int32_t white = count(White);
    const int32_t green = count(Green);
    Instantiate("BatchCombinePanel", *Home().MainCanvas).Get<BatchCombinePanel>().Show(Home());
    Tap("#GreenToggle");
    ExpectNoLayoutFaults();
    Tap("#Combine");
    // Whites are compared after the greens have dropped. Checked earlier, their count would be
    // unchanged whether or not the batch left them alone.
    WaitUntil([&] { return count(Green) < green; });
    EXPECT_EQ(count(White), white);
}

}  // namespace
}  // namespace game
