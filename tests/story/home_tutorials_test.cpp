/*
 * Plays the home screen's tutorials by tapping what a player would tap, and checks which one
 * starts, what gets saved and whether the overlay covers what it explains. Guided adds the overlay
 * helpers to whichever fixture it is given. The tests on GameTest set tutorial flags on the player
 * and read the messages that the client sent. The journeys go through Follow, which takes a
 * tutorial step by step to its end and runs the layout sweep on every step before tapping it.
 */
#include "core/panels/panel_base.h"
#include "engine/platform/locales.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "model/messages/progress_messages.h"
#include "model/messages/session_messages.h"
#include "model/messages/store_messages.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/new_account.h"
#include "story/tutorial/tutorial_bubble.h"
#include "story/tutorial/tutorial_manager.h"
#include "tests/fixtures/journey_test.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

/// Adds what a player does when Belle speaks.
template <class Base>
class Guided : public Base {
protected:
    // Base is a template parameter, so its members are not found by their bare names; this and the
    // other helpers reach them through the object or through Base.
    void SkipDialogue() { this->Tap("#DialogAnimator/SkipBtn"); }

    /// The name of the running overlay, or nothing.
    static std::string Overlay() {
        // With no step running this gives an empty string, which equals no tutorial's name. That
        // is how the loop in Follow comes to its end.
        const TutorialBubble* step = Base::Home().TutorialManager->Current();
        return step ? EnumName(step->GetNode().FindInParents<TutorialBubbleHolder>()->Type) : "";
    }

