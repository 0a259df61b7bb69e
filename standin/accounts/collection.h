#pragma once

#include <cstdint>

#include "model/records/forward.h"
#include "model/values/values.h"

namespace standin {

// Each adds a new piece of the content tables to the player's collection, under a fresh element id, and returns it.

/// Also marks the card in the collection book.
model::Shared<model::Card> GiveCard(model::Player& player, int32_t cardId, model::ColorLevel color);
model::Shared<model::Equipment> GiveEquipment(model::Player& player, int32_t equipmentId, model::ColorLevel color);
/// Null, giving nothing, if the player has that hero already.
model::Shared<model::Hero> GiveHero(model::Player& player, int32_t heroId, int32_t level = 1);

int32_t NextElementId(model::Player& player);

// Each finds the player's own piece by an element id from a request, or throws a `Refusal`.

model::Shared<model::Card> OwnedCard(const model::Player& player, int32_t elementId);
model::Shared<model::Hero> OwnedHero(const model::Player& player, int32_t elementId);
/// An item in the inventory; a worn one is with its hero and not there.
model::Shared<model::Equipment> OwnedEquipment(const model::Player& player, int32_t elementId);

/// By template id; null if the player lacks that hero.
model::Shared<model::Hero> FindHero(const model::Player& player, int32_t heroId);

}  // namespace standin
