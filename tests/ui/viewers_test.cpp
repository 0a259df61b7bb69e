/*
 * Exercises the widgets that show items, rewards, prices and tabs. `Place` puts a small layout
 * over the open home screen, or a test uses a viewer that is already there; the test then taps and
 * reads back texts, pictures and messages. `Gain` and `NewItem` build the rewards and items to
 * show. Server replies are passed in with `Receive`, often by echoing the request just sent, while
 * the journey test at the end waits for the results of whole exchanges.
 */
#include "battle/game_manager.h"
#include "core/helpers/views.h"
#include "core/panels/notification_panel.h"
#include "core/state/resource_consts.h"
#include "engine/platform/catalog_item.h"
#include "model/messages/messages.h"
#include "model/records/character_equipment_model.h"
#include "model/rules/helpers.h"
#include "model/values/strong_random.h"
#include "standin/tables/tables.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fixtures/journey_test.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/heroes/stat_panel_helper.h"
#include "ui/navigation/image_button.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/prices/currency_holder.h"
#include "ui/prices/item_pictures.h"
#include "ui/rewards/reward_holder.h"
#include "ui/rewards/reward_pools.h"
#include "ui/viewers/basic_item_viewer.h"
#include "ui/viewers/equipment_pane.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

Shared<Reward> Gain(RewardType type, std::string identifier = {}, ColorLevel color = {}, int32_t level = 0,
                    int32_t quantity = 1) {
    return Make<Reward>(
        Reward{.Type = type, .Quantity = quantity, .Identifier = identifier, .Level = level, .Color = color});
}

Shared<Equipment> NewItem(int32_t identifier, ColorLevel color, int32_t elementId) {
    const Shared<Equipment> item = standin::Tables::Get().NewEquipment(identifier, color);
    // Items made from one template look alike, so the caller gives each an id by which it can be
    // told apart.
    item->ElementId = elementId;
    return item;
}

// Keys come in the order of the strip's children, so comparing them checks order too. Each child
// must hold a node named `Icon` with an image, as the result is used unchecked.
Strings PicturesOf(const RewardHolder& strip) {
    Strings keys;
    for (const Node* icon : strip.GetNode().Children())
        keys.push_back(icon->FindNamed("Icon")->Get<Image>().PictureKey());
    return keys;
}

class ViewersTest : public GameTest {
protected:
    /// Builds the element over the home screen.
    template <class T>
    T& Place(const std::string& xml) {
        // The home screen must be open, as the box is placed under its `Panels` node. The fixed id
        // lets tests address the contents as `#Placed/...`.
        AddContent(R"(<Layout key="Placed"><Box id="Placed" background="ink" padding="16">)" + xml + "</Box></Layout>");
        Node& placed = Instantiate("Placed", *Home().MainCanvas->FindNamed("Panels"));
        RunFrames();
        // Widgets may start hidden, so inactive ones are searched too. The XML must contain a `T`,
        // since the pointer is dereferenced unchecked.
        return *placed.FindInChildren<T>(Search::IncludeInactive);
    }

    static EquipmentViewerPanel& Viewer() { return *Home().EquipmentViewerPanel; }
    bool IsUsable(std::string_view button) const { return Find(button).Get<Button>().IsInteractable(); }
};

