#include "battle/units/base_hero.h"
#include "model/messages/collection_messages.h"
#include "model/messages/progress_messages.h"
#include "model/messages/session_messages.h"
#include "model/rules/hero_costs.h"
#include "screens/heroes/roster/heroes_panel.h"
#include "standin/accounts/collection.h"
#include "standin/core/realm.h"
#include "standin/tables/tables.h"
#include "tests/fixtures/journey_test.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/heroes/hero_profile.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

constexpr int32_t Mizuki = 1, Chloe = 3, Jin = 4;

// Takes the first table entry of the wanted type and tier. The table must have such an entry,
// since the result is dereferenced without a check. The player is a parameter so that an item can
// go to the client's copy alone.
Shared<Equipment> GiveItem(Player& player, EquipType type, int32_t tier, ColorLevel color = ColorLevel::White) {
    const auto isKind = [&](const Shared<Equipment>& item) { return item->Type == type && item->Tier == tier; };
    return standin::GiveEquipment(player, standin::Tables::Get().Equipment.Find(isKind)->Identifier, color);
}

class HeroesTest : public GameTest {
protected:
    /// Jin at level 29 and Chloe at level 1, with nothing to wear and nothing in stock.
    HeroesTest() {
        Account->HeroCollection.Clear();
        Account->EquipmentCollection.Clear();
        Account->BasicCurrencyCollection.Clear();
        standin::GiveHero(*Account, Chloe);
        // This is Account's record. Once the home screen is open, a change to it reaches the
        // client through a reply.
        Knight = standin::GiveHero(*Account, Jin, 29);
    }

    void OpenPanel() {
        OpenHome();
        Tap("#HeroesBtn");
    }
    static HeroesPanel& Panel() { return *Home().UiContainer->HeroesPanel; }
    bool CanTap(std::string_view button) const { return Find(button).Get<Button>().IsInteractable(); }
    void TapTile(std::string_view holder, int index) {
        Run(0.1f);
        // The tile is named for one tap because the driver searches by path. It is looked up again
        // afterwards, so the tap must leave a tile at the same index.
        Find(holder).Child(index).Name = "Wanted";
        Tap(std::string{holder} + "/Wanted");
        Find(holder).Child(index).Name = "";
    }
    // Does what the server does when an item is put on: it leaves the stock and enters the slot
    // numbered by its type. An item left in both places would count twice.
    Shared<Equipment> Wear(const Shared<Equipment>& item) {
        Account->EquipmentCollection.Remove(item);
        return Knight->Equipment->Item(static_cast<int32_t>(item->Type)) = item;
    }

    Shared<Hero> Knight;
};

TEST_F(HeroesTest, ShowsTheStrongestHeroAndLetsAnotherBecomeTheMainOne) {
    Account->MainHero = Jin;
    // Experience equal to the need for the next level is the upper end of the bar, so it must read
    // exactly 100%.
    Knight->Exp = Knight->ExpToLevel;
    OpenPanel();
    EXPECT_EQ(Text("#HeroesPanel/HeroName"), "Jin");
    EXPECT_EQ(Text("#LvlTxt"), "Lvl.29");
    EXPECT_EQ(Text("#HeroesPanel/XPPercent"), "100%");
    // The hero's model arrives some time after the panel opens, so it is waited for and not
    // expected at once.
    WaitUntil([&] { return Find("#RenderTexture").FindInChildren<BaseHero>() != nullptr; });

    // The skill tab is opened before switching heroes, to show that the choice of tab survives the
    // switch. Reopening the panel, at the end, returns to the stats.
    Tap("\"Skill\"");
    TapTile("#HeroesHolder", 1);
    EXPECT_EQ(Text("#HeroesPanel/HeroName"), "Chloe");
    EXPECT_TRUE(IsVisible("#SkillPanel"));
    Tap("#MainHeroButton");
    // The first tap already makes Chloe the main hero on the client, with no reply needed, so the
    // second has nothing to send.
    Tap("#MainHeroButton");
    ASSERT_EQ(Sent<ChangeMainHeroModel>().size(), 1u);
    EXPECT_EQ(LastSent<ChangeMainHeroModel>().Hero, Chloe);
    EXPECT_EQ(Home().Player->MainHero, Chloe);

    Tap("#HeroesPanel/ExitBtn");
    Tap("#HeroesBtn");
    EXPECT_TRUE(IsVisible("#StatsText"));
}

