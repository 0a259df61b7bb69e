/*
 * Puts pieces built from the content tables into a player's collections and finds them again.
 * Every gift passes through `Keep`, which stamps the owner and a fresh element id. The `Owned...`
 * functions search by that element id and refuse when it is absent, while `FindHero` searches by
 * template id and may give null.
 */
#include "standin/accounts/collection.h"

#include "model/records/hero_inn.h"
#include "model/records/player.h"
#include "model/rules/constants.h"
#include "model/rules/helpers.h"
#include "standin/core/refusal.h"
#include "standin/tables/tables.h"

namespace standin {
namespace {

using namespace model;

// The returned piece is the one in the collection, so a caller can go on to level it or assign it
// to a deck. `collection` must belong to `player`, whose counter supplies the id.
template <class Piece>
Shared<Piece> Keep(Player& player, List<Shared<Piece>>& collection, Shared<Piece> piece) {
    piece->PlayerId = player.PlayerId;
    piece->ElementId = NextElementId(player);
    collection.Add(piece);
    return piece;
}

template <class Piece>
Shared<Piece> Owned(const List<Shared<Piece>>& collection, int32_t elementId, const std::string& otherwise) {
    auto piece = collection.Find([&](const auto& owned) { return owned->ElementId == elementId; });
    Require(!piece.IsNull(), otherwise);
    return piece;
}

}  // namespace

Shared<Card> GiveCard(Player& player, int32_t cardId, ColorLevel color) {
    auto card = Keep(player, player.CardCollection, Tables::Get().NewCard(cardId, color));
    Helpers::ReplaceCollection(player, {card});
    player.IterateAchievement(Constants::DictionaryKeys::CardCollectionCount);
    return card;
}

Shared<Equipment> GiveEquipment(Player& player, int32_t equipmentId, ColorLevel color) {
    return Keep(player, player.EquipmentCollection, Tables::Get().NewEquipment(equipmentId, color));
}

Shared<Hero> GiveHero(Player& player, int32_t heroId, int32_t level) {
    // Tested before `Keep`, so a repeated hero uses up no element id.
    if (FindHero(player, heroId)) return nullptr;
    auto hero = Keep(player, player.HeroCollection, Tables::Get().NewHero(heroId, level));
    if (player.HeroInnRecord) player.HeroInnRecord->CheckForHeroOwned(player);
    return hero;
}

// Cards, items, heroes and mail share this one counter, so an id is unique across all of them
// within a player. A counter at 7 becomes 8, and 8 is returned.
int32_t NextElementId(Player& player) {
    return ++player.WorkingElementId;
}

Shared<Card> OwnedCard(const Player& player, int32_t elementId) {
    return Owned(player.CardCollection, elementId, "You do not have that card.");
}

Shared<Hero> OwnedHero(const Player& player, int32_t elementId) {
    return Owned(player.HeroCollection, elementId, "You do not have that hero.");
}

Shared<Equipment> OwnedEquipment(const Player& player, int32_t elementId) {
    return Owned(player.EquipmentCollection, elementId, "You do not have that item.");
}

Shared<Hero> FindHero(const Player& player, int32_t heroId) {
    return player.HeroCollection.Find([&](const auto& hero) { return hero->Identifier == heroId; });
}

}  // namespace standin
