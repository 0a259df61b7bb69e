/*
 * Drives the game's real widgets and checks what a player would meet: texts, visibility, picture
 * keys, scroll offsets and answers to taps. A typical test shows a small XML layout, takes the
 * widget out of it by type, feeds it records copied from the game tables, and lets frames or
 * seconds pass where the result needs them. The reveal tests go through the home screen instead,
 * whose panel borrows cards from a pool and hands them back when it closes. Other tests walk the
 * content tables themselves, so an entry added there without a picture or a translation fails
 * here.
 */
#include "core/state/globals.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "engine/content/content_library.h"
#include "engine/platform/locales.h"
#include "engine/render/pictures/pictures.h"
#include "engine/render3d/figure/figure_model.h"
#include "model/records/costume.h"
#include "tests/fixtures/game_test.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/heroes/hero_profile.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/heroes/stat_panel_helper.h"
#include "ui/lists/recycler_view.h"
#include "ui/pools/card_full_pool.h"
#include "ui/prices/item_pictures.h"
#include "ui/touch/btn_toggle.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class WidgetsTest : public GameTest {
protected:
    // Goes through the record's own `Copy`, with a blank card that carries just the identifier and
    // the colour. The identifier must be in the card table, since the result of the lookup is
    // dereferenced unchecked.
    static Shared<Card> MakeCard(int32_t identifier, ColorLevel color = ColorLevel::White) {
        Card owned;
        owned.Identifier = identifier;
        owned.Color = color;
        return ResourceConsts::FindCard(identifier)->Copy(owned);
    }

    template <class T>
    T& ShowWidget(std::string_view xml) {
        // Order 900 with an opaque-looking background puts the widget over whatever screen is
        // open. The reference points into the shown tree, so it lives only as long as that tree
        // does.
        return *Show(fmt::format(R"(<Box order="900" background="ink">{}</Box>)", xml)).template FindInChildren<T>();
    }

    // Needs an open home screen, and finds cards only while the panel holds them. Once the panel
    // closes, they hang under the pool instead.
    std::vector<CardFull*> Revealed() { return Home().ShowCardPackPanel->CardHolder->GetNode().FindAll<CardFull>(); }
};

TEST_F(WidgetsTest, AControlThatAnotherNodeOfItsScreenPartlyCoversIsAFault) {
    OpenHome();
    // `Under` spans 0 to 200 across and `Over` spans 150 to 210, so the last 50 units of `Under`
    // are hidden. The later sibling lies on top, hence only `Under` is reported.
    Show(R"(<Box order="900" anchor="fill">
          <Button id="Under" text="Bounties" anchor="top-left" size="200 60"/>
          <Button id="Over" class="icon" icon="cancel" anchor="top-left" x="150" size="60"/>
        </Box>)");
    EXPECT_THAT(PartlyCoveredControls(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("Under: the control is partly covered by"),
                                                    testing::EndsWith("Over"))));
    // Covered whole, as by a panel of its own, it is hidden on purpose.
    Show(R"(<Box order="950" anchor="fill" background="ink"><Button id="Full" text="Full" anchor="fill"/></Box>)");
    EXPECT_THAT(PartlyCoveredControls(), testing::IsEmpty());
}