TEST_F(HeroesTest, ListsASlotsItemsBestFirstAndLocksThoseOfTooHighATier) {
    const auto low = GiveItem(*Account, EquipType::Helm, 2);
    GiveItem(*Account, EquipType::Helm, 3);
    GiveItem(*Account, EquipType::Boots, 1);
    OpenPanel();
    Tap("#HelmPlaceholder");
    // Tapping the empty helm slot lists helms alone, best first. Index 0 is the tier 3 helm, too
    // high for Jin at level 29, and index 1 is the tier 2 one.
    TapTile("#EquipHolder", 0);
    EXPECT_FALSE(CanTap("#Main/EquipBtn"));
    Find("#EquipmentViewerPanel").SetActive(false);

    TapTile("#EquipHolder", 1);
    Tap("#Main/EquipBtn");
    const auto request = LastSent<EquipmentCollectionRefreshModel>();
    EXPECT_TRUE(request.EquipItem);
    EXPECT_EQ(request.ItemElementId, low->ElementId);
    EXPECT_EQ(request.HeroElementId, Knight->ElementId);
    EXPECT_EQ(request.EquipmentType, EquipType::Helm);

    // Account is changed first so that the reply carries both halves of the move: the hero wearing
    // the helm and the stock without it. One helm is then left in the list.
    Wear(low);
    Receive(EquipmentCollectionRefreshModel{.ReturnHeroObject = Knight,
                                            .ReturnEquipmentCollection = Account->EquipmentCollection});
    EXPECT_FALSE(IsVisible("#HelmPlaceholder"));
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    EXPECT_EQ(Find("#EquipHolder").Get<VirtualList>().Count(), 1);
    TapTile("#EquipHolder", 0);
    EXPECT_FALSE(CanTap("#Secondary/EquipBtn"));
    Find("#EquipmentViewerPanel").SetActive(false);

    // Opened from the slot, the same main button takes the item off, so the request has EquipItem
    // set to false.
    TapTile("#HelmXform", 1);
    Tap("#Main/EquipBtn");
    EXPECT_FALSE(LastSent<EquipmentCollectionRefreshModel>().EquipItem);
}

TEST_F(HeroesTest, AutoEquipAsksOnlyForStrictlyStrongerItems) {
    // The twin copies the worn weapon and gets an id of its own, as two items may not share one.
    // Equal strength is no gain, so no request is sent.
    const auto twin = Make<Equipment>(*Wear(GiveItem(*Account, EquipType::Weapon, 1)));
    twin->ElementId = standin::NextElementId(*Account);
    Account->EquipmentCollection.Add(twin);
    OpenPanel();
    Tap("#AutoEquipButton");
    EXPECT_TRUE(Sent<EquipmentCollectionRefreshModel>().empty());

    // Given to the client's player because the panel is already open and reads its stock from
    // there. Of the two boots, the request names just the stronger.
    GiveItem(*Home().Player, EquipType::Boots, 0);
    const auto best = GiveItem(*Home().Player, EquipType::Boots, 5, ColorLevel::Orange);
    Tap("#AutoEquipButton");
    const auto items = LastSent<EquipmentCollectionRefreshModel>().ReturnEquipmentCollection;
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items[0]->ElementId, best->ElementId);
}

TEST_F(HeroesTest, AnUpgradeRedrawsFromTheNewRecords) {
    const auto sword = Wear(GiveItem(*Account, EquipType::Weapon, 1));
    OpenPanel();
    sword->UpgradeLevel();
    Receive(UpgradeEquipmentModel{.PlayerId = Account->PlayerId,
                                  .HeroElementId = Knight->ElementId,
                                  .Equipment = sword,
                                  .Success = true,
                                  .Player = Account});
    // The reply replaces the whole player. A panel that held on to its old hero would show the old
    // weapon level and act on a record outside the collection.
    EXPECT_TRUE(Home().Player->HeroCollection.Contains(Panel().SelectedHero));
    EXPECT_EQ(Find("#WeaponXform").FindInChildren<EquipmentProfile>()->GetData()->Level, sword->Level);
}

