#pragma once

#include "standin/battle/rules/field.h"

namespace standin {

// The choices of the computer opponent, and of a player who has switched auto-play on.
void AutoPlaceHeroes(Field& field, Commander& commander);
void AutoPlayCards(Field& field, Commander& commander);

}  // namespace standin
