#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/collection_messages.h"

namespace game {

/// Takes the collection after a card fusion, and reveals what came of it.
class CombineCardsEvent : public ReplyEvent<CombineCardsModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

using BatchCombineEvent = IgnoredAtHomeEvent<BatchCombineModel>;

/// The same for equipment.
class CombineEquipmentEvent : public ReplyEvent<CombineEquipmentModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Charges for a reforge, and takes the changed item.
class ReforgeEquipmentEvent : public ReplyEvent<ReforgeEquipmentModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Charges for a gem fusion, takes the new counts, and shows the gem if one was made.
class GemFuseEvent : public ReplyEvent<GemFuseModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
