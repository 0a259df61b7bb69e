#pragma once

#include "ui/cards/card_full.h"
#include "ui/pools/object_pool.h"

namespace game {

/// Lends full cards: face up, at their natural size, unselected, and with no glow and no actions.
class CardFullPool : public ObjectPool<CardFull> {
public:
    CardFullPool() : ObjectPool(200, 300) {}

private:
    void Reset(CardFull& card) override;
};

}  // namespace game
