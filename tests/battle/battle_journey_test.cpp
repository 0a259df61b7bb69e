/*
 * Plays one story battle from the home screen to its end through taps alone: the first hero is
 * placed by hand, and auto play does the rest.
 */
#include "battle/field/floor_block.h"
#include "battle/units/base_hero.h"
#include "battle/units/base_player.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fixtures/journey_test.h"

namespace game {
namespace {

TEST_F(JourneyTest, AVeteranOpensABattleByHandAndWinsItOnAutoPlay) {
    OpenHome();
    Globals::Get().GameModel = Make<CreateGameModel>(
        CreateGameModel{.PlayerId = Account->PlayerId, .Mode = BattleMode::Story, .BattleData = "1-4"});
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
    for (Wait("#EndTurnButton"); !IsVisible("#ReadyObject"); Wait("#EndTurnButton")) Tap("#EndTurnButton");
    Run(1.5f);

    Tap("#ReadyObject");
    Tap("#Block1-1/TapArea");
    // Auto play starts only once the hero stands, so the placement is surely the player's own.
    WaitUntil([] { return !Battle().BlockAt(1, 1).Empty; });
    Tap("#AutoPlayToggle");
    Tap("#AutoPlayToggle");
    // The loser leaves `Players`; the long limit leaves time for a whole battle.
    WaitUntil([] { return Battle().Players.size() == 1; }, 300);
    EXPECT_EQ(Battle().Players.front()->PlayerId, Account->PlayerId);
    Wait("\"0%\"");
}

}  // namespace
}  // namespace game
