#pragma once

#include <string>
#include <vector>

#include "model/messages/message_table.h"
#include "model/records/player.h"

namespace game {

/// Texts of one message class: first with every field filled from the player's own things, then with each field in turn
/// null, absent and of the wrong kind, and with each list or record inside a field null.
std::vector<std::string> DamagedMessages(const model::MessageClass& kind, const model::Player& player);

}  // namespace game
