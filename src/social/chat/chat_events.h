#pragma once

#include "core/prelude.h"

namespace game {

class ChatNetworkPersistor;

/// Hands a message of the chat server to its handler. One that is unknown or malformed is ignored.
void DispatchChatMessage(const std::string& text, ChatNetworkPersistor& chat);

}  // namespace game