TEST_F(WidgetsTest, EveryPictureLoads) {
    Pictures& pictures = World::Get<Pictures>();
    for (const Element* entry : World::Get<ContentLibrary>().All("Picture")) {
        const std::string key = entry->Text("key");
        const Picture* picture = pictures.Get(key);
        // Must stop the test, because the picture is dereferenced just below.
        ASSERT_NE(picture, nullptr) << key;
        // A figure picture is checked by its mesh, which must have vertices. The other kinds are
        // painted, and 8 by 8 pixels are enough to make a failing one throw.
        if (picture->Type == Picture::Kind::Figure) {
            const auto figure = World::Get<ModelLibrary>().FigureOf({picture->Subject, entry->Int("costume")});
            EXPECT_FALSE(figure->GetMesh()->Vertices.empty()) << key;
        } else {
            EXPECT_NO_THROW(pictures.Paint(*picture, 8, 8)) << key;
        }
    }

    for (const Shared<Card>& card : ResourceConsts::Get().CardList) {
        EXPECT_TRUE(pictures.Has(card->Icon)) << std::string{card->Icon};
    }
    for (const BasicCurrency item : EnumValues<BasicCurrency>()) {
        EXPECT_TRUE(pictures.Has(ItemPicture(item))) << EnumName(item);
    }
    for (int32_t id = 1; id <= 198; ++id) EXPECT_TRUE(pictures.Has(ResourceConsts::EquipmentProfileKey(id))) << id;

    Image& image = ShowWidget<Image>("<Image/>");
    // One image serves all the calls. Portrait and tile are separate lookups for the same hero, so
    // both are tried with each pair of id and costume.
    const auto expectPortraits = [&](int32_t id, int32_t costume) {
        HeroResourceHolder::GetProfileFromId(id, image, false, costume);
        EXPECT_NE(image.PictureKey(), "") << "portrait " << id << " in costume " << costume;
        HeroResourceHolder::GetHeroTileFromId(id, image, costume);
        EXPECT_NE(image.PictureKey(), "") << "tile " << id << " in costume " << costume;
    };
    for (int32_t id = 0; id <= 79; ++id) expectPortraits(id, 0);
    // Identifiers outside the plain run from 0 to 79, among them negative ones, which the lookup
    // must answer too.
    for (const int32_t id : {979, -979, -999, 10008, 10011, 10025}) expectPortraits(id, 0);
    const ResourceConsts& tables = ResourceConsts::Get();
    for (const auto& costume : tables.CostumeList) expectPortraits(costume->HeroId, costume->Identifier);
    // Opponents bring heroes in costumes of their own choosing, so these pairs come from their
    // records and not from the costume list.
    for (const auto& npc : tables.NpcList) {
        for (const auto& hero : npc->HeroCollection) expectPortraits(hero->Identifier, hero->Costume);
    }

    for (const RewardType type : EnumValues<RewardType>()) {
        // These have pictures of their own, walked above.
        const std::array ownPictures{RewardType::Equipment, RewardType::Hero, RewardType::Card, RewardType::Gem};
        if (std::ranges::find(ownPictures, type) != ownPictures.end()) continue;
        EXPECT_TRUE(pictures.Has(RewardPicture(type, 1, ColorLevel::Red))) << EnumName(type);
    }
    for (int32_t level = 1; level <= 4; ++level) {
        EXPECT_TRUE(pictures.Has(RewardPicture(RewardType::XpPotion, level, {}))) << "potion " << level;
    }
    for (int32_t level = 1; level <= 5; ++level) EXPECT_TRUE(pictures.Has(GetGemPack(level))) << "gem pack " << level;
    for (const char* code : {"GC", "DC", "ST", "HT", "BT", "PT", "HUNT", "WBKEY", "VOID", "VOIDPACK", "AK", "WB"}) {
        EXPECT_TRUE(pictures.Has(CurrencyPicture(code))) << code;
    }
    for (const GemColor color : EnumValues<GemColor>()) {
        // `None` is a value of the enum but no gem to draw, so it is left out. Each remaining
        // colour is tried in grades 0 to 4.
        if (color == GemColor::None) continue;
        for (int32_t grade = 0; grade <= 4; ++grade) {
            EXPECT_TRUE(pictures.Has(GetGem(color, grade))) << EnumName(color) << " gem " << grade;
        }
    }
}

TEST_F(WidgetsTest, EveryItemAndCostumeNameHasATranslation) {
    const ResourceConsts& tables = ResourceConsts::Get();
    Strings names;
    for (const auto& item : tables.EquipList) names.emplace_back(item->EquipName);
    for (const auto& costume : tables.CostumeList) names.emplace_back(costume->Name);
    // With no names the loop below would pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(Translate::Lookup().contains(name)) << name;
}

