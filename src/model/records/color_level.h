#pragma once

#include "model/values/enums.h"

namespace model {

/// The rarity of a card or an item.
NAMED_ENUM(ColorLevel, White, Green, Blue, Purple, Orange, Red);

}  // namespace model
