/*
 * Presses random things on the screen and checks that no request goes unanswered and that home can
 * be reached again. TapAround and ExpectAWayHome both press through PressOne, which chooses among
 * the nodes on the screen that take input. The choices come from one generator seeded with the
 * test's parameter, so the order of calls to Roll is part of what a seed means. A short trail of
 * pressed paths is printed when a test fails.
 */
#include <fmt/ranges.h>

#include <random>

#include "battle/game_manager.h"
#include "core/helpers/text.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "engine/render3d/view/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_router.h"
#include "model/messages/battle_messages.h"
#include "model/values/strong_random.h"
#include "tests/fixtures/journey_test.h"
#include "tools/driver/sightings.h"

namespace game {
namespace {

/// A veteran who presses whatever can be pressed. The parameter is the seed.
class RandomTapsTest : public JourneyTest, public testing::WithParamInterface<uint32_t> {
protected:
    using Filter = std::function<bool(const std::string& id)>;

    ~RandomTapsTest() override {
        if (HasFailure()) fmt::print("The last presses:\n{}\n", fmt::join(_trail, "\n"));
    }

    void TapAround(int presses) {
        // Stops at the first failure, so that the trail ends near the press that led to it.
        for (int press = 0; press < presses && !HasFailure(); ++press) {
            // Left to chance, every other press would close what the last one opened.
            if (Roll(6) == 0 || !PressOne([](const std::string& id) { return !IsExit(id); })) PressAnything();
            EXPECT_FALSE(IsVisible("\"Reconnect\"")) << "a request went unanswered";
        }
    }

    /// Wherever the player is, pressing the obvious ways out leads home.
    void ExpectAWayHome() {
        for (int press = 0; press < 500; ++press) {
            const Sightings screen;
            const auto button = screen.Matches("#Hud/HeroesBtn");
            // Home counts as reached only when some point of its button is uncovered, so a panel
            // lying over it does not pass.
            if (!button.empty() && screen.OpenPoint(button.front())) return;
            // Surrendering takes two presses: the button first, then Ok once the question is on
            // the screen.
            const std::string surrender = IsVisible("\"SURRENDER\"") ? "Ok" : "SurrenderButton";
            if (PressOne([&](const std::string& id) { return id == surrender; })) continue;
            // One press in five is random even when an exit is open, in case the exits alone lead
            // round in a circle.
            if (Roll(5) == 0 || !PressOne(IsExit)) PressAnything();
        }
        ADD_FAILURE() << "there is no way out of: " << fmt::format("{}", fmt::join(Texts(), " | "));
    }

private:
    static bool IsExit(const std::string& id) {
        static constexpr std::array words{"Exit", "Close", "Cancel", "Skip", "SettingsButton"};
        // Part of the id is enough, so ExitBtn counts as an exit because of Exit.
        return std::ranges::any_of(words, [&](const char* word) { return Contains(id, word); });
    }

    // Gives 0 to count - 1; count must not be zero.
    size_t Roll(size_t count) { return _random() % count; }

    void PressAnything() {
        // Nothing may be open to a press while a scene loads or a panel moves, so this keeps
        // trying for a while.
        WaitUntil([&] { return PressOne([](const std::string&) { return true; }); }, 90);
    }

    /// Every id is as likely as any other, so that a list's many cells do not crowd out its buttons.
    bool PressOne(const Filter& isWanted) {
        const Sightings screen;
        // The pointers lead into screen, which must therefore live as long as this map.
        std::map<std::string, std::vector<const Sighting*>> byId;
        for (const Sighting& sighting : screen.All()) {
            const Node& node = *sighting.Seen;
            const auto* control = node.Find<Control>();
            // A control answers for itself through IsInteractable. A node without one needs a
            // pointer handler or a collider to count.
            if (control ? !control->IsInteractable() : !node.Find<PointerHandler>() && !node.Find<Collider>()) continue;
            if (isWanted(node.Name)) byId[node.Name].push_back(&sighting);
        }
        while (!byId.empty()) {
            const auto group = std::next(byId.begin(), Roll(byId.size()));
            const Sighting& target = *group->second[Roll(group->second.size())];
            // Lies 1 to 98 percent of the way along each side, so never on the very edge.
            const Vec2 anywhere = target.Area.Origin() + target.Area.Size() * Vec2{Roll(98) + 1, Roll(98) + 1} / 100.0f;
            // If something covers the random point, any open point of the target will do. A target
            // without one gives no value and is passed over.
            if (const auto point = screen.CoverAt(target, anywhere) ? screen.OpenPoint(target) : anywhere) {
                // The path is noted before the press, since the frames that follow may change the
                // screen.
                _trail.push_back(target.Seen->Path());
                if (_trail.size() > 12) _trail.pop_front();
                PressAt(*point * World::Get<Canvas>().PixelsPerUnit());
                return true;
            }
            // A covered target leaves the draw, so each is tried at most once and the loop must
            // end.
            std::erase(group->second, &target);
            if (group->second.empty()) byId.erase(group);
        }
        return false;
    }

    /// Mostly a tap, sometimes a long press or a swipe, and then a pause of any length.
    void PressAt(Vec2 pixel) {
        const size_t manner = Roll(12);
        App.Send(PointerEvent{PointerEvent::Kind::Down, pixel});
        Run(manner == 0 ? 1 : 0.02f);
        // The subtraction changes pixel itself, so the release below happens where the swipe
        // ended.
        if (manner == 1) App.Send(PointerEvent{PointerEvent::Kind::Move, pixel -= Vec2{Roll(200), Roll(200)}});
        App.Send(PointerEvent{PointerEvent::Kind::Up, pixel});
        RunFrames();
        // The first text mixes Cyrillic letters, markup and a format placeholder; the second suits
        // number fields.
        if (World::Get<Canvas>().Input().Focused()) Type(Roll(2) == 0 ? "Ян <b>{0}" : "12");
        Run(std::array{0.02f, 0.2f, 0.3f, 0.6f}[Roll(4)]);
    }

    std::mt19937 _random{GetParam()};
    ScopedRandom _serverRandom{GetParam()};
    std::deque<std::string> _trail;
};

TEST_P(RandomTapsTest, AtHome) {
    OpenHome();
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        TapAround(40);
        ExpectAWayHome();
    }
}

TEST_P(RandomTapsTest, InBattle) {
    OpenHome();
    Globals::Get().GameModel = Make<CreateGameModel>(
        CreateGameModel{.PlayerId = Account->PlayerId, .BattleData = fmt::format("{}-4", GetParam() % 4 + 1)});
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
    Wait("#EndTurnButton", 120);
    TapAround(150);
    ExpectAWayHome();
}

/// RANDOM_TAP_SEEDS=100 tries more.
uint32_t SeedCount() {
    const char* count = std::getenv("RANDOM_TAP_SEEDS");
    // Without the variable the seeds are 0, 1 and 2.
    return count ? ParseInt(count).value_or(0) : 3;
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomTapsTest, testing::Range(0u, SeedCount()));

}  // namespace
}  // namespace game
