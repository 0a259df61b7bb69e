#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/session_messages.h"

namespace game {

/// Applies the whole account: when the home scene starts, and whenever a screen has asked for it again.
class ResumePlayerProgressEvent : public ReplyEvent<ResumePlayerProgressModel> {
    void OnHome(const Model& account, const Sender& peer, MainScreenManager& manager) override;
};

}  // namespace game