TEST_F(ViewersTest, ALargeButtonShowsItsOwnPageAlone) {
    OpenHome();
    auto& panel = Place<LargeButtonNavigation>(R"(
      <Row component="LargeButtonNavigation" gap="16" align="stretch">
        <Column width="280" gap="8">
          <LargeButton id="A" Data="A" icon="cut-diamond" text="Diamonds"/>
          <LargeButton id="B" Data="B" icon="two-coins" text="Gold"/>
          <LargeButton id="Lost" Data="Lost" text="Stamina"/>
          <LargeButton id="Off" Data="A" IsEnabled="false" text="Experience"/>
        </Column>
        <Grid id="PageA" component="LargeButtonNavigationContent" Data="A" cell="200 260" gap="8" grow="1">
          <DiamondTile id="Pack"/>
          <PictureTile id="Stage" Data="1-1" stars="true" price="true" text="Gold"/>
          <PictureTile Data="1-2" stars="true" Enabled="false" text="Gold"/>
          <Box component="LargeButtonNavigationContent"><PictureTile Data="1-3"/></Box>
        </Grid>
        <Box id="PageB" component="LargeButtonNavigationContent" Data="B" grow="1"/>
      </Row>)");
    // A page nested in another is not counted as a page of the panel, and its tile does not belong
    // to the outer page. That leaves pages A and B, and three buttons on A: the pack and the tiles
    // for 1-1 and 1-2.
    ASSERT_EQ(panel.Contents.size(), 2u);
    ASSERT_EQ(panel.Contents[0]->Buttons.size(), 3u);
    panel.ShowNavigation(Home());
    Tap("#B");
    // This button also names page A but is disabled, so page B must stay.
    Tap("#Off");
    EXPECT_FALSE(IsVisible("#PageA"));
    EXPECT_TRUE(IsVisible("#B/Selected"));
    // `Lost` matches no page. Tapping it logs this error and still hides page B, so no stale page
    // is left under the new selection.
    ExpectError("no page \"Lost\"");
    Tap("#Lost");
    EXPECT_FALSE(panel.Contents[1]->IsActive());
    Tap("#A");
    EXPECT_FALSE(IsVisible("#Lost/Selected"));

    ImageButton& pack = *panel.Contents[0]->Buttons[0];
    int taps = 0;
    pack.OnClick = [&] { ++taps; };
    // One purchase today against a limit of one: the pack shows "1/1 Daily" and must ignore the
    // tap. The 600 pack has no such count and takes its tap, so `taps` ends at 1.
    Home().Player->DailyDungeonTracker["vyr_iap_300d"] = 1;
    pack.Show(CatalogItem{"vyr_iap_300d", "300 Diamonds", "Pouch", {{"RM", 499}}});
    Tap("#Pack");
    EXPECT_EQ(Texts("#Pack"), (Strings{"Pouch", "300 Diamonds\n1/1 Daily", "$4.99"}));
    // Prices are in hundredths: 499 gave "$4.99", and 1000 is written "$10" without decimals. The
    // tile is reused, so the daily line of the first pack must vanish as well.
    pack.Show(CatalogItem{"vyr_iap_600d", "600 Diamonds", "Purse", {{"RM", 1000}}});
    Tap("#Pack");
    EXPECT_EQ(Texts("#Pack"), (Strings{"Purse", "600 Diamonds", "$10"}));
    EXPECT_EQ(taps, 1);
    // Stars and a price are put on a tile that declares both, to see that they fit together.
    panel.Contents[0]->Buttons[1]->SetStars(2);
    panel.Contents[0]->Buttons[1]->CurrencyHolder->Show(600, "DC", true, 20);
    ExpectNoLayoutFaults();
}

TEST_F(ViewersTest, TabsActAsRadioButtonsOrAsToggles) {
    OpenHome();
    auto& row = Place<TabsSelector>(R"(<TabRow height="48"/>)");
    std::string heard;
    const auto note = [&](char what) {
        // `what` is copied because the returned callback outlives this call; `heard` is shared, so
        // all callbacks write to one record in the order they run.
        return [&heard, what](int index) { heard += fmt::format("{}{} ", what, index); };
    };
    row.TabClickCallback = note('c');
    // One plain tab, one disabled tab and one that acts as a button, which together cover the
    // cases of the row.
    const std::vector<Tab> tabs{{.Title = "a", .OnClick = note('o'), .OnClickReturn = note('r')},
                                {.Title = "b", .OnClick = note('o'), .Disabled = true},
                                {.Title = "+", .OnClick = note('o'), .IsButton = true}};
    // Index 9 is out of range and falls back to the first tab, giving "o0 c0". The next call
    // selects tab 1 although it is disabled, giving "o1 c1".
    row.Show(tabs, 9);
    row.Show(tabs, 1);
    Tap("#Tab2");
    Tap("#Tab3");
    // Tapping the disabled tab adds nothing. The button tab runs its own callback, "o2", without
    // the row's, and leaves tab 1 selected. The exchange empties the record for the toggle part
    // below.
    EXPECT_EQ(std::exchange(heard, {}), "o0 c0 o1 c1 o2 ");
    EXPECT_EQ(row.SelectedTab, 1);
    EXPECT_EQ(row.Tab2->Tint(), row.SelectedColor);
    // Three tabs were given, so the fourth place of the row stays hidden.
    EXPECT_FALSE(IsVisible("#Tab4"));

    row.ShowAsToggle(tabs);
    Tap("#Tab1");
    Tap("#Tab1");
    // As toggles the row's callback comes first, and `OnClickReturn` replaces `OnClick` on the
    // second tap: "c0 o0", then "c0 r0".
    EXPECT_EQ(heard, "c0 o0 c0 r0 ");
}

