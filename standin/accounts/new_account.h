#pragma once

#include "standin/accounts/accounts.h"

namespace standin {

/// A nameless level-1 player with fresh ids, the starting heroes and cards. `Accounts::Add` keeps it.
PlayerRef MakeNewPlayer();

/// A level-50 player who is past the tutorial and has something to do on every screen. `number` picks the name.
PlayerRef MakeVeteran(int32_t number);

/// Only what other players see of someone: a level and four heroes, which `variety` picks. It has no ids.
PlayerRef MakeShowpiece(int32_t level, int32_t variety);

}  // namespace standin
