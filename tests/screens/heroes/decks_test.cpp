#include "core/state/prefs.h"
#include "model/messages/collection_messages.h"
#include "model/messages/store_messages.h"
#include "screens/heroes/decks/decks_panel.h"
#include "screens/heroes/pick_list/card_filter.h"
#include "standin/accounts/collection.h"
#include "standin/tables/tables.h"
#include "tests/fixtures/journey_test.h"
#include "ui/cards/card_full.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

using enum ColorLevel;

int32_t CardOfType(CardType type) {
    return standin::Tables::Get().Cards.Find([type](const auto& card) { return card->Type == type; })->Identifier;
}

// DeckId is a set of flags: one card can belong to several decks and is then counted for each of
// them.
int CountIn(const List<Shared<Card>>& cards, DeckId deck) {
    return cards.Where([deck](const auto& card) { return HasFlag(card->DeckId, deck); }).Count();
}

class DecksTest : public GameTest {
protected:
    // Without the starting cards, stack indices depend on what the test owns alone.
    DecksTest() { Account->CardCollection.Clear(); }

    void Own(int32_t card, ColorLevel color, int copies = 1) {
        while (copies-- > 0) standin::GiveCard(*Account, card, color);
    }
    void Open() {
        OpenHome();
        Tap("#DecksBtn");
    }
    void Pick(int stack = 0) { Tap(fmt::format("#RightSideHolder/CardBody@{}", stack)); }
    int Stacks() const { return Find("#RightSideHolder").Get<VirtualList>().Count(); }
    void Leave() { Tap("#DecksPanel/ExitBtn"); }
};

TEST_F(DecksTest, TakesThreeOfACardInAnyColoursAndSavesEveryDeckOnClosing) {
    Own(1, White, 3);
    Own(1, Green);
    // No deck has the id 0, so the panel has to fall back on an existing deck by itself.
    Account->ActiveDeck = 0;
    Open();
    EXPECT_EQ(Texts("#DecksTabHolder"), (std::vector<std::string>{"1", "2", "3", "+"}));
    // Four taps across both colours of card 1 put just three copies in the deck, as the limit goes
    // by card and not by colour.
    Pick(1);
    for (int tap = 0; tap < 3; ++tap) Pick();
    EXPECT_EQ(Text("#CardCount"), "3/30");
    Tap("#DecksTabHolder/Tab2");
    Pick();
    Pick();
    Tap("#LeftSideHolder/CardBody");
    Leave();

    // The save holds all four owned cards, whichever deck was open last. Deck two was given two
    // copies and lost one again, hence 1.
    const auto saved = LastSent<CardCollectionRefreshModel>().CardCollection;
    EXPECT_EQ(saved.Count(), 4);
    EXPECT_EQ(CountIn(saved, DeckId::One), 3);
    EXPECT_EQ(CountIn(saved, DeckId::Two), 1);
    EXPECT_EQ(Home().Player->ActiveDeck, 4);

    Tap("#DecksBtn");
    Tap("#DecksTabHolder/Tab3");
    Leave();
    // Switching tabs without touching a card sends no second save, though the active deck still
    // moves on, from 4 for the second tab to 8 for the third.
    EXPECT_EQ(Sent<CardCollectionRefreshModel>().size(), 1u);
    EXPECT_EQ(Home().Player->ActiveDeck, 8);
}

TEST_F(DecksTest, UnsentEditsSurviveANewCollectionWithoutUndoingIt) {
    Own(1, White);
    Own(2, White);
    Open();
    Pick();
    // The trip through JSON builds a separate Player, so the client shares no records with Account
    // and its unsent pick is absent from the new data.
    const auto replaceAccount = [&] { Home().SetPlayer(Make<Player>(FromJson<Player>(ToJson(*Account)))); };
    replaceAccount();
    Home().UiContainer->DecksPanel->Show(Home());
    EXPECT_EQ(Text("#CardCount"), "1/30");

    // Account loses card 2 and gains two copies of card 4 while the edit to card 1 is unsent. The
    // save must be built on the new collection: card 2 stays gone, both new cards appear, and card
    // 1 keeps its deck.
    Account->CardCollection.pop_back();
    Own(4, Blue, 2);
    replaceAccount();
    Leave();
    std::vector<std::pair<int32_t, DeckId>> saved;
    for (const auto& card : LastSent<CardCollectionRefreshModel>().CardCollection) {
        saved.emplace_back(card->Identifier, card->DeckId);
    }
    EXPECT_EQ(saved, (decltype(saved){{1, DeckId::One}, {4, DeckId::None}, {4, DeckId::None}}));
}

