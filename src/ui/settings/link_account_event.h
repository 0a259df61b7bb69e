#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/session_messages.h"

namespace game {

/// Reports how linking the account went, and offers to take over a link that another account holds.
class LinkAccountEvent : public ReplyEvent<LinkAccountModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
