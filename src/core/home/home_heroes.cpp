/*
 * Fills the home screen's stands with heroes of the active deck, or puts one chosen hero on the
 * first stand. Both ways go through `StandHero`, which turns and poses the figure from the load's
 * callback.
 */
#include "core/helpers/rules.h"
#include "core/home/main_screen_manager.h"
#include "model/records/deck.h"
#include "ui/heroes/hero_spawner.h"

namespace game {
namespace {

constexpr float HomeYaw = 50;

/// Loads the hero onto the place, and then poses it. The last request for a place wins.
void StandHero(HeroSpawner& place, int32_t hero, int32_t costume, Action pose) {
    // The callback holds a reference to the stand, so the stand must outlive the load.
    place.Load(hero, costume, [&place, pose = std::move(pose)] {
        place.Rotate(FromEuler({0, HomeYaw, 0}));
        pose();
    });
}

std::vector<int32_t> ActiveDeckHeroes(const Player& player) {
    if (player.Decks.empty()) return {};
    const auto active =
        std::ranges::find_if(player.Decks, [&](const auto& deck) { return deck->DeckId == player.ActiveDeck; });
    // An active deck that is not in the list falls back to the first one, which the test for an
    // empty list above makes possible.
    const List<int32_t>& heroes = (active == player.Decks.end() ? player.Decks[0] : *active)->Heroes;
    return {heroes.begin(), heroes.end()};
}

}  // namespace

void MainScreenManager::SetMainScreenHeroes() {
    const std::vector<int32_t> heroes = Shuffle(ActiveDeckHeroes(*Player));
    for (size_t i = 0; i < HeroPlaces.size(); ++i) {
        HeroSpawner& place = *HeroPlaces[i];
        // A deck with fewer heroes than there are stands, or a hero the player does not own,
        // leaves a stand hidden: three heroes on four stands hide the last.
        const Shared<Hero> hero = i < heroes.size() ? FindOwnedHero(*Player, heroes[i]) : nullptr;
        if (!hero) {
            place.Hide();
            continue;
        }
        // Holds its own share of the player, since `SetPlayer` may replace `Player` before the
        // load is done.
        StandHero(place, hero->Identifier, hero->Costume, [&place, player = Player, i] {
            place.CheckEquipBonus(*player);
            place.SetCasualAnimation(static_cast<int>(i));
            place.SetMainScreenIdleClick();
        });
    }
}

void MainScreenManager::SetMainHero(bool casual, int32_t hero, int32_t costume) {
    HeroSpawner& place = *HeroPlaces.front();
    StandHero(place, hero == 0 ? Player->MainHero : hero, costume, [&place, casual] {
        if (casual) place.SetCasualAnimation(0);
    });
}

}  // namespace game