TEST_F(HeroesTest, IncompleteRepliesCloseTheOverlayAndChangeNothing) {
    const auto item = GiveItem(*Account, EquipType::Weapon, 1);
    Account->AddBasicCurrency(BasicCurrency::XpPotSmall, 3);
    OpenHome();
    // The overlay is raised before each reply, so its closing is the reply's doing. The heroes
    // panel is closed at the time, and no reply may open it or touch the stock.
    const auto expectHarmless = [&](const auto& reply) {
        Home().SetLoadingScreen(true);
        Receive(reply);
        EXPECT_FALSE(IsVisible("#LoadingScreen"));
        EXPECT_FALSE(IsVisible("#HeroesPanel"));
        EXPECT_EQ(Home().Player->EquipmentCollection.Count(), 1);
        EXPECT_EQ(Home().Player->GetBasicCurrency(BasicCurrency::XpPotSmall), 3);
    };
    expectHarmless(LockEquipmentModel{.Lock = true, .EquipmentElementId = item->ElementId});
    expectHarmless(EquipmentCollectionRefreshModel{.ReturnHeroObject = Knight});
    // A blank hero matches none that is owned, so the empty list sent with it must not wipe the
    // client's one item.
    expectHarmless(EquipmentCollectionRefreshModel{.ReturnHeroObject = Make<Hero>(),
                                                   .ReturnEquipmentCollection = List<Shared<Equipment>>::Empty()});
    // Mizuki is not owned here. The empty currency map must be ignored along with her, or the
    // three potions would vanish.
    expectHarmless(UpgradeHeroSkillModel{.HeroId = Mizuki, .BasicCurrencyCollection = Map<int32_t>::Empty()});
    expectHarmless(UpgradeHeroSkillModel{.HeroId = Jin});
    expectHarmless(HeroExperiencePotionModel{});
}

TEST(SkillCostTest, FollowsTheLevelAndTheBookTypes) {
    using enum BasicCurrency;
    // Each row holds level, book type, expected main book, its count and the count of the second
    // book. The type sets the colour and the level the size: small at 0 and 1, large at 2, XL at 3
    // and 4. Level 0 needs no second book, and level 4 doubles the main count to 10.
    const std::tuple<int32_t, int32_t, BasicCurrency, int32_t, int32_t> cases[]{{0, 0, BookSmallGreen, 5, 0},
                                                                                {2, 2, BookLargeWhite, 5, 5},
                                                                                {3, 3, BookXlPurple, 5, 5},
                                                                                {4, 5, BookXlYellow, 10, 5},
                                                                                {1, 6, BookSmallRed, 5, 5}};
    for (const auto& [level, type, book, major, minor] : cases) {
        Hero hero;
        hero.SkillLevel = level;
        hero.SkillBookType = type;
        const SkillCost cost = GetSkillCost(hero);
        EXPECT_EQ(std::tie(cost.Major, cost.MajorCount, cost.MinorCount), std::tie(book, major, minor)) << level;
    }
}

TEST_F(HeroesTest, OffersSkillsAndPotionsByWhatIsInStock) {
    // Exactly one upgrade's worth of books. The first level takes no second kind, which is why its
    // price is hidden.
    Account->AddBasicCurrency(GetSkillCost(*Knight).Major, 5);
    Account->AddBasicCurrency(BasicCurrency::XpPotSmall, 9);
    Account->AddBasicCurrency(BasicCurrency::XpPotLarge, 10);
    OpenPanel();
    Tap("\"Skill\"");
    EXPECT_FALSE(IsVisible("#SkillLevelCurrencyHolderMinor"));
    Tap("#SkillLevelPurchase");
    EXPECT_EQ(LastSent<UpgradeHeroSkillModel>().HeroId, Jin);
    // At level 1 a second book is needed as well, and there is none in stock, so the button goes
    // off. At level 5 it disappears, as there is nothing left to buy.
    Receive(UpgradeHeroSkillModel{.HeroId = Jin, .NewSkillLevel = 1});
    EXPECT_FALSE(CanTap("#SkillLevelPurchase"));
    Receive(UpgradeHeroSkillModel{.HeroId = Jin, .NewSkillLevel = 5});
    EXPECT_FALSE(IsVisible("#SkillLevelPurchase"));

    Tap("#PotionButton");
    EXPECT_FALSE(IsVisible("#EquipmentPanel"));
    // Nine small potions allow a single use but not ten at once, no medium ones allow neither, and
    // ten large ones are just enough for the x10 button, which sends Max.
    EXPECT_TRUE(CanTap("#SmallBtn"));
    EXPECT_FALSE(CanTap("#SmallBtnx10"));
    EXPECT_FALSE(CanTap("#MediumBtn"));
    Tap("#LargeBtnx10");
    EXPECT_EQ(LastSent<HeroExperiencePotionModel>().Type, BasicCurrency::XpPotLarge);
    EXPECT_TRUE(LastSent<HeroExperiencePotionModel>().Max);
}

