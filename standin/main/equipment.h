#pragma once

#include <cstdint>

#include "model/records/forward.h"

namespace standin {

/// What selling brought.
struct Proceeds {
    int32_t Gold = 0;
    int32_t MagicDust = 0;
};

/// Takes an item from the hero of that element id, or from the inventory for 0, and pays for it. Refuses an item that
/// is locked or not there.
Proceeds SellItem(model::Player& player, int32_t elementId, int32_t heroElementId = 0);

}  // namespace standin
