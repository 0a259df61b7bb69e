#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/progress_messages.h"

namespace game {

/// The server has granted a login reward: shows its calendar, then the other one, then runs the tutorial chain.
class DailyLoginRewardEvent : public ReplyEvent<DailyLoginRewardModel> {
    void OnHome(const Model& grant, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
