#pragma once

#include "core/scenes/manager.h"

namespace game {

/// Dialogues and tutorials keep the chat's button and its preview out of the way, in a scene that has them.
inline void ShowOpenChatButton(const IManager& manager, bool isShown) {
    for (const char* id : {"OpenChatBtn", "OneLineTextBox"}) {
        if (Node* part = manager.GetNode().FindNamed(id)) part->SetActive(isShown);
    }
}

}  // namespace game