TEST_F(WidgetsTest, AHeroIdGivesItsKeysAndName) {
    // Hero 7 shows the rule for costumes: costume 2 changes the portrait to "Riruzezav-2" but
    // neither the model nor the name. Identifier 10011 has three different strings, and its
    // portrait takes no suffix although costume 3 is passed.
    const struct {
        int32_t Id, Costume;
        const char *Model, *Portrait, *Name;
    } cases[] = {{7, 0, "Riruzezav", "Riruzezav", "Riruzezav"},
                 {7, 2, "Riruzezav", "Riruzezav-2", "Riruzezav"},
                 {10011, 3, "MagicWall", "131-Galloop", "Magic Wall"},
                 {-20, 0, "DragonBoss", "Bat", "Dragon"},
                 {-979, 0, "Abel", "Abel", ""},
                 {1000, 0, "Bat", "Bat", ""}};
    Image& image = ShowWidget<Image>("<Image/>");
    for (const auto& expected : cases) {
        HeroResourceHolder::GetProfileFromId(expected.Id, image, false, expected.Costume);
        EXPECT_EQ(image.PictureKey(), std::string{"HeroFrames/"} + expected.Portrait);
        EXPECT_EQ(HeroResourceHolder::ModelKey(expected.Id), expected.Model);
        EXPECT_EQ(HeroResourceHolder::GetNameFromId(expected.Id), expected.Name);
    }

    // The key equals the model key that 10011 gives in the table above, so this layout is what the
    // model lookup finds.
    AddContent(R"(<Layout key="MagicWall"><Node id="Wall"/></Layout>)");
    // The model arrives through a callback in a later frame, not within the call: the wall is
    // absent right after it and there two frames on. The callback holds `image` by reference, so
    // the widget must still exist by then.
    HeroResourceHolder::GetModelFromId(10011, image, [&](Prefab<> model) { model.Instantiate(image.GetNode()); });
    EXPECT_EQ(image.GetNode().FindNamed("Wall"), nullptr);
    RunFrames(2);
    EXPECT_NE(image.GetNode().FindNamed("Wall"), nullptr);
}

TEST_F(WidgetsTest, ACardShowsItsValuesAndNothingOfThePreviousCard) {
    CardFull& view = ShowWidget<CardFull>(R"(<CardFull id="Card"/>)");
    const Shared<Card> card = MakeCard(1, ColorLevel::Purple);
    // The value is set in the field for purple because the card was made purple.
    card->DataPurple = 7;
    card->StatusLengthMax = 4;
    card->CooldownLeft = 3;
    view.RefreshData(card);
    // `&s` becomes 7, the purple value, and `&t` becomes 4, the status length. The numbered forms
    // fit 7 divided by 2, 3 and 4 and rounded down: 3, 2 and 1. `[0]` turns into the heading with
    // its line break.
    EXPECT_EQ(view.ConvertDescription("[0]&s &s2 &s3 &s4 &t").PlainText(), "Instant:\n7 3 2 1 4");
    view.SetStackCount(2);
    view.SetDark(true);
    view.ActivateSpinner(true);
    view.StartGlow();
    EXPECT_EQ(view.StackCount->Text(), "2");
    EXPECT_TRUE(view.Glow->IsActive());

    // The same card is shown again, so whatever differs afterwards was cleared by the refresh and
    // not by new data.
    view.RefreshData(card);
    // Set before the second `StartGlow`, which must then leave the glow hidden. Without this line
    // the check on `#Glow` below would meet a glow that was just started.
    Globals::Get().IsLowQualityMode = true;
    view.StartGlow();
    RunFrames();
    // The final "3" is the cooldown that is left. The stack count of "2" must be gone, or it would
    // appear among these texts.
    EXPECT_EQ(Texts("#Card"), (Strings{"Strength", "Buff:\nDeals 7% more damage.", "3"}));
    for (const char* leftover : {"#Darkening", "#Spinner", "#Glow"}) EXPECT_FALSE(IsVisible(leftover)) << leftover;

    OpenHome();
    CardBasic& status = ShowWidget<CardBasic>("<CardBasic/>");
    // For this status type the small card shows a hero's portrait where the card's own icon would
    // be.
    card->StatusEffectType = StatusEffectType::HeroBuff;
    status.RefreshData(card, Home());
    EXPECT_EQ(status.Icon->PictureKey(), "HeroFrames/Mizuki");
}

