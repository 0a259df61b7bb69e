/*
 * Checks which figures stand on the home screen for a given deck, and how they answer a tap. Each
 * test fills the decks, has the screen place its heroes, runs some time and compares the figures
 * found with the expected keys.
 */
#include "battle/units/base_hero.h"
#include "engine/render3d/figure/animator.h"
#include "engine/render3d/figure/figure.h"
#include "model/records/deck.h"
#include "tests/fixtures/game_test.h"
#include "ui/heroes/hero_spawner.h"

namespace game {
namespace {

class HomeHeroesTest : public GameTest {
protected:
    static void SetDeck(Player& player, List<int32_t> heroes) {
        // All decks get the same list, so it does not matter which one the screen reads.
        for (const auto& deck : player.Decks) deck->Heroes = heroes;
    }

    static std::multiset<std::string> Standing() {
        // A multiset ignores order but keeps duplicates, so a figure left standing twice would
        // fail the comparison.
        std::multiset<std::string> keys;
        for (const Figure* figure : Home().ModelHolder->FindAll<Figure>()) keys.insert(figure->Key());
        return keys;
    }
};

TEST_F(HomeHeroesTest, TheDeckStandsAndFlinchesWhenTapped) {
    SetDeck(*Account, {2, 3, 4, 6});
    OpenHome();
    Run(0.2f);
    EXPECT_EQ(Standing(), (std::multiset<std::string>{"Luna", "Chloe", "Jin", "Momoko"}));

    const Animator& animator = *Home().HeroPlaces[0]->GetNode().FindInChildren<Animator>();
    Tap("#HeroPlace/TapArea");
    EXPECT_EQ(animator.CurrentClip(), "hit");
    Run(1);
    EXPECT_EQ(animator.CurrentClip(), "idle");
}

TEST_F(HomeHeroesTest, APlaceShowsOnlyWhatWasAskedForLast) {
    SetDeck(*Account, {2, 3, 4, 6});
    MainScreenManager& home = OpenHome();

    // Hero 4 is Jin, while 12345 gives no figure and no failure. The other earlier heroes must go.
    SetDeck(*home.Player, {4, 12345});
    home.SetMainScreenHeroes();
    Run(0.2f);
    EXPECT_EQ(Standing(), std::multiset<std::string>{"Jin"});

    SetDeck(*home.Player, {4});
    home.SetMainScreenHeroes();
    // No frame runs between the two requests, so Jin is still pending when Abel is asked for and
    // must not turn up afterwards.
    home.SetMainHero(true, 79, 1);
    Run(0.2f);
    EXPECT_EQ(Standing(), std::multiset<std::string>{"Abel"});
    // Only Abel stands now, and animating the second place throws.
    EXPECT_THROW(home.HeroPlaces[1]->SetCasualAnimation(0), std::logic_error);
}

}  // namespace
}  // namespace game