TEST_F(HeroesTest, LoadoutsShowWhatIsStillOwnedAndAskBeforeTheyChange) {
    Account->EquipProfileCollection = Make<EquipProfileCollection>();
    const int32_t worn = Wear(GiveItem(*Account, EquipType::Armor, 1))->ElementId;
    // No owned item has the id -5. The other id belongs to an item that Jin wears, which counts as
    // owned though it is not in the stock, so one tile is shown.
    Account->EquipProfileCollection->Profile1 = Make<EquipProfile>(EquipProfile{{-5, worn}});
    OpenPanel();
    Tap("\"Gear\\nProfiles\"");
    EXPECT_EQ(Find("#Profile1/Holder").ChildCount(), 1);
    EXPECT_FALSE(CanTap("#Profile2/EquipBtn"));

    Tap("#Profile1/ClearBtn");
    // Clearing waits for the confirmation before it sends anything. Storing a loadout in an empty
    // profile, further down, is sent at once.
    EXPECT_TRUE(Sent<EquipmentProfileActionModel>().empty());
    Tap("#AnnouncementPanel/Ok");
    auto sent = LastSent<EquipmentProfileActionModel>();
    EXPECT_EQ(std::tuple(sent.Action, sent.Profile, sent.HeroElementId), std::tuple(2, 1, 0));

    // A player without any loadout record must show empty profiles.
    Account->EquipProfileCollection = nullptr;
    Receive(ResumePlayerProgressModel{.Player = Account});
    EXPECT_EQ(Find("#Profile1/Holder").ChildCount(), 0);
    Tap("#Profile2/SetBtn");
    sent = LastSent<EquipmentProfileActionModel>();
    EXPECT_EQ(std::tuple(sent.Action, sent.Profile, sent.HeroElementId), std::tuple(0, 2, Knight->ElementId));
}

TEST_F(HeroesTest, TheInnShowsEachStageOfThePact) {
    // A missing record means no guest. At progress 89 the counter is shown, with 12 cut to 10/10;
    // at 90 the hero is ready to join. The dot appears in the two stages where the player can act:
    // accepting the pact and claiming the hero.
    const std::tuple<Shared<HeroInn>, const char*, bool> stages[]{
        {nullptr, "There are no available heroes for you today. Check back tomorrow!", false},
        {Make<HeroInn>(HeroInn{.HeroId = Mizuki}), "Would you like to accept a pact to have Mizuki join your party?",
         true},
        {Make<HeroInn>(HeroInn{Mizuki, true, 89, true, 12}), "10/10", false},
        {Make<HeroInn>(HeroInn{Mizuki, true, 90, true}), "Congrats! Mizuki will now join your party!", true},
    };
    OpenHome();
    for (const auto& [record, text, hasDot] : stages) {
        Home().Player->HeroInnRecord = record;
        Tap("#HeroInnButton");
        Wait(fmt::format("\"{}\"", text), 1);
        ExpectNoLayoutFaults();
        Tap("#HeroInnPanel/ExitBtn");
        EXPECT_EQ(IsVisible("#HeroInnButton/Notification"), hasDot) << text;
    }
}

