#pragma once

#include <cstdint>
#include <optional>

#include "model/records/basic_currency.h"
#include "model/records/player_skill_tree.h"

namespace model {

/// The highest grade, whose gems are named by their colour alone.
inline constexpr int32_t BigGemLevel = 4;

/// Which gem a stackable item is.
struct GemKind {
    GemColor Color;
    int32_t Level;
};
std::optional<GemKind> AsGem(BasicCurrency item);

}  // namespace model
