#pragma once

#include "model/json/fields.h"
#include "model/records/forward.h"

namespace model {

/// The player's state at the inn, which offers one hero a day, earned by three daily tasks.
struct HeroInn {
    static constexpr int32_t NoOffer = -123;
    static constexpr int32_t HelpsNeeded = 10;
    static constexpr int32_t BossFightsNeeded = 1;
    static constexpr int32_t OfferedHeroes[] = {1, 5, 6, 7, 8, 10, 59, 60, 79};

    int32_t HeroId = 0;  // 0 before the first offer
    bool Accepted = false;
    int32_t Progress = 0;
    bool DonationClaimed = false;
    int32_t HelperProgress = 0;
    bool HelperClaimed = false;
    int32_t BossProgress = 0;
    bool BossClaimed = false;

    FIELDS(HeroId, Accepted, Progress, DonationClaimed, HelperProgress, HelperClaimed, BossProgress, BossClaimed)

    /// Offers a hero that the player lacks, from no progress.
    void GetNewHero(const Player& player);
    /// A new day: new tasks, and a new offer unless this one was accepted.
    void DailyReset(const Player& player);
    /// Clears the day's tasks only.
    void Reset();

    /// Each task gives at most one point of progress a day.
    void UpdateDonation();
    void UpdateHelper();
    void UpdateBoss();

    /// Ends the offer; there is none until the next day.
    void Claim();
    /// Ends the offer if the player has come by its hero in another way.
    void CheckForHeroOwned(const Player& player);
};

}  // namespace model