TEST_F(WidgetsTest, EveryCardsTextFitsItsCard) {
    Node& grid = Show(R"(<Grid cell="75 104" gap="2"/>)");
    for (const int locale : {0, 1}) {
        World::Get<Locales>().Select(locale);
        // The cards are built anew after the locale is selected, so their texts are filled in the
        // language under test and none of the previous round remain to be measured.
        grid.DestroyChildren();
        for (const Shared<Card>& card : ResourceConsts::Get().CardList) {
            Instantiate("CardFull", grid).Get<CardFull>().RefreshData(MakeCard(card->Identifier, ColorLevel::Red));
        }
        ExpectNoLayoutFaults();
    }
}

TEST_F(WidgetsTest, ACardTellsTapsFromLongPressesAndSwipes) {
    // The tall box makes the content higher than the 300 units of the view. Without it there would
    // be nothing to scroll, and the drag below would prove nothing.
    CardFull& view =
        ShowWidget<CardFull>(R"(<ScrollView height="300"><CardFull id="Card"/><Box height="900"/></ScrollView>)");
    view.RefreshData(MakeCard(1));
    std::string presses;
    view.OnClick = [&] { presses += "tap "; };
    view.OnLongClick = [&](CardBasic&) { presses += "long "; };
    // Half a second still counts as a tap and a whole second as a long press, which must not
    // report a tap as well on release.
    Hold("#Card", 0.5f);
    Hold("#Card", 1);
    EXPECT_EQ(presses, "tap long ");

    Drag("#Card", 0, -40);
    // A second is long enough for a long press, so one wrongly left pending by the swipe would
    // fire here.
    Run(1);
    EXPECT_GT(view.GetNode().FindInParents<ScrollView>()->ScrollOffset().y, 0);
    // While the spinner turns, the card ignores both gestures, so the record of presses stays as
    // it was.
    view.ActivateSpinner(true);
    Tap("#Card");
    Hold("#Card", 1);
    EXPECT_EQ(presses, "tap long ");
}

TEST_F(WidgetsTest, ThePoolLendsCleanCardsAndEachToOneUser) {
    CardFullPool& pool = ShowWidget<CardFullPool>(R"(<Node component="CardFullPool" Template="CardFull"/>)");
    Node& grid = Show(R"(<Grid cell="75 104"/>)");
    CardFull& card = pool.PullFromPool(grid);
    // No frame has run since the pull, so the card must take the width of the grid's cell at once.
    EXPECT_FLOAT_EQ(card.GetNode().Get<Box>().ScreenRect().Size().x, 75);
    card.RefreshDataWithCardBack(MakeCard(1));
    card.GlowBorderColor();
    card.ToggleSelectedOn();
    card.OnClick = [] {};
    pool.AddToPool(card);
    // Returned twice on purpose. If the pool stored it twice, the two pulls below would lend the
    // same card to two users.
    pool.AddToPool(card);

    EXPECT_EQ(&pool.PullFromPool(grid), &card);
    EXPECT_NE(&pool.PullFromPool(grid), &card);
    // Everything that was set before the return must be cleared: glow, back, selection and click
    // handler. A leftover handler would let a card call into its previous user.
    EXPECT_FALSE(card.Glow->IsActive() || card.CardBack->IsActive() || card.IsSelected || card.OnClick);
}

TEST_F(WidgetsTest, APoolFillsGraduallyAndKeepsToItsCap) {
    struct SmallPool : ObjectPool<Box> {
        // The pool fills itself to 2 objects and keeps at most 3, as the two counts below confirm.
        SmallPool() : ObjectPool(2, 3) {}
    };
    Node& user = Show("<Box/>");
    SmallPool& pool = World::Current().Root().AddChild("Pool").Add<SmallPool>();
    pool.Template = Prefab<>{World::Get<ContentLibrary>().ExpandedLayout("Divider")};
    Run(1);
    EXPECT_EQ(pool.Count(), 2);

    for (int i = 0; i < 3; ++i) pool.PullFromPool(user);
    // The fourth object in use, one above the cap. Lending is not limited, but of the four that
    // come back one is destroyed. A handle can tell that its object is gone, where a plain
    // reference would dangle.
    const Handle<Box> last = pool.PullFromPool(user);
    pool.Reclaim(user);
    RunFrames();
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_FALSE(last);
}

