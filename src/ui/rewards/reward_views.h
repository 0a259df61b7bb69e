#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
}

namespace game {

class EquipmentFace;

/// A view of one reward.
class IReward {
public:
    virtual ~IReward() = default;
    virtual void SetDataAsReward(const Reward& reward) = 0;
};

/// The icon of an equipment reward. Layout: `EquipmentIcon`.
class BorderImageReward : public Component, public PointerHandler, public IReward {
public:
    /// Only the picture, in the reward's colour.
    void SetDataAsReward(const Reward& reward) override;
    /// Adds the marks of a concrete item, or those that a table entry will have.
    void SetAsEquipment(const Equipment& item);
    void OnPointerClick(const Press&) override;

    Handle<EquipmentFace> Face;
    void WireFields(Wirer& wirer);

    Action OnClick;
};

/// Makes its `Image` the portrait of a hero reward.
class ImageReward : public Component, public IReward {
public:
    void SetDataAsReward(const Reward& reward) override;
};

/// Makes its `Label` the amount of an experience reward.
class TextReward : public Component, public IReward {
public:
    void SetDataAsReward(const Reward& reward) override;
};

/// Now and then fires one of its effects. Layout: `RewardSparks`.
class RandomElectricParticleGenerator : public Component {
public:
    std::vector<Handle<engine::Particles>> Particles;
    void WireFields(Wirer& wirer);
    /// Seconds between two.
    int Repeat = 15;
    CONFIGURED(Repeat)

private:
    void OnStart() override;
};

}  // namespace game
