#pragma once

#include "ui/pools/object_pool.h"
#include "ui/rewards/currency_reward.h"

namespace game {

/// Lends equipment reward icons.
class BorderImageRewardPool : public ObjectPool<BorderImageReward> {
public:
    BorderImageRewardPool() : ObjectPool(50, 300) {}

private:
    void Reset(BorderImageReward& icon) override { icon.OnClick = nullptr; }
};

/// Lends currency and item icons.
class CurrencyRewardPool : public ObjectPool<CurrencyReward> {
public:
    CurrencyRewardPool() : ObjectPool(50, 300) {}
};

}  // namespace game