TEST_F(DecksTest, AutoFillTakesTheBestStacksEvenIfHiddenAndClearingAsksFirst) {
    Account->Level = 5;
    // Cards 1 and 2 are white, cards 3 to 12 purple, two copies each. That makes 20 purple copies
    // for a deck of 10 at level 5, so a white card in the deck would mean a worse choice was made.
    for (int32_t card = 1; card <= 12; ++card) Own(card, card <= 2 ? White : Purple, 2);
    Open();
    Tap("#PurpleBtn");
    Tap("#AutoFillBtn");
    // A second fill of a full deck must leave it at 10/10.
    Tap("#AutoFillBtn");
    EXPECT_EQ(Text("#CardCount"), "10/10");
    EXPECT_FALSE(Home().Player->CardCollection.Any(
        [](const auto& card) { return card->Color == White && card->DeckId != DeckId::None; }));
    Tap("#ClearDeckBtn");
    Tap("\"No\"");
    EXPECT_EQ(Text("#CardCount"), "10/10");
    Tap("#ClearDeckBtn");
    Tap("\"Yes\"");
    EXPECT_EQ(Text("#CardCount"), "0/10");
}

TEST_F(DecksTest, FiltersByColourAndTypeAndRemembersIt) {
    const Pref<int> saved{"FILTER_SAVE", 0};
    // Stored before the panel opens, since that is when it is read. The results show 512 standing
    // for support: the white support card and the summon pass, and adding blue brings in a third
    // stack.
    saved.Set(2 + 4 + 512);
    for (const CardType type : {CardType::Buff, CardType::Support, CardType::Summon}) Own(CardOfType(type), White);
    Own(CardOfType(CardType::Support), Blue);
    Open();
    EXPECT_EQ(Stacks(), 2) << "a summon passes every type tab";
    Tap("#BlueBtn");
    EXPECT_EQ(Stacks(), 3);
    Tap("#BuffBtn");
    // Colours add up, so tapping blue added 8. Types exclude each other, so the buff tab replaced
    // 512 with 128.
    EXPECT_EQ(saved.Get(), 2 + 4 + 8 + 128);
    Tap("#WhiteBtn");
    Wait("\"No cards match this filter.\"");
}

TEST_F(DecksTest, TheCheckBoxFilterReportsEachChange) {
    OpenHome();
    auto& filter = Instantiate("CardFilterToggles", *Home().MainCanvas).Get<CardFilter>();
    // Must be set before Show, so that green starts switched on and its first tap reports false.
    // Each call carries the one flag that changed.
    filter.BaseFilter = FilterType::Green;
    std::vector<std::pair<bool, FilterType>> changes;
    filter.Show([&](bool isOn, FilterType flag) { changes.emplace_back(isOn, flag); });
    Tap("\"Green\"");
    Tap("\"Support\"");
    EXPECT_EQ(changes, (decltype(changes){{false, FilterType::Green}, {true, FilterType::Support}}));
}

TEST_F(DecksTest, ThousandsOfCardsNeedOnlyTheViewsInSight) {
    for (const auto& card : standin::Tables::Get().Cards) {
        // Four copies of every card in every colour give more than 400 stacks, while at most 25
        // views may exist even after scrolling.
        for (const ColorLevel color : EnumValues<ColorLevel>()) Own(card->Identifier, color, 4);
    }
    Open();
    Drag("#RightSideHolder", 0, -300);
    EXPECT_GT(Stacks(), 400);
    EXPECT_LE(Find("#RightSideHolder").Children().size(), 25u);
}

