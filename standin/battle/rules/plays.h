#pragma once

#include "standin/battle/rules/field.h"

namespace standin {

// What a commander may do in a turn. Each returns false, and changes nothing, when the rules forbid it.
bool PlaceHero(Field& field, Commander& commander, int32_t heroElementId, int32_t x, int32_t y);
bool PlayOnUnit(Field& field, Commander& commander, int32_t cardElementId, int32_t unitElementId);
bool PlayOnBlock(Field& field, Commander& commander, int32_t cardElementId, int32_t x, int32_t y);

/// Shortens or lengthens the wait of every card and hero in the commander's hands.
void ShiftCooldowns(Commander& commander, int32_t turns);

/// Readies a hero for battle at full health.
void Muster(Field& field, model::Hero& hero);

}  // namespace standin