TEST_F(ViewersTest, EntryCostsFollowTheKindOfLevel) {
    OpenHome();
    auto& tag = Place<CurrencyHolder>(R"(<PriceTag/><Button id="Start"/>)");
    Button& start = Find("#Start").Get<Button>();
    // For levels with a daily limit the text is what is left of it: 4 used of 5 gives "1/5". For
    // the others it is cost against stock: "6/4" needs 6 stamina and has 4. `Key` is where uses
    // are counted, so 100-4-2 counts under 100-4. With all 5 void entries used, the 3 packs held
    // take over as "1/3".
    const struct {
        const char *Level, *Key;
        int32_t Used, Packs;
        const char *Code, *Text;
        bool MayStart;
    } cases[]{
        {"100-1", "100-1", 4, 3, "HUNT", "1/5", true},
        {"100-4-2", "100-4", 5, 3, "HUNT", "0/5", false},
        {"100-3-7", "100-3", 2, 3, "VOID", "3/5", true},
        {"100-3-7", "100-3", 5, 0, "VOID", "0/5", false},
        {"100-3-7", "100-3", 5, 3, "VOIDPACK", "1/3", true},
        {"999-1", "999-1", 2, 0, "WBKEY", "0/2", false},
        {"200-1", "", 0, 0, "AK", "1/0", false},
        {"2-3", "", 0, 0, "ST", "6/4", false},
    };
    for (const auto& given : cases) {
        // Several rows share their checks, so the trace names the level in a failure.
        SCOPED_TRACE(given.Level);
        Player player, stage;
        player.Stamina = 4;
        player.ArenaKeys = 0;
        player.DailyDungeonTracker[given.Key] = given.Used;
        player.AddBasicCurrency(BasicCurrency::VoidKeys, given.Packs);
        // The stage is itself a `Player` record, whose `PlayerId` carries the level.
        stage.PlayerId = given.Level;
        stage.Stamina = 6;
        CurrencyHolderSetup(stage, player, tag, start);
        EXPECT_EQ(tag.Current, given.Code);
        EXPECT_EQ(tag.Text->Text(), given.Text);
        EXPECT_EQ(start.IsInteractable(), given.MayStart);
        // The disabled look must agree with the button, or the tag would promise a start that is
        // refused.
        EXPECT_EQ(tag.DisableView->IsActive(), !given.MayStart);
    }
    // This overload takes only the level's name. With no stage to state a stamina cost, a player
    // with default values may start.
    CurrencyHolderSetup("2-3", Player{}, tag, start);
    EXPECT_TRUE(start.IsInteractable());
}

TEST_F(ViewersTest, WhatHasNoPictureLeavesTheOneShown) {
    OpenHome();
    auto& tag = Place<CurrencyHolder>(R"(<PriceTag/>)");
    Image& icon = *tag.Icon;
    tag.Show(5, "GC");
    const std::string gold = icon.PictureKey();
    // Without a picture to begin with, the comparisons below could pass by matching two empty
    // keys.
    ASSERT_FALSE(gold.empty());
    // Each case runs on the same icon in turn and must leave the gold picture as it is.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"XP", [&] { tag.Show(5, "XP"); }},
        {"", [&] { tag.Show(5, ""); }},
        {"missing picture", [&] { EXPECT_FALSE(SetSpriteAddressable(icon, "Nowhere/Nothing", &tag.GetNode())); }},
    };
    for (const auto& [what, show] : cases) {
        show();
        EXPECT_EQ(icon.PictureKey(), gold) << what;
    }
    // The code follows the last `Show` although the picture does not, and the tag is hidden, so
    // the old picture is not seen.
    EXPECT_EQ(tag.Current, "");
    EXPECT_FALSE(tag.GetNode().IsActive());
}