TEST_F(WidgetsTest, APackIsTurnedCardByCardAndOnlyRareCardsGlow) {
    MainScreenManager& home = OpenHome();
    // The null entry must be skipped, so four entries give three cards. Blue, purple and the
    // default white stand on both sides of the limit for glowing, which purple alone passes.
    home.ShowCardPackPanel->Show(
        List<Shared<Card>>{MakeCard(1, ColorLevel::Blue), nullptr, MakeCard(2, ColorLevel::Purple), MakeCard(4)}, home);
    const std::vector<CardFull*> cards = Revealed();
    ASSERT_EQ(cards.size(), 3u);
    // The cards turn one after another: nothing is readable after 0.45 seconds, the first card is
    // at 0.9, and the last at 1.9.
    Run(0.45f);
    EXPECT_EQ(Texts("#CardHolder"), Strings{});
    Run(0.45f);
    EXPECT_TRUE(IsVisible("\"Strength\""));
    EXPECT_FALSE(IsVisible("\"Fireball\""));
    Run(1);
    EXPECT_TRUE(IsVisible("\"Fireball\""));
    EXPECT_TRUE(!cards[0]->Glow->IsActive() && cards[1]->Glow->IsActive() && !cards[2]->Glow->IsActive());
    ExpectNoLayoutFaults();

    Tap("#ShowCardPackPanel");
    EXPECT_FALSE(home.ShowCardPackPanel->IsActive());
    // Closing returns the cards to the home screen's pool and does not destroy them, which is why
    // the pointers taken earlier can still be used.
    EXPECT_EQ(cards[0]->GetNode().Parent(), &home.CardFullPool->GetNode());
}

TEST_F(WidgetsTest, EachRevealReplacesTheLast) {
    MainScreenManager& home = OpenHome();
    ShowCardPackPanel& panel = *home.ShowCardPackPanel;
    panel.Show(List<Shared<Card>>{MakeCard(1, ColorLevel::Red), MakeCard(2)}, home);
    // Kept as a handle because the next reveal takes the card off the panel. It must survive that,
    // with its glow put out.
    const Handle<CardFull> lent = Revealed().front();
    panel.Show(List<Shared<Equipment>>{Account->EquipmentCollection[0]}, home);
    Run(1);
    ASSERT_TRUE(lent);
    EXPECT_FALSE(lent->Glow->IsActive());
    EXPECT_EQ(panel.CardHolder->GetNode().FindAll<EquipmentProfile>().size(), 1u);

    panel.Show(MakeCard(4), home);
    // Exactly one child: the equipment of the previous reveal has to leave the holder before the
    // card enters.
    EXPECT_EQ(panel.CardHolder->GetNode().ChildCount(), 1);
    Wait("\"Fireball\"", 0.3f);
    ExpectNoLayoutFaults();
}

TEST_F(WidgetsTest, APortraitShowsItsHeroAndIgnoresTapsWhileDark) {
    MainScreenManager& home = OpenHome();
    HeroProfile& view = ShowWidget<HeroProfile>(R"(<HeroProfile id="Hero" cooldown="true"/>)");
    const Shared<Hero> hero = Account->HeroCollection[0];
    hero->Identifier = 35;
    hero->Costume = hero->SkillLevel = hero->CooldownLeft = 0;
    hero->Level = 7;
    hero->CooldownMax = 2;
    view.RefreshData(hero, home);
    // A plain refresh shows the full cooldown, here 2. The refresh with the flag further down
    // shows what is left of it, here 0.
    EXPECT_EQ(Texts("#Hero"), (Strings{"L 7", fmt::format("BP {}", hero->GetPower()), "CD 2"}));
    EXPECT_EQ(view.Frame->GetSurface().Border, view.MonsterFrame);

    int taps = 0;
    view.OnClick = [&] { ++taps; };
    view.Darken(true);
    // This tap falls on a darkened portrait and must not count. The refresh after it lifts the
    // darkness, so of the two taps only the second arrives. Changing the identifier from 35 to 34
    // also swaps the monster frame for the main one.
    Tap("#Hero");
    hero->Identifier = 34;
    view.RefreshData(hero, true, home);
    Tap("#Hero");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view.Frame->GetSurface().Border, view.MainFrame);
    EXPECT_EQ(view.Cooldown->Text(), "0");
    EXPECT_TRUE(IsVisible("#Hero/Glow"));
}