TEST_F(HeroesTest, TheInnsPriceLooksShortOnlyWhenTheGoldIs) {
    // 10,000 gold is just enough and 9,999 is one short. A shortage changes the look of the price
    // but leaves the button usable; having donated already switches the button off, whatever the
    // gold.
    const std::tuple<bool, int32_t, bool> cases[]{{true, 105'800, true}, {false, 10'000, true}, {false, 9'999, false}};
    OpenHome();
    for (const auto& [donated, gold, looksPayable] : cases) {
        Home().Player->HeroInnRecord = Make<HeroInn>(HeroInn{Mizuki, true, 30, donated});
        Home().Player->Gold = gold;
        Tap("#HeroInnButton");
        Wait("#donateCurrency", 1);
        EXPECT_EQ(IsVisible("#donateCurrency/DisableView"), !looksPayable) << gold;
        EXPECT_EQ(Find("#donateButton").Get<Button>().IsInteractable(), !donated) << gold;
        Tap("#HeroInnPanel/ExitBtn");
    }
}

class HeroesJourney : public JourneyTest {
protected:
    /// Changes the server's copy and the client's alike.
    void Arrange(const std::function<void(Player&)>& change) {
        // Runs the change twice, once for each player, so it has to give the same result both
        // times. Changing one side alone would make the server refuse a request or the final
        // comparison fail.
        change(*Account);
        change(*Home().Player);
    }
    void TapAndWait(std::string_view target) {
        Tap(target);
        WaitForReply();
    }
};

TEST_F(HeroesJourney, ALoadoutMovesItsItemsToAnotherHero) {
    OpenHome();
    Tap("#HeroesBtn");
    HeroesPanel& panel = *Home().UiContainer->HeroesPanel;
    for (const char* tab : {"Stats", "Equipment", "Skill", "Gear\\nProfiles"}) {
        Tap(fmt::format("\"{}\"", tab));
        ExpectNoLayoutFaults();
    }
    // Ids are kept instead of records, because replies may replace the hero and item objects.
    const int32_t first = panel.SelectedHero->ElementId;
    const int32_t weapon = panel.WornItem(0)->ElementId;
    // Stores what the first hero wears as the third loadout.
    TapAndWait("#Profile3/SetBtn");
    Tap("#PotionButton");
    ExpectNoLayoutFaults();
    Find("#HeroesHolder").Child(1).Get<HeroProfile>().OnClick();
    Tap("#Profile3/EquipBtn");
    // Putting the loadout on another hero asks first, since it strips the one who wears it. The
    // weapon moves over, and the first hero is left with nothing on the server.
    TapAndWait("#AnnouncementPanel/Ok");
    EXPECT_NE(panel.SelectedHero->ElementId, first);
    EXPECT_EQ(panel.WornItem(0)->ElementId, weapon);
    EXPECT_TRUE(standin::OwnedHero(*Account, first)->Equipment->Worn().empty());

    // The first hero now wears nothing, so auto-equip has free slots to fill from the stock. Equal
    // stock sizes show that both sides moved the same number of items.
    panel.ClickHero(Home(), first);
    TapAndWait("#AutoEquipButton");
    EXPECT_FALSE(panel.SelectedHero->Equipment->Worn().empty());
    EXPECT_EQ(Home().Player->EquipmentCollection.Count(), Account->EquipmentCollection.Count());
}

TEST_F(HeroesJourney, APactIsAcceptedPaidForAndClaimedAndTheHeroIsTrained) {
    OpenHome();
    const int32_t guest = Account->HeroInnRecord->HeroId;
    const int32_t gold = Account->Gold;
    Tap("#HeroInnButton");
    Tap("#acceptButton");
    Wait("#donateButton");
    // One step short of completion on both sides, so that the donation itself completes the pact.
    Arrange([](Player& player) { player.HeroInnRecord->Progress = InnPactProgress - 1; });
    TapAndWait("#donateButton");
    EXPECT_EQ(Home().Player->Gold, gold - InnDonationGold);
    EXPECT_EQ(Account->Gold, gold - InnDonationGold);
    // The same button that accepted the pact now claims the hero.
    TapAndWait("#acceptButton");
    WaitUntil([&] { return !standin::FindHero(*Home().Player, guest).IsNull(); });
    Tap("#HeroInnPanel/ExitBtn");

    const Shared<Hero> hero = standin::FindHero(*Account, guest);
    Arrange([&](Player& player) {
        // Replaces the stock with one small potion and the books for one skill level. Both are
        // used up below, which makes the last request unaffordable.
        player.BasicCurrencyCollection = {{"XpPotSmall", 1}, {EnumName(GetSkillCost(*hero).Major), 5}};
    });
    Tap("#HeroesBtn");
    Home().UiContainer->HeroesPanel->ClickHero(Home(), hero->ElementId);
    Tap("#PotionButton");
    TapAndWait("#SmallBtn");
    EXPECT_EQ(Text("#SmallQty"), "0");
    EXPECT_NE(Text("#LvlTxt"), "Lvl.1");
    Tap("\"Skill\"");
    TapAndWait("#SkillLevelPurchase");
    EXPECT_EQ(Home().UiContainer->HeroesPanel->SelectedHero->SkillLevel, 1);

    // Sent past the panel, as the books are gone. The server must refuse it and leave the skill at
    // 1.
    Home().Request(UpgradeHeroSkillModel{.HeroId = guest});
    Wait("\"ERROR\"");
    EXPECT_EQ(standin::FindHero(*Account, guest)->SkillLevel, 1);
}

}  // namespace
}  // namespace game