    /// Where a label's letters are, whatever its room.
    static Rect LettersOf(const Label& title) {
        // Both corners are converted to the screen on their own, so any scaling between label and
        // screen is in the size as well as in the position.
        const Vec2 from = title.ToScreen(title.TextOrigin());
        const Vec2 to = title.ToScreen(title.TextOrigin() + title.Layout().Size());
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    /// The words that the player sees, outside the overlay: those of the panel that the step points into and of what
    /// is drawn after it, or all of them when it points at the home screen itself, less what is scrolled away.
    static std::vector<std::pair<std::string, Rect>> WordsInSight(const TutorialBubble& step) {
        const Node* target = step.FindTarget();
        const PanelBase* panel = target ? target->FindInParents<PanelBase>() : nullptr;
        std::vector<std::pair<std::string, Rect>> words;
        // This switches on at the panel's own box and stays on for the rest of the list, which
        // relies on boxes being listed in drawing order. Without a panel it starts out true, and
        // then the comparison in the loop never reads the null pointer.
        bool isInSight = !panel;
        for (Box* box : World::Get<Canvas>().VisibleBoxes()) {
            isInSight = isInSight || &box->GetNode() == &panel->GetNode();
            const auto* label = dynamic_cast<const Label*>(box);
            if (!isInSight || !label || label->GetNode().FindInParents<TutorialManager>()) continue;
            // A label that is scrolled away has an empty intersection and drops out, and one that
            // is half scrolled away counts with the part still showing.
            const Rect letters = LettersOf(*label).Intersection(label->VisibleRect());
            if (!letters.IsEmpty() && !label->Text().empty()) words.emplace_back(label->Text(), letters);
        }
        return words;
    }

    /// In both languages and at each size of the sweep: the overlay's hint and skip button hide neither what the step
    /// points at, nor a title, nor each other. The arrow's tip touches what it points at, and the arrow hides no words;
    /// the speech hides neither the target nor any words of what the step is about.
    void ExpectStepHidesNothing(const TutorialBubble& step) {
        const TutorialManager& overlay = *Base::Home().TutorialManager;
        // The last entry stays in force after the sweep, so the tap that Follow makes next happens
        // in language 0 at 1280x720.
        for (const auto& [locale, width, height] : {std::tuple{1, 800, 480},
                                                    {1, 2340, 1080},
                                                    {1, 1280, 720},
                                                    {0, 800, 480},
                                                    {0, 2340, 1080},
                                                    {0, 1280, 720}}) {
            SCOPED_TRACE(fmt::format("{}x{}, language {}", width, height, locale));
            World::Get<Locales>().Select(locale);
            this->Resize(width, height);
            // The areas below must come from the layout for the new language and size, so frames
            // have to run before they are read.
            this->RunFrames(2);
            const Rect window = step.Window->ScreenRect();
            // The target goes into the same list as the titles, so the controls are tested against
            // both in one loop.
            std::vector<std::pair<std::string, Rect>> shown{{"the target", window}};
            for (Box* box : World::Get<Canvas>().VisibleBoxes()) {
                const auto* title = dynamic_cast<const Label*>(box);
                if (!title || title->GetNode().FindInParents<TutorialManager>()) continue;
                const TextStyle& font = title->GetLabelStyle().Font;
                // Only labels in the title face of size 32 or more count as titles: one of size 31
                // may be covered by the hint or the skip button.
                if (font.Face == Typeface::Title && font.Size >= 32)
                    shown.emplace_back(title->Text(), LettersOf(*title));
            }
            const Rect skip = overlay.SkipBtn->ScreenRect(), hint = overlay.TapToContinue->Get<Box>().ScreenRect();
            std::vector<std::pair<std::string, Rect>> controls{{"Skip", skip}};
            // The hint's area was read whether or not it is shown, but it is only compared when it
            // is active.
            if (overlay.TapToContinue->IsActive()) controls.emplace_back("Tap to continue", hint);
            for (const auto& [control, area] : controls) {
                for (const auto& [name, other] : shown) {
                    EXPECT_TRUE(area.Intersection(other).IsEmpty()) << control << " hides " << name;
                }
            }
            // A single entry means that the hint is off, and its area must then not count against
            // the skip button.
            EXPECT_TRUE(controls.size() == 1 || skip.Intersection(hint).IsEmpty());

            const Rect arrow = step.Arrow->ScreenRect(), speech = step.Speech->ScreenRect();
            // This is the one overlap that is wanted: the arrow has to reach into the target's
            // area.
            EXPECT_FALSE(arrow.Intersection(window).IsEmpty()) << "the arrow falls short";
            EXPECT_TRUE(speech.Intersection(window).IsEmpty()) << "the speech hides the target";
            // These areas mark what the step talks about, with the target added. The speech may
            // cover words elsewhere, but not words that touch one of them, while the arrow is held
            // to all words in sight.
            std::vector<Rect> about = step.AboutAreas();
            about.push_back(window);
            for (const auto& [text, letters] : WordsInSight(step)) {
                EXPECT_TRUE(arrow.Intersection(letters).IsEmpty()) << "the arrow hides " << text;
                const auto isAbout = [&](const Rect& area) { return !area.Intersection(letters).IsEmpty(); };
                if (std::ranges::any_of(about, isAbout)) {
                    EXPECT_TRUE(speech.Intersection(letters).IsEmpty()) << "the speech hides " << text;
                }
            }
        }
    }

    /// Follows the overlay to its end. Every step must point at something that is on screen, and be told in full.
    void Follow(const std::string& tutorial) {
        // The overlay may come up some frames after the action that led to it, so the first step
        // is waited for rather than expected at once.
        this->WaitUntil([&] { return Overlay() == tutorial; });
        while (Overlay() == tutorial) {
            const TutorialBubble* step = Base::Home().TutorialManager->Current();
            // The last speech text names the step in any failure below, as the steps have no names
            // of their own here.
            SCOPED_TRACE(this->Texts("#TutorialManager/Speech").back());
            this->ExpectNoLayoutFaults();
            ASSERT_TRUE(step->Arrow->IsActive()) << this->Texts("#TutorialManager/Speech").back();
            ExpectStepHidesNothing(*step);
            this->Tap(step->ClearFlag ? "#TutorialManager/ClearFlag" : "#TutorialManager/Window");
            // After the tap the old step is only compared by address, not read. A tap that changed
            // nothing would otherwise keep this loop running for ever, so the assertion leaves the
            // function.
            ASSERT_NE(Base::Home().TutorialManager->Current(), step);
        }
    }
};

class HomeTutorialsTest : public Guided<GameTest> {
protected:
    /// The tutorials that the client has saved since this was last asked.
    Strings Saved() {
        Strings keys;
        for (const auto& save : Sent<TutorialSaveModel>()) keys.push_back(save.Key);
        // Everything sent is forgotten, not just the tutorial saves. Each call therefore reports
        // only what came after the one before.
        Server().ForgetSent();
        return keys;
    }
};

TEST_F(HomeTutorialsTest, TheChainStartsTheFirstIntroductionThatIsDue) {
    // Fields that a row leaves out are empty, so a short row such as the one for level 3 expects
    // no overlay and no saves at all. The three lists tell when a save goes out: right after the
    // check, on skipping the dialogue, or on skipping the overlay.
    struct Case {
        int32_t Level;
        std::vector<const char*> Undone;
        std::function<void(Player&)> Change;
        std::string Overlay;
        Strings SavedAtOnce, SavedByDialogue, SavedByOverlay;
    };
    const auto noTicket = [](Player& player) { player.HeroTicket = 0; };
    const auto noEquipment = [](Player& player) { player.EquipmentCollection = nullptr; };
    const auto noGem = [](Player& player) { player.BasicCurrencyCollection.Clear(); };
    // Several rows sit on either side of a limit: FirstHero starts at level 4 but not at 3,
    // FirstCardFuse at 8 but not at 7, and FirstEquipFuse at 10 but not at 9, nor at 10 without
    // gems. Without a ticket, level 4 starts nothing and level 5 starts FirstHunt. With FirstHero,
    // FirstHunt and FirstCardFuse all undone at level 9, the first two are saved together but only
    // FirstHunt gets an overlay, and FirstCardFuse has to wait.
    const Case cases[] = {
        {9, {"FirstHeroPurchase", "FirstHunt"}, {}, "FirstHeroPurchase", {}, {}, {"FirstHeroPurchase"}},
        {4, {"FirstHeroPurchase", "FirstHero", "FirstHunt"}, noTicket},
        {5, {"FirstHeroPurchase", "FirstHero", "FirstHunt"}, noTicket, "FirstHunt", {"FirstHunt"}},
        {3, {"FirstHero"}},
        {4, {"FirstHero"}, {}, "FirstHero", {"FirstHero"}},
        {9, {"FirstHero", "FirstHunt"}, noEquipment},
        {9, {"FirstHero", "FirstHunt", "FirstCardFuse"}, {}, "FirstHunt", {"FirstHero", "FirstHunt"}},
        {7, {"FirstCardFuse"}},
        {8, {"FirstCardFuse"}, {}, "FirstCardFuse", {"FirstCardFuse"}},
        {9, {"FirstEquipFuse"}},
        {10, {"FirstEquipFuse"}, noGem},
        {10, {"FirstEquipFuse"}, {}, "FirstEquipFuse", {}, {"FirstEquipFuse"}}};

    MainScreenManager& home = OpenHome();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Every row starts from a new player made from the account instead of the one that the
        // previous row changed.
        home.Player = Make<Player>(*Account);
        home.Player->Level = each.Level;
        for (const char* tutorial : each.Undone) home.Player->TutorialTracker[tutorial] = false;
        if (each.Change) each.Change(*home.Player);

        home.CheckForMainScreenTutorialEvents();
        RunFrames();
        EXPECT_EQ(Saved(), each.SavedAtOnce);
        if (IsVisible("#DialogAnimator")) SkipDialogue();
        EXPECT_EQ(Saved(), each.SavedByDialogue);
        EXPECT_EQ(Overlay(), each.Overlay);
        // An overlay left open would still be there when the next row checks for its own.
        if (!Overlay().empty()) Tap("#TutorialManager/SkipBtn");
        EXPECT_EQ(Saved(), each.SavedByOverlay);
    }
}