TEST_F(WidgetsTest, TheStatSheetSplitsEachValueIntoBaseAndChange) {
    StatPanelHelper& sheet = ShowWidget<StatPanelHelper>(R"(<StatPanel anchor="center" width="360"/>)");
    Hero& hero = *Account->HeroCollection[0];
    sheet.Show(hero);
    const int32_t base = hero.GetPreEquipmentStats()->Attack;
    EXPECT_EQ(sheet.AttackComp->Text(), fmt::format("({} + {})", base, hero.PostStats->Attack - base));
    EXPECT_EQ(sheet.CritStat->Text(), std::to_string(hero.PostStats->CritReal()));
    ExpectNoLayoutFaults();

    // Two separate copies, so that the healths below can differ without touching the hero's own
    // record.
    const SimpleHeroStats unit{1, hero.PostStats->Copy(), hero.PostStats->Copy()};
    unit.PostStats->Health = 1300;
    unit.Stats->Health = 1255;
    sheet.Hide();
    sheet.Show(unit);
    // For this type the total comes from `Stats` and the base from `PostStats`: 1255 - 1300 = -45.
    // A loss keeps the plus sign before it, and the total alone is grouped in thousands.
    EXPECT_EQ(Text("#HealthStat"), "1,255");
    EXPECT_EQ(Text("#HealthComp"), "(1300 + -45)");
}

TEST_F(WidgetsTest, TheAutoButtonCyclesThroughItsStates) {
    BtnToggle& toggle = ShowWidget<BtnToggle>(R"(<AutoButton id="Auto"/>)");
    Strings seen;
    // The label is read inside the handler, so the list fixes both the order of the states and
    // what the button says by the time it reports a click.
    toggle.OnClick = [&] { seen.push_back(toggle.BtnName->Text()); };
    for (int i = 0; i < 3; ++i) Tap("#Auto");
    EXPECT_EQ(seen, (Strings{"Cards Auto", "Full Auto", "Auto"}));
}

// A list whose rows show their own positions, so the texts on screen tell which items are bound.
// `Length` can change at any time, but the list has to be notified afterwards.
struct Numbers : RecyclerView {
    std::unique_ptr<ViewHolder> OnCreateViewHolder(Node& parent) override {
        return std::make_unique<ViewHolder>(Instantiate("Label", {}, parent));
    }
    void OnBindViewHolder(ViewHolder& holder, int position) override {
        holder.ItemView->Get<Label>().SetText(std::to_string(position));
    }
    int GetItemCount() const override { return Length; }

    int Length = 100;
};

TEST_F(WidgetsTest, ARecyclerListJumpsOnlyWithinItsItems) {
    // Two rows of 48 and a gap of 2 make exactly 98, so two items fill the view.
    Node& node =
        ShowWidget<VirtualList>(R"(<VirtualList id="List" cell="0 48" gap="2" bar="clear" height="98"/>)").GetNode();
    Numbers& list = node.Add<Numbers>();
    // The items run from 0 to 99, so 100 and -1 are out of range. Both must be ignored, not
    // clamped, which leaves the list at 40.
    for (const int position : {40, 100, -1}) list.ScrollTo(position);
    RunFrames();
    EXPECT_EQ(Texts("#List"), (Strings{"40", "41"}));
    // Rows are reused: 100 items may not lead to more than four nodes.
    EXPECT_LE(node.ChildCount(), 4);

    list.IsReverse = true;
    list.NotifyDatasetChanged();
    list.SmothScrollTo(10);
    Run(2);
    // In reverse the higher position stands on top, so the target, 10, is the lower of the two
    // rows.
    EXPECT_EQ(Texts("#List"), (Strings{"11", "10"}));

    // A single row is shorter than the view, so the drag must not move it.
    list.Length = 1;
    list.NotifyDatasetChanged();
    Drag("#List", 0, -30);
    EXPECT_EQ(node.Get<VirtualList>().ScrollOffset().y, 0);
}

}  // namespace
}  // namespace game
