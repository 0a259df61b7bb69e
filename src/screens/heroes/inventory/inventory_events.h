#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/collection_messages.h"

namespace game {

/// Shows what a consumable held. In battle it lets the result screen go on to the next one.
class UseConsumableItemEvent : public ReplyEvent<UseConsumableItemModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
    void OnBattle(const Model& reply, const Sender&, GameManager& manager) override;
};

/// Shows what a gem brought. The counts follow with the next account.
class SellConsumableItemEvent : public ReplyEvent<SellConsumableItemModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Shows what the items brought, and takes the player without them.
class BulkSellEquipmentEvent : public ReplyEvent<BulkSellEquipmentModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// The same for cards, which bring card fragments.
class BulkSellCardsEvent : public ReplyEvent<BulkSellCardsModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