TEST_F(HomeTutorialsTest, ClosingAnyOfThesePanelsRunsTheChain) {
    MainScreenManager& home = OpenHome();
    for (const char* button :
         {"QuestBtn", "FuseBtn", "MailBtn", "DecksBtn", "HeroesBtn", "CardStoreBtn", "StoryBtn", "AdventureBtn"}) {
        Tap(fmt::format("#Hud/{}", button));
        // The flag is cleared after the panel has opened and again in each pass, so it is the
        // closing tap that finds the introduction due.
        home.Player->TutorialTracker["FirstHero"] = false;
        Tap("#Panels/ExitBtn");
        ASSERT_EQ(Overlay(), "FirstHero") << button;
        // The overlay must go before the next pass can tap another button on the home screen.
        Tap("#TutorialManager/SkipBtn");
    }
}

TEST_F(HomeTutorialsTest, TheActionsThatNoStepUsesWorkTheirControlsToo) {
    MainScreenManager& home = OpenHome();
    const auto run = [&](std::initializer_list<const char*> actions) {
        for (const char* action : actions) {
            // The handlers are run directly, with no overlay. Two frames follow each one, since
            // the next action works on the screen that this one opened.
            MainScreenTutorialEventHandler(action).Run(home);
            RunFrames(2);
        }
    };
    run({"TapQuestsBtn", "TapAdventureQuests", "ClaimFirstQuest"});
    const int32_t claimed = LastSent<QuestCompleteModel>().QuestId;
    // Finding an adventure quest here shows that the second action had switched the list before
    // the third claimed from it.
    EXPECT_EQ(Account->CompleteQuests.Find([&](const auto& quest) { return quest->Identifier == claimed; })->Type,
              QuestType::Adventure);
    run({"AdventureBtn", "Chapter1Btn", "Chapter1Area2Btn"});
    EXPECT_TRUE(IsVisible("#BattlePrepPanel"));
    run({"EquipmentFuseBtn"});
    EXPECT_TRUE(IsVisible("#EquipmentFusePanel"));
    run({"SetDeck"});
    // The texts are kept from before the fill, because a changed panel is the proof that the
    // button did something.
    const Strings deck = Texts("#DecksPanel");
    run({"TapAutoFillCardDeck"});
    EXPECT_NE(Texts("#DecksPanel"), deck);
    run({"TapStoreBtn", "TapHeroPurchaseNavigator", "TapCardPacks", "BuyCards"});
    EXPECT_EQ(Sent<PurchaseCardPackModel>().size(), 1);
}

