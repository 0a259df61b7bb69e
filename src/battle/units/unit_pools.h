#pragma once

#include "battle/units/floating_numbers.h"
#include "battle/units/hero_pooling_resources.h"
#include "ui/pools/object_pool.h"

namespace game {

/// The numbers that rise from units.
class FloatingNumbersPool : public ObjectPool<FloatingNumbers> {
public:
    FloatingNumbersPool() : ObjectPool(20) {}
};

/// The card icons that rise from units.
class FloatingCardsPool : public ObjectPool<FloatingNumbers> {
public:
    FloatingCardsPool() : ObjectPool(20) {}
};

/// The units' resource sets. One comes out with nothing of its last owner.
class HeroResourcesPool : public ObjectPool<HeroPoolingResources> {
public:
    HeroResourcesPool() : ObjectPool(20) {}

private:
    void Reset(HeroPoolingResources& resources) override { resources.Reset(); }
};

}  // namespace game
