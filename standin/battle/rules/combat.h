#pragma once

#include "standin/battle/rules/field.h"

namespace standin {

/// The unit's turn: it mends and bleeds, walks up its lane until something is in range, and strikes.
void Act(Field& field, Unit& unit);

/// How many blocks lie between the unit and the nearest thing ahead that it could strike.
int32_t DistanceToEnemy(Field& field, const Unit& unit);

}  // namespace standin
