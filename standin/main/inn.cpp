/*
 * Runs the inn's pact, in which a player accepts a hero's offer, may donate gold towards it, and
 * claims the hero once progress is high enough. Both handlers work on the player's HeroInnRecord,
 * whose Accepted flag decides what a request means.
 */
#include "model/messages/progress_messages.h"
#include "model/records/player.h"
#include "model/rules/hero_costs.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/wallet.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"

namespace standin {
namespace {

using namespace model;

// A reply without the record is a refusal.

void Accept(Request& request, const HeroInnAcceptModel&) {
    const PlayerRef player = request.Player();
    const Shared<HeroInn> inn = player->HeroInnRecord;
    // The same message accepts the pact and later claims the hero. The answer is kept here because
    // accepting sets the flag, and the test at the end must still tell the two apart.
    const bool isClaim = inn->Accepted;
    if (inn->HeroId <= 0 || (isClaim && inn->Progress < InnPactProgress)) return request.Reply(HeroInnAcceptModel{});
    if (isClaim) {
        GiveHero(*player, inn->HeroId);
        inn->Claim();
    } else {
        inn->Accepted = true;
    }
    request.Reply(HeroInnAcceptModel{.Refresh = inn});
    if (isClaim) SendAccount(request.Realm, player);
}

void Donate(Request& request, const HeroInnDonateModel&) {
    const PlayerRef player = request.Player();
    const Shared<HeroInn> inn = player->HeroInnRecord;
    if (!inn->Accepted || inn->DonationClaimed) return request.Reply(HeroInnDonateModel{});
    // Payment precedes UpdateDonation, so a throw from Pay leaves the donation unrecorded.
    Pay(*player, {{Coin::Gold, InnDonationGold}});
    inn->UpdateDonation();
    request.Reply(HeroInnDonateModel{.Refresh = inn});
}

}  // namespace

void AddInnRequests(Realm& realm) {
    realm.Main.On<HeroInnAcceptModel>(Accept);
    realm.Main.On<HeroInnDonateModel>(Donate);
}

}  // namespace standin
