#include "model/values/strong_random.h"
#include "tests/fixtures/journey_test.h"

namespace game {
namespace {

class FirstMinutesTest : public JourneyTest, public testing::WithParamInterface<standin::Protocol> {};

// Plays the tour that ./run plays when there is no display, and checks the layout wherever that takes a picture.
TEST_P(FirstMinutesTest, ANewPlayerGoesFromTheTitleThroughTheFirstBattleToHome) {
    // The same draws and critical hits every time.
    const ScopedRandom dice{1};
    StartStandin({.Transport = GetParam(), .BattlePace = 0});
    StartAtTitle();
    ASSERT_NO_FATAL_FAILURE(PlayTour([this] { ExpectNoLayoutFaults(); }));

    // Home has loaded the account afresh, so its progress is what the server kept.
    const Shared<Player> player = Home().Player;
    EXPECT_EQ(player->PlayerName, "Rowan");
    EXPECT_GT(player->GetStoryComplete("1-1"), 0);
    EXPECT_TRUE(player->GetTutorialComplete("FirstBattle"));
    EXPECT_TRUE(player->GetCutsceneComplete("1-1.1") && player->GetCutsceneComplete("1-1.2"));
}

INSTANTIATE_TEST_SUITE_P(EachTransport, FirstMinutesTest,
                         testing::Values(standin::Protocol::Udp, standin::Protocol::Tcp),
                         [](const auto& test) { return test.param == standin::Protocol::Udp ? "Udp" : "Tcp"; });

}  // namespace
}  // namespace game
