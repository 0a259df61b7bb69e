/*
 * Answers players' requests about their heroes: changing gear, choosing the main hero, drinking
 * experience potions, raising skills and using saved gear profiles. The handlers find the player
 * and hero, refuse bad input through Require, change the records, then reply or send the account.
 * Gear moves between the player's loose EquipmentCollection and a hero's slots by way of TakeOff
 * and TryPutOn, which call ApplyStats after a change. AddHeroRequests ties each message type to
 * its handler.
 */
#include <array>

#include "model/messages/collection_messages.h"
#include "model/records/player.h"
#include "model/rules/helpers.h"
#include "model/rules/hero_costs.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/wallet.h"
#include "standin/core/realm.h"
#include "standin/main/account_load.h"

namespace standin {
namespace {

using namespace model;

/// By `BasicCurrency` number, from the small potion up.
constexpr std::array PotionExperience{50, 100, 250, 500};

// Matched against the Action number in a gear profile request, so 0 saves, 1 wears and 2 clears.
// Reordering the names would change what a request does.
enum LoadoutAction : int32_t { SaveLoadout, WearLoadout, ClearLoadout };

Shared<Hero> HeroOfTemplate(const Player& player, int32_t heroId) {
    Shared<Hero> hero = FindHero(player, heroId);
    Require(!hero.IsNull(), "You do not have that hero.");
    return hero;
}

void TakeOff(Player& player, Hero& hero, EquipType type) {
    // An empty slot adds nothing to the loose items. The worn item is read before the slot is
    // cleared, as the slot is where it is found.
    if (const Shared<Equipment> worn = hero.Equipment->Get(type)) player.EquipmentCollection.Add(worn);
    hero.Equipment->Remove(type);
    hero.ApplyStats();
}

/// Swaps a loose item for what is in its slot, unless its tier is too high for the hero.
bool TryPutOn(Player& player, Hero& hero, const Shared<Equipment>& item) {
    // Tested before anything moves, so a refusal leaves the slot and the loose items as they were.
    if (!Helpers::CanEquip(hero.Level, item->Tier)) return false;
    // The old item must go back to the loose ones first, or the assignment below would overwrite
    // it.
    TakeOff(player, hero, item->Type);
    player.EquipmentCollection.Remove(item);
    hero.Equipment->Item(static_cast<int32_t>(item->Type)) = item;
    // TakeOff applied the stats with the slot empty, so they are applied again with the new item
    // in it.
    hero.ApplyStats();
    return true;
}

// A filled list puts on several items, EquipItem puts on one, and otherwise the named item is
// taken off. The list is tested first, so EquipItem is ignored when there is one.
void Equip(Request& request, const EquipmentCollectionRefreshModel& order) {
    const PlayerRef player = request.Player();
    const Shared<Hero> hero = OwnedHero(*player, order.HeroElementId);
    if (!order.ReturnEquipmentCollection.empty()) {
        bool hasChanged = false;
        for (const auto& item : order.ReturnEquipmentCollection) {
            // The right side of |= is evaluated even when hasChanged is already true, so each item
            // gets its try. If one of three is of too high a tier, the other two are still worn
            // and the order succeeds.
            hasChanged |= TryPutOn(*player, *hero, OwnedEquipment(*player, item->ElementId));
        }
        Require(hasChanged, "This hero's level is too low for that tier.");
    } else if (order.EquipItem) {
        Require(TryPutOn(*player, *hero, OwnedEquipment(*player, order.ItemElementId)),
                "This hero's level is too low for that tier.");
    } else {
        const Shared<Equipment> worn = hero->Equipment->First(order.ItemElementId);
        Require(!worn.IsNull(), "That hero does not wear that item.");
        TakeOff(*player, *hero, worn->Type);
    }
    EquipmentCollectionRefreshModel reply = order;
    reply.ReturnHeroObject = hero;
    reply.ReturnEquipmentCollection = player->EquipmentCollection;
    request.Reply(reply);
}

void ChangeMainHero(Request& request, const ChangeMainHeroModel& order) {
    const PlayerRef player = request.Player();
    // Looking the hero up comes first, so that one the player lacks is refused before either field
    // changes.
    player->MainHeroCostume = HeroOfTemplate(*player, order.Hero)->Costume;
    player->MainHero = order.Hero;
    SendAccount(request.Realm, player);
}

void Drink(Request& request, const HeroExperiencePotionModel& order) {
    const PlayerRef player = request.Player();
    const Shared<Hero> hero = HeroOfTemplate(*player, order.HeroId);
    // A negative type turns into a huge number here, so the single comparison below refuses it
    // too. Type 2 gives 250 experience; type 4 is refused.
    const auto size = static_cast<size_t>(order.Type);
    Require(size < PotionExperience.size(), "That item cannot be used.");
    Require(!hero->IsLevelCapped(), "This hero is at the highest level.");
    // Potions are paid for singly and the cap is tested before each, so none is spent on a hero
    // who has reached it.
    for (int32_t left = order.Max ? PotionsAtOnce : 1; left > 0 && !hero->IsLevelCapped(); --left) {
        Pay(*player, {{order.Type, 1}});
        hero->AddExperience(PotionExperience.at(size));
    }
    hero->ApplyStats();
    request.Realm.KeepUp(player);
    HeroExperiencePotionModel reply = order;
    reply.ReturnPlayer = player;
    request.Reply(reply);
}

void UpgradeSkill(Request& request, const UpgradeHeroSkillModel& order) {
    const PlayerRef player = request.Player();
    const Shared<Hero> hero = HeroOfTemplate(*player, order.HeroId);
    Require(hero->SkillLevel < MaxSkillLevel, "This hero is at the highest level.");
    // Must be worked out before the reply raises SkillLevel, so that a hero going from 3 to 4 is
    // charged the cost found at 3.
    const SkillCost cost = GetSkillCost(*hero);
    Pay(*player, {{cost.Major, cost.MajorCount}, {cost.Minor, cost.MinorCount}});
    request.Reply(UpgradeHeroSkillModel{.HeroId = order.HeroId,
                                        .NewSkillLevel = ++hero->SkillLevel,
                                        .BasicCurrencyCollection = player->BasicCurrencyCollection});
}

/// Takes the items from whoever wears them. What has been sold, or is of too high a tier, is passed over.
void Wear(Player& player, Hero& hero, const EquipProfile& loadout) {
    for (const int32_t id : loadout.Collection) {
        for (const auto& wearer : player.HeroCollection) {
            const Shared<Equipment> worn = wearer->Equipment->First(id);
            // The tier is checked against the hero who will wear the item, not the present wearer,
            // so nobody is stripped of something that cannot be put on. TakeOff makes it loose,
            // which is how the search below finds it.
            if (worn && Helpers::CanEquip(hero.Level, worn->Tier)) TakeOff(player, *wearer, worn->Type);
        }
        const auto item = player.EquipmentCollection.Find([id](const auto& loose) { return loose->ElementId == id; });
        if (item) TryPutOn(player, hero, item);
    }
}

void WorkLoadout(Request& request, const EquipmentProfileActionModel& order) {
    const PlayerRef player = request.Player();
    Require(order.Profile >= 1 && order.Profile <= 4, "There is no such gear profile.");
    // A reference to the player's own entry, so the assignments below replace the stored profile.
    Shared<EquipProfile>& loadout = player->EquipProfileCollection->Profile(order.Profile);
    if (order.Action == WearLoadout) {
        Require(!loadout.IsNull(), "There is no such gear profile.");
        Wear(*player, *OwnedHero(*player, order.HeroElementId), *loadout);
    } else if (order.Action == SaveLoadout) {
        loadout = Make<EquipProfile>();
        for (const auto& item : OwnedHero(*player, order.HeroElementId)->Equipment->Worn()) {
            // Only ids are kept, so a profile does not hold on to the items, and Wear has to look
            // each one up again.
            loadout->Collection.Add(item->ElementId);
        }
    } else {
        Require(order.Action == ClearLoadout, "There is no such gear profile.");
        // An empty profile rather than a null one: wearing it later passes the null test and
        // changes no gear.
        loadout = Make<EquipProfile>();
    }
    request.Reply(order);
    SendAccount(request.Realm, player);
}

}  // namespace

void AddHeroRequests(Realm& realm) {
    realm.Main.On<EquipmentCollectionRefreshModel>(Equip);
    realm.Main.On<ChangeMainHeroModel>(ChangeMainHero);
    realm.Main.On<HeroExperiencePotionModel>(Drink);
    realm.Main.On<UpgradeHeroSkillModel>(UpgradeSkill);
    realm.Main.On<EquipmentProfileActionModel>(WorkLoadout);
}

}  // namespace standin