TEST(ItemPicturesTest, GemsAndBooksMapBothWays) {
    int gems = 0, books = 0;
    for (const BasicCurrency item : EnumValues<BasicCurrency>()) {
        if (const auto gem = AsGem(item)) {
            // Colour and level taken from the item must lead back to the item's own picture, which
            // catches a gem mapped differently in the two directions.
            EXPECT_EQ(GetGem(gem->Color, gem->Level), ItemPicture(item));
            ++gems;
        }
        books += AsBook(item).has_value();
    }
    // The loop skips whatever is not recognised, so only these totals would reveal a gem or book
    // that has dropped out of the mapping.
    EXPECT_EQ(gems, 25);
    EXPECT_EQ(books, 24);
    // Picture names and values differ: big gems are level 4, square ones level 2, and the yellow
    // book counts as orange.
    EXPECT_EQ(AsGem(BasicCurrency::GemBigPink)->Level, 4);
    EXPECT_EQ(AsGem(BasicCurrency::GemRedSquare)->Level, 2);
    EXPECT_EQ(AsBook(BasicCurrency::BookLargeYellow)->Color, ColorLevel::Orange);
    EXPECT_EQ(AsBook(BasicCurrency::BookSmallRed)->Color, ColorLevel::Red);
}

TEST_F(ViewersTest, AStripMergesOnlyEquipmentAndSkipsWhatItCannotShow) {
    OpenHome();
    auto& strip = Place<RewardHolder>("<RewardStrip/>");
    using enum RewardType;
    // Twelve rewards give four icons. The two items of template 1 become one, the pink gem and the
    // orange book are shown, and the gem without a colour name comes out blue. The hero, the
    // experience, the unknown identifiers, the unknown type and the null entry are passed over.
    const List<Shared<Reward>> rewards{Gain(Hero, "1"),
                                       Gain(Equipment, "1", ColorLevel::Green),
                                       Gain(Equipment, "1", ColorLevel::Purple),
                                       Gain(Exp),
                                       Gain(Gem, "Pink", {}, 4),
                                       Gain(Gem, "", {}, 2),
                                       Gain(Gem, "x", {}, 4),
                                       Gain(Book, "", ColorLevel::Orange, 2),
                                       Gain(Equipment, "x"),
                                       Gain(Card, "99999"),
                                       Gain(static_cast<RewardType>(77)),
                                       nullptr};
    // Showing the same list twice must replace the icons, not append a second set.
    for (int shows = 0; shows < 2; ++shows) strip.Show(rewards, Home());
    EXPECT_EQ(PicturesOf(strip), (Strings{"t1_1", "Items/GemBigPink", "Items/GemBlueSquare", "Items/BookLargeYellow"}));

    Tap("#Placed/Face");
    // The merged icon takes the purple reward's rank, shown as "Epic", rather than the green one
    // that came first.
    EXPECT_EQ(Text("#EquipTypeDescription"), "Epic Weapon");
    EXPECT_FALSE(IsVisible("#LockButton"));
    // Merging must not write to its sources: the caller's reward stays green and the shared
    // template stays white.
    EXPECT_EQ(rewards[1]->Color, ColorLevel::Green);
    EXPECT_EQ(ResourceConsts::FindEquipment(1)->Color, ColorLevel::White);
}

