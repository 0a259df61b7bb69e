/*
 * Picks the hero on offer and counts the daily tasks toward it. A task's claimed flag keeps it
 * from adding a second point before Reset() clears it, while HeroId, Accepted and Progress outlast
 * the day once the offer is accepted.
 */
#include "model/records/hero_inn.h"

#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/values/arithmetic.h"
#include "model/values/strong_random.h"

namespace model {

namespace {

bool Owns(const Player& player, int32_t heroId) {
    return player.HeroCollection.Any([heroId](const auto& hero) { return hero->Identifier == heroId; });
}

/// Counts one step of a task, and says whether that step completed it.
bool Advance(int32_t& steps, bool& claimed, int32_t needed) {
    // With 10 needed, the tenth call returns true and later ones return false without counting.
    if (claimed) return false;
    steps = SaturatingAdd(steps, 1);
    claimed = steps >= needed;
    return claimed;
}

}  // namespace

void HeroInn::GetNewHero(const Player& player) {
    List<int32_t> candidates;
    for (const int32_t heroId : OfferedHeroes)
        if (!Owns(player, heroId)) candidates.Add(heroId);
    Progress = 0;
    // A player who owns every candidate gets NoOffer, which also avoids a draw from an empty
    // range.
    HeroId = candidates.empty() ? NoOffer : candidates[StrongRandom::Next(0, candidates.Count())];
}

void HeroInn::DailyReset(const Player& player) {
    Reset();
    if (!Accepted) GetNewHero(player);
}

// Members not named here fall back to their defaults, so a new daily field is cleared without
// further work.
void HeroInn::Reset() {
    *this = {.HeroId = HeroId, .Accepted = Accepted, .Progress = Progress};
}

void HeroInn::UpdateDonation() {
    if (!std::exchange(DonationClaimed, true)) Progress = SaturatingAdd(Progress, 1);
}

void HeroInn::UpdateHelper() {
    if (Advance(HelperProgress, HelperClaimed, HelpsNeeded)) Progress = SaturatingAdd(Progress, 1);
}

void HeroInn::UpdateBoss() {
    if (Advance(BossProgress, BossClaimed, BossFightsNeeded)) Progress = SaturatingAdd(Progress, 1);
}

void HeroInn::Claim() {
    *this = {.HeroId = NoOffer};
}

void HeroInn::CheckForHeroOwned(const Player& player) {
    if (Owns(player, HeroId)) Claim();
}

}  // namespace model
