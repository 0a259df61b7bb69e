#pragma once

#include "standin/accounts/accounts.h"

namespace standin {

/// A nameless level-1 player with fresh ids, the starting heroes and cards. `Accounts::Add` keeps it.
PlayerRef MakeNewPlayer();

/// A level-50 player who is past the tutorial and has something to do on every screen. `number` picks the name.
PlayerRef MakeVeteran(int32_t number);

}  // namespace standin