TEST_F(ViewersTest, EveryKindOfRewardOpensItsViewer) {
    OpenHome();
    List<Shared<Reward>> rewards;
    // One reward of each type, with an identifier, colour, level and quantity filled in so that
    // each type finds what it needs.
    for (const RewardType type : EnumValues<RewardType>()) rewards.Add(Gain(type, "1", ColorLevel::Blue, 2, 1250));
    Home().NotificationPanel->Show("Gold", "Gold", rewards, Home());
    ExpectNoLayoutFaults();
    const auto icons = Home().NotificationPanel->RewardHolder->GetNode().FindAll<CurrencyReward>();
    // The number is fixed, so it has to be adjusted when a type that gets an icon is added or
    // removed.
    EXPECT_EQ(icons.size(), 26u);
    for (CurrencyReward* icon : icons) {
        icon->OnPointerClick({});
        Wait("#MainText");
        EXPECT_NE(Text("#DescriptionText"), "") << EnumName(icon->RewardData.Type);
        // The viewer is closed before the next icon, or the wait could be met by the texts of the
        // previous one.
        Home().BasicItemViewerPanel->Close();
    }
}

TEST_F(ViewersTest, TwoGainedItemsOfOneTemplateEachOpenTheirOwn) {
    OpenHome();
    const auto reward = Gain(RewardType::Equipment, "1", ColorLevel::Blue);
    // Both rewards are the same object, so only the position ties a face to its item. The second
    // face, `@1`, must open item 902, and the two must not be merged here.
    Home().NotificationPanel->Show("", "", {reward, reward}, Home(),
                                   {NewItem(1, ColorLevel::Blue, 901), NewItem(1, ColorLevel::Blue, 902)});
    Tap("#RewardHolder/Face@1");
    EXPECT_EQ(Viewer().Main->ElementId, 902);
}

TEST_F(ViewersTest, SteppersStopAtWhatThePlayerHas) {
    Account->Diamonds = 1200;
    Account->BasicCurrencyCollection["StaminaOrb"] = 3;
    BasicItemViewer& viewer = *OpenHome().BasicItemViewerPanel;
    std::vector<int32_t> counts;
    const auto confirm = [&](int32_t count) { counts.push_back(count); };

    // 1,200 diamonds at 500 each pay for two books, as three would cost 1,500. Stepping down from
    // 1 stays at 1, the first step up gives 2, the second changes nothing, and the button confirms
    // 2 for "1,000".
    viewer.Show(RewardType::Book, 1, 3, ColorLevel::Purple);
    viewer.SetMultiQuantityCostAndButton(500, "DC", "Buy", Home(), confirm);
    for (const char* button : {"#MultiDown", "#MultiUp", "#MultiUp", "#Button"}) Tap(button);
    EXPECT_EQ(Text("#MainText"), "Purple Expert Skill Book");
    EXPECT_EQ(Text("#CurrencyHolder/Text"), "1,000");
    ExpectNoLayoutFaults();

    // The first press uses 1 orb. Three steps up from 1 stop at the 3 orbs held, so the second
    // press confirms 3. No price is shown for using what is owned.
    viewer.Show(RewardType::StaminaOrb, 3, 0, {});
    viewer.SetUseButton(0, BasicCurrency::StaminaOrb, "Use", Home(), confirm);
    for (const char* button : {"#Button", "#MultiUp", "#MultiUp", "#MultiUp", "#Button"}) Tap(button);
    EXPECT_FALSE(IsVisible("#CurrencyHolder"));
    EXPECT_EQ(counts, (std::vector{2, 1, 3}));
}