TEST_F(DecksTest, OffersAnotherDeckUntilThereAreSeven) {
    Open();
    Tap("\"+\"");
    Tap("\"Purchase\"");
    EXPECT_EQ(LastSent<PurchaseAdditionalDecksModel>().PlayerId, Account->PlayerId);
    // Changed on the client directly, as no purchase reply is sent. With seven decks the last tab
    // is a deck and no longer the "+".
    Home().Player->DeckCount = 7;
    Home().UiContainer->DecksPanel->Show(Home());
    EXPECT_EQ(Texts("#DecksTabHolder").back(), "7");
    Receive(UpdateActiveDeckModel{});
    ExpectNoLayoutFaults();
}

TEST_F(DecksTest, OnlyAConfirmedDeckStartsTheBattle) {
    int starts = 0;
    OpenHome().StartBattleCallback = [&] { ++starts; };
    // The overlay is raised by hand. A reply that starts the battle leaves it up and calls the
    // callback; a plain reply takes it down and does not.
    Home().SetLoadingScreen(true);
    Receive(UpdateActiveDeckModel{.StartGame = true});
    EXPECT_TRUE(Home().LoadingScreen->IsEnabled);
    Receive(UpdateActiveDeckModel{});
    EXPECT_FALSE(Home().LoadingScreen->IsEnabled);
    EXPECT_EQ(starts, 1);
}

TEST_F(DecksTest, TheBookSortsARowByColourAndFillsAPageOnce) {
    Account->CardCollectionAchievement.Clear();
    // Added out of order with just the green one collected, so the page has to sort them white,
    // green, blue and darken the other two.
    for (const ColorLevel color : {Green, White, Blue}) {
        Account->CardCollectionAchievement.Add(standin::Tables::Get().NewCard(CardOfType(CardType::Enchant), color));
        Account->CardCollectionAchievement.back()->Collected = color == Green;
    }
    OpenHome();
    Tap("#CollectionBtn");
    Wait("\"No cards of this type yet.\"");
    Tap("#EnchantBtn");
    // The second tap would show each card twice if the page were filled again.
    Tap("#EnchantBtn");
    std::vector<std::pair<ColorLevel, bool>> shown;
    for (const CardFull* view : Find("#EnchantContent").FindAll<CardFull>()) {
        shown.emplace_back(view->GetColor(), view->IsDark);
    }
    EXPECT_EQ(shown, (decltype(shown){{White, true}, {Green, false}, {Blue, true}}));
    Tap("#EnchantContent/CardBody");
    Wait("#ShowCardPackPanel");
}

TEST_F(JourneyTest, TheServerKeepsDeckEditsAndOnlyWhatThePlayerOwns) {
    OpenHome();
    Tap("#CollectionBtn");
    Run(1);
    ExpectNoLayoutFaults();
    Tap("#CollectionPanel/ExitBtn");
    Tap("#DecksBtn");
    Tap("#AutoFillBtn");
    ExpectNoLayoutFaults();
    Tap("#DecksPanel/ExitBtn");

    const int32_t hero = Account->HeroCollection.front()->Identifier;
    // The list names one hero twice and an id that is not owned, and it adds a deck the player
    // does not have. The server keeps a single copy of the hero and still has three decks.
    Home().Request(UpdateActiveDeckModel{
        .Decks = {Make<Deck>(Deck{.DeckId = 4, .Heroes = {hero, 999, hero}}), Make<Deck>(Deck{.DeckId = 128})},
        .ActiveDeck = 4});
    WaitForReply();
    // Read from Account, which proves that the auto-filled deck reached the server when the panel
    // closed.
    EXPECT_EQ(CountIn(Account->CardCollection, DeckId::One), 30);
    EXPECT_EQ(Account->ActiveDeck, 4);
    EXPECT_EQ(Account->Decks.Count(), 3);
    EXPECT_EQ(Account->Decks[1]->Heroes, List<int32_t>{hero});

    Home().Request(UpdateActiveDeckModel{.ActiveDeck = 128, .StartGame = true});
    Wait("\"You do not own that deck.\"");
}

}  // namespace
}  // namespace game
