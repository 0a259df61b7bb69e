#pragma once

#include <cstdint>

#include "model/json/fields.h"

namespace model {

/// The heroes of one deck. Its cards name the deck themselves, in Card::DeckId.
struct Deck {
    int32_t DeckId = 0;    // one bit of the DeckId flags
    List<int32_t> Heroes;  // template ids, without the hero lent by the inn
    bool HasHeroInnHelper = false;

    FIELDS(DeckId, Heroes, HasHeroInnHelper)
};

}  // namespace model