TEST_F(ViewersTest, AComparisonCountsSetPiecesAndKeepsItsTierLock) {
    const Shared<Hero> hero = Account->HeroCollection[0];
    const auto worn = NewItem(109, ColorLevel::Orange, 901);
    // A round trip through JSON gives a separate item with the same stats, so upgrading it below
    // makes the two differ by that upgrade alone.
    const auto other = FromJson<Shared<Equipment>>(ToJson(worn));
    const auto helm = Make<Equipment>(*worn);
    other->ElementId = 902;
    other->UpgradeLevel();
    // The helm comes from the same template as the weapon, which makes the two worn items pieces
    // of one set.
    helm->ElementId = 903;
    helm->Type = EquipType::Helm;
    hero->Equipment = Make<CharacterEquipmentModel>(CharacterEquipmentModel{.Weapon = worn, .Helm = helm});
    Account->EquipmentCollection.Add(other);
    OpenHome();

    // The worn item is on the main side and the spare on the secondary one. Weapon and helm
    // complete the set at 2/2, while the spare counts as 1/2. The upgraded spare has the better
    // main stat, hence down on one side and up on the other.
    Viewer().Show(Home(), worn, other, {}, {}, hero->ElementId);
    Viewer().TierLock(*other);
    ExpectNoLayoutFaults();
    EXPECT_TRUE(Text("#Main/SetBonusTitle").ends_with("(2/2)"));
    EXPECT_TRUE(Text("#Secondary/SetBonusTitle").ends_with("(1/2)"));
    EXPECT_TRUE(IsVisible("#Main/MainStat/Down"));
    EXPECT_TRUE(IsVisible("#Secondary/MainStat/Up"));
    EXPECT_EQ(Texts("#Secondary/RandomStats").size(), 8u);
    EXPECT_FALSE(IsVisible("#RandomStats/Up"));
    EXPECT_TRUE(Text("#Main/SpecialTitle").ends_with("(2/5)"));
    // Bonuses that apply are opaque and the others faded to 50 of 255: the full set at 2/2 is
    // opaque, the spare's 1/2 and the special bonus at 2/5 are not.
    for (const auto& [label, alpha] : {std::pair{"#Main/SetBonusTitle", 1.0f},
                                       {"#Main/SetStat/Number", 1.0f},
                                       {"#Secondary/SetBonusTitle", 50 / 255.0f},
                                       {"#Secondary/SetStat/Title", 50 / 255.0f},
                                       {"#Main/SpecialDesc", 50 / 255.0f}}) {
        EXPECT_FLOAT_EQ(Find(label).Get<Label>().GetColor().A, alpha) << label;
    }

    Tap("#Secondary/LockButton");
    // The overlay raised by the first tap is removed by hand so that the second tap can reach the
    // button. Still only one request may be sent while the first awaits its reply.
    Home().SetLoadingScreen(false);
    Tap("#Secondary/LockButton");
    ASSERT_EQ(Sent<LockEquipmentModel>().size(), 1u);
    // The request serves as its own reply. Afterwards the lock stops selling, and the equip button
    // must still be off because of the earlier `TierLock`.
    Receive(LastSent<LockEquipmentModel>());
    EXPECT_FALSE(IsUsable("#Secondary/SellBtn"));
    EXPECT_FALSE(IsUsable("#Secondary/EquipBtn"));

    Viewer().Show(Home(), other);
    Tap("#LockButton");
    // Shown on its own the item belongs to no hero, so the request carries 0 and not the hero of
    // the comparison before.
    EXPECT_EQ(LastSent<LockEquipmentModel>().HeroElementId, 0);
    Receive(LastSent<LockEquipmentModel>());
    EXPECT_FALSE(IsVisible("#Secondary"));
    EXPECT_FALSE(IsVisible("#SellBtn"));
}

TEST_F(ViewersTest, IncompleteRepliesCloseTheOverlayAndReplaceNothing) {
    const Shared<Player> player = OpenHome().Player;
    Home().SetLoadingScreen(true);
    // The reply names an item and a hero that do not match the player's, but the overlay must
    // close regardless, or the player would be stuck behind it.
    Receive(LockEquipmentModel{.Lock = true, .EquipmentElementId = 5, .HeroElementId = -7});
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    Home().SetLoadingScreen(true);
    // Success is claimed with neither item nor player; the next two replies each bring just one of
    // them. None of the three is enough to show "SUCCESS".
    Receive(UpgradeEquipmentModel{.PlayerId = player->PlayerId, .Success = true});
    EXPECT_FALSE(IsVisible("#LoadingScreen"));
    Receive(UpgradeEquipmentModel{.PlayerId = player->PlayerId, .Success = true, .Player = Make<Player>(*player)});
    Receive(UpgradeEquipmentModel{
        .PlayerId = player->PlayerId, .Equipment = NewItem(1, ColorLevel::Blue, 9), .Success = true});
    EXPECT_FALSE(IsVisible("\"SUCCESS\""));
    Receive(UpgradeEquipmentModel{});
    Tap("\"FAIL\"");
    Wait("\"You do not have enough gold to perform this action\"");
    // Pointers are compared here: the screen must still hold the very same player, not the copy
    // sent in the reply.
    EXPECT_EQ(Home().Player, player);
}

