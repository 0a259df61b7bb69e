#include <fstream>

#include "engine/platform/paths.h"
#include "model/values/strong_random.h"
#include "tests/fixtures/journey_test.h"
#include "tools/driver/commands.h"

namespace game {
namespace {

class FirstMinutesTest : public JourneyTest, public testing::WithParamInterface<standin::Protocol> {};

// Plays the tour that ./run plays when there is no display, and checks the layout wherever that takes a picture.
TEST_P(FirstMinutesTest, ANewPlayerGoesFromTheTitleThroughTheFirstBattleToHome) {
    // The same draws and critical hits every time.
    const ScopedRandom dice{1};
    StartStandin({.Transport = GetParam(), .BattlePace = 0});
    StartAtTitle();
    std::ifstream tour{std::filesystem::canonical(ShareFolder() / "content").parent_path() / "tools/driver/tour.txt"};
    for (std::string command; std::getline(tour, command);) {
        SCOPED_TRACE(command);
        // The long waits are for the server. On a busy machine the game's own time-outs must not outrun it.
        Speed = command.starts_with("wait ") && command.ends_with(" 600") ? 5 : 0;
        if (command.starts_with("shot ")) {
            ExpectNoLayoutFaults();
        } else {
            ASSERT_EQ(AnswerCommand(*this, command), R"({"ok":true})");
        }
    }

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
