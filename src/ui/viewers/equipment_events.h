#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/collection_messages.h"

namespace game {

/// Reports an upgrade attempt, and redraws the item.
class UpgradeEquipmentEvent : public ReplyEvent<UpgradeEquipmentModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Locks or unlocks the client's copy of an item.
class LockEquipmentEvent : public ReplyEvent<LockEquipmentModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
    void OnBattle(const Model& reply, const Sender&, GameManager& manager) override;
};

/// Shows what the sale of one item brought.
class SellEquipmentEvent : public ReplyEvent<SellEquipmentModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// The "SOLD" notice for equipment; fragments appear only if there are any.
void ShowSold(MainScreenManager& manager, int32_t gold, int32_t magicDust);

}  // namespace game