using ViewersInBattleTest = BattleTest;

TEST_F(ViewersInBattleTest, AGainedItemCanBeLocked) {
    GameManager& manager = OpenBattle();
    const auto item = NewItem(1, ColorLevel::Blue, 901);
    // In battle the viewer is given the game manager instead of the home screen, and locking has
    // to work there too.
    manager.EquipmentViewerPanel->Show(manager, item);
    Tap("#LockButton");
    Receive(LastSent<LockEquipmentModel>());
    // The reply must reach the very item passed to the viewer, not a copy of it.
    EXPECT_TRUE(item->Locked);
    EXPECT_TRUE(IsVisible("#LockButton/Lock"));
    EXPECT_FALSE(IsVisible("#SellBtn"));
}

TEST_F(ViewersInBattleTest, TheStatSheetRemembersAUnitWhoseStatsComeLater) {
    GameManager& manager = OpenBattle();
    StatPanelHelper& sheet = *Show("<Box><StatPanel/></Box>").FindInChildren<StatPanelHelper>();
    // Unit 77 has no stats yet, so the sheet stays hidden but must remember the id. The calls
    // without an id rely on that.
    sheet.Show(manager.HeroStats, 77);
    sheet.Show(manager.HeroStats);
    EXPECT_FALSE(sheet.IsActive());

    const auto stats = Make<CharacterStatModel>();
    stats->Health = 1255;
    // Once stats for 77 arrive, the same call without an id brings the sheet up, with 1255 written
    // as "1,255".
    manager.HeroStats = {Make<SimpleHeroStats>(SimpleHeroStats{77, stats, stats})};
    sheet.Show(manager.HeroStats);
    EXPECT_TRUE(sheet.IsActive());
    EXPECT_EQ(sheet.HealthStat->Text(), "1,255");
}

using ViewersJourney = JourneyTest;

TEST_F(ViewersJourney, UpgradesAWornItemToItsLastLevelAndSellsIt) {
    OpenHome();
    const Shared<Hero> hero = Account->HeroCollection[0];
    // The item is worn by the hero and also kept in a variable, so its cost and selling price can
    // be read later.
    const auto item = hero->Equipment->Weapon = NewItem(1, ColorLevel::Purple, 90001);
    while (item->Level < 13) item->UpgradeLevel();
    // Each roll gives the lowest value of its range while this object lives, so both upgrades
    // succeed whatever their odds.
    const ScopedRandom luck{[](int32_t lowest, int32_t) { return lowest; }};
    // The viewer gets a copy, so it has to take new levels from the replies and cannot read them
    // off the account's item.
    Home().EquipmentViewerPanel->Show(Home(), FromJson<Shared<Equipment>>(ToJson(item)), true, {}, hero->ElementId);

    Tap("#EnhanceSwitch");
    for (const char* level : {"+14", "+15"}) {
        // The cost depends on the item's level, so the remainder is worked out before the tap that
        // raises it.
        const int32_t left = Account->Gold - Helpers::UpgradeEquipmentLevelCost(*item);
        Tap("#EnhanceBtn");
        Wait("\"SUCCESS\"");
        ExpectNoLayoutFaults();
        Tap("\"SUCCESS\"");
        EXPECT_EQ(Text("#ProfileHolder/Level"), level);
        EXPECT_EQ(Home().Player->Gold, left);
    }
    // At +15 the last level is reached, and the switch to the enhancing view goes dead.
    EXPECT_FALSE(Find("#EnhanceSwitch").Get<Button>().IsInteractable());

    // The price is read after both upgrades and before the sale, while the item still exists in
    // its final state.
    const int32_t gold = Account->Gold + item->GetSellPrice();
    Tap("#SellBtn");
    Tap("#Ok");
    Wait("\"SOLD\"");
    EXPECT_FALSE(IsVisible("#EquipmentViewerPanel"));
    EXPECT_EQ(Home().Player->Gold, gold);
    // Selling a worn item must also empty the hero's weapon slot, not just add the gold.
    EXPECT_FALSE(Home().Player->HeroCollection[0]->Equipment->Weapon);
}

}  // namespace
}  // namespace game
