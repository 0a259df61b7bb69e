/*
 * Plays a new account through the chapter, stage by stage, answering the dialogs and tutorials
 * that come up in between. Each turn of the main loop calls Fight and then ClearTheScreen, which
 * must leave the home screen free for the next stage to be tapped. Both look at the screen again
 * and again, since what appears and when is up to the game. The stage number rises only with a
 * win, so a defeat is fought again.
 */
#include "model/values/strong_random.h"
#include "standin/tables/tables.h"
#include "story/tutorial/tutorial_bubble.h"
#include "story/tutorial/tutorial_manager.h"
#include "tests/fixtures/journey_test.h"
#include "tools/driver/sightings.h"

namespace game {
namespace {

/// A newcomer who does what the game asks and no more, and lets the battles play themselves.
class ChapterOneJourney : public JourneyTest {
protected:
    /// Answers whatever is in front, until only the home screen is left.
    void ClearTheScreen() {
        for (int answers = 0; answers < 60; ++answers) {
            // Gives the last answer time to take effect before the screen is judged again.
            RunFrames(20);
            AtTheServersPace([this] { WaitForReply(); });
            // Evaluation stops at the first thing that could be tapped, so each round gives one
            // answer, and a dialog is skipped before the tutorial behind it is followed.
            const bool hasAnswered = TapIfOpen("#DialogAnimator/SkipBtn") || FollowTutorialStep() ||
                                     TapIfOpen("\"Tap to close\"") || TapIfOpen("#PurchaseHeroPanel/Purchase") ||
                                     TapIfOpen("#Panels/ExitBtn");
            if (!hasAnswered) return;
        }
        throw DriverError("the home screen never comes to rest");
    }

    void Fight(const std::string& stage) {
        Tap("#AdventureBtn");
        Tap("#Area" + stage);
        Tap("#StartButton");
        AtTheServersPace([this] { WaitUntil([] { return ActiveScene() == "BattleScene"; }, 120); });
        // Tapping the exit button ends the loop, so whatever else is open gets dealt with on each
        // look until then.
        for (int looks = 0; !TapIfOpen("#EndGamePanel/ExitBtn"); ++looks) {
            // With 20 frames to a look, this gives up after 80000 frames.
            if (looks == 4000) throw DriverError("the battle never ends");
            if (IsVisible("#EndGamePanel/TapToContinue")) TapIfOpen("#EndGamePanel");
            if (IsVisible("#EndTurnButton")) TapIfOpen("#AutoPlayToggle");
            TapIfOpen("#DialogAnimator/SkipBtn");
            RunFrames(20);
        }
        AtTheServersPace([this] { WaitForHome(); });
    }

private:
    bool TapIfOpen(std::string_view target) {
        const Sightings screen;
        const auto isOpen = [&](const Sighting& match) { return screen.OpenPoint(match).has_value(); };
        // A match that is wholly covered does not count as open, so nothing behind a panel is
        // tapped.
        if (std::ranges::none_of(screen.Matches(target), isOpen)) return false;
        Tap(target);
        return true;
    }

    bool FollowTutorialStep() {
        const TutorialBubble* step = Home().TutorialManager->Current();
        if (!step) return false;
        // The step may be current before its arrow shows, and a tap is due only after that.
        WaitUntil([&] { return step->Arrow->IsActive(); });
        Tap(step->ClearFlag ? "#TutorialManager/ClearFlag" : "#TutorialManager/Window");
        return true;
    }

    /// On a busy machine the game's own time-outs must not outrun the server.
    void AtTheServersPace(const Action& wait) {
        Speed = 3;
        wait();
        Speed = 0;
    }
};

TEST_F(ChapterOneJourney, ANewAccountWinsEveryStageAndMeetsItsTutorials) {
    const ScopedRandom dice{1};
    StartStandin({.BattlePace = 0});
    StartAtTitle();
    // The tour already wins 1-1, which is why the loop starts at area 2.
    ASSERT_NO_FATAL_FAILURE(PlayTour([] {}));
    for (int area = 2, battles = 0; area <= standin::AreasInChapter; ++battles) {
        const std::string stage = fmt::format("1-{}", area);
        SCOPED_TRACE(stage);
        // Counts fights and not stages, so every defeat uses up one of the 20.
        ASSERT_LT(battles, 20) << "too many defeats";
        Fight(stage);
        ClearTheScreen();
        if (Home().Player->GetStoryComplete(stage) > 0) ++area;
    }

    const Shared<Player> player = Home().Player;
    for (const char* tutorial : {"FirstHeroPurchase", "FirstHero", "ExplainStats", "FirstHunt", "FirstCardFuse"}) {
        EXPECT_TRUE(player->GetTutorialComplete(tutorial)) << tutorial;
    }
    EXPECT_EQ(player->HeroTicket, 0);
    EXPECT_TRUE(player->GetCutsceneComplete("1-14.1"));
}

}  // namespace
}  // namespace game
