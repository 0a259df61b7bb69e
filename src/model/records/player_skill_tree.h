#pragma once

#include <cstdint>

#include "model/json/fields.h"

namespace model {

NAMED_ENUM(GemColor, None, Green, Blue, Purple, Orange, Red, Yellow, Cyan, Pink, Blue2);

/// One gem socket of the skill tree.
struct Slot {
    GemColor Color = GemColor::None;
    int32_t Grade = 0;  // 0 to 4

    FIELDS(Color, Grade)
};

/// The player's five gem sockets, each null until it is first used.
struct PlayerSkillTree {
    Shared<Slot> Slot1;
    Shared<Slot> Slot2;
    Shared<Slot> Slot3;
    Shared<Slot> Slot4;
    Shared<Slot> Slot5;

    FIELDS(Slot1, Slot2, Slot3, Slot4, Slot5)

    /// The strength of one gem. Throws std::invalid_argument for an empty socket or a gem that does not exist.
    static int32_t GetValue(const Slot& slot);
    /// The strength of all gems of one colour, at most 100.
    int32_t GetColorValues(GemColor color) const;
};

}  // namespace model