using HomeTutorialsJourney = Guided<JourneyTest>;

TEST_F(HomeTutorialsJourney, ANewPlayerTakesANameBuysAHeroAndEquipsOne) {
    const Shared<Player> player = standin::MakeNewPlayer();
    player->IterateStoryComplete("1-1");
    // The ticket is what FirstHeroPurchase needs, and level 4 with a piece of equipment is what
    // FirstHero needs, so both can come up in this one journey.
    player->HeroTicket = 1;
    player->Level = 4;
    standin::GiveEquipment(*player, 1, ColorLevel::White);
    const int32_t heroes = player->HeroCollection.Count();
    // This must be set before the home screen opens, as the two login panels tapped below come up
    // with it.
    GetsLoginRewards = true;
    OpenHome(player);

    Tap("#DailyLoginPanel/Number");
    Tap("#NewPlayerLoginPanel/Number");
    Wait("#NameSelectionPanel");
    Type("Rowan");
    Tap("#Submit");
    // Closing the mail panel is what runs the chain of introductions, so the panel is opened only
    // to be closed.
    Tap("#MailBtn");
    Tap("#MailPanel/ExitBtn");
    SkipDialogue();
    Follow("FirstHeroPurchase");
    Tap("#PurchaseHeroPanel/Purchase");
    SkipDialogue();
    // The purchase has to come back to the client first. Reading the account right after the tap
    // could still find the old numbers.
    WaitUntil([&] { return Home().Player->HeroTicket == 0; });
    EXPECT_EQ(Account->PlayerName, "Rowan");
    EXPECT_EQ(Account->HeroCollection.Count(), heroes + 1);
    EXPECT_TRUE(Account->GetTutorialComplete("FirstHeroPurchase"));

    Tap("#MailBtn");
    Tap("#MailPanel/ExitBtn");
    Follow("FirstHero");
    // No panel is closed in between: this second overlay follows straight on from the first.
    Follow("ExplainStats");
    // A piece was given above, so an empty collection shows that following the overlay really put
    // it to use.
    EXPECT_TRUE(Account->EquipmentCollection.empty());
}

TEST_F(HomeTutorialsJourney, HuntsFusionAndGemsAreIntroducedOneAfterAnother) {
    const Shared<Player> player = standin::MakeVeteran(0);
    const Strings tutorials{"FirstHunt", "FirstCardFuse", "FirstEquipFuse"};
    // All three are due from the start, yet the loop below meets them strictly in this order, one
    // for each pass.
    for (const std::string& tutorial : tutorials) player->TutorialTracker[tutorial] = false;
    OpenHome(player);
    for (const std::string& tutorial : tutorials) {
        SkipDialogue();
        Follow(tutorial);
        while (IsVisible("#Panels/ExitBtn")) Tap("#Panels/ExitBtn");
        // Closing the remaining panels also sets off the next introduction, whose dialogue the
        // next pass skips. The wait makes sure that the finished one has reached the account.
        WaitUntil([&] { return Account->GetTutorialComplete(tutorial); });
    }
    // With nothing left undone, closing the last panel must not start another dialogue.
    EXPECT_FALSE(IsVisible("#DialogAnimator"));
}

TEST_F(HomeTutorialsJourney, ALevelUpIsAnnouncedBeforeTheIntroductionThatItUnlocks) {
    const Shared<Player> player = standin::MakeVeteran(0);
    player->TutorialTracker["FirstHunt"] = false;
    // The level-up is stored in the account as a serialized message, so the client meets it when
    // the home screen opens.
    player->EventList = {LevelUpModel{}.JsonSerialize()};
    OpenHome(player);
    Wait("#LevelNotificationPanel");
    // FirstHunt is already due at this point, but neither its dialogue nor its overlay may show
    // until the notice is tapped away.
    EXPECT_FALSE(IsVisible("#DialogAnimator") || IsVisible("#TutorialManager"));
    Tap("#LevelNotificationPanel");
    SkipDialogue();
    Follow("FirstHunt");
    // The tutorial leaves the player on the battle preparation panel, and its start button must
    // then work as usual.
    Tap("#BattlePrepPanel/StartButton");
    WaitUntil([] { return ActiveScene() == "BattleScene"; });
}

}  // namespace
}  // namespace game
