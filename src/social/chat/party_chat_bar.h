#pragma once

#include "core/prelude.h"

namespace game {

class ChatManager;
class LineChatOnClickListener;

/// The lobby covers the home screen's chat button and preview, so it has its own, which open the party's channel.
class PartyChatBar : public Component {
public:
    Handle<ChatManager> Chat;
    Handle<Button> PartyChatBtn;
    Handle<LineChatOnClickListener> OneLineTextBox;
    void WireFields(Wirer& wirer);

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace game
