#pragma once

#include "core/scenes/manager.h"

namespace game {

/// Dialogues and tutorials keep the button that opens the chat out of the way, in a scene that has one.
inline void ShowOpenChatButton(const IManager& manager, bool isShown) {
    if (Node* button = manager.GetNode().FindNamed("OpenChatBtn")) button->SetActive(isShown);
}

}  // namespace game
