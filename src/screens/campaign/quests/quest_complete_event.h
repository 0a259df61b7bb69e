#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/progress_messages.h"

namespace game {

/// A quest has been completed or paid out, or the quest button is to get its dot.
class QuestCompleteEvent : public ReplyEvent<QuestCompleteModel> {
    void OnHome(const Model& quest, const Sender&, MainScreenManager& manager) override;
    void OnBattle(const Model& quest, const Sender&, GameManager& manager) override;
};

}  // namespace game
