#pragma once

#include <cstdint>
#include <string>

#include "model/records/color_level.h"

namespace game {

/// What a pick list needs of its tiles, be they cards, equipment or gems.
class IFusableView {
public:
    virtual ~IFusableView() = default;

    virtual void SetStackCount(int32_t count) = 0;
    virtual model::ColorLevel GetColor() const = 0;
    virtual int32_t GetIdentifier() const = 0;
    virtual std::string GetCheatCode() const = 0;
    /// For a card, its `CardType`.
    virtual int32_t GetType() const = 0;
};

}  // namespace game
