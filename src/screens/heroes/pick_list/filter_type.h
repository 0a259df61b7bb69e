#pragma once

#include "core/prelude.h"

namespace game {

/// The colours and card types that a pick list shows.
FLAGS_ENUM(FilterType, None = 0, White = 2, Green = 4, Blue = 8, Purple = 16, Orange = 32, Red = 64, Buff = 128,
           Enchant = 256, Support = 512, Class = 1024);

inline constexpr auto EveryColor = static_cast<FilterType>(126);
inline constexpr auto EveryType = static_cast<FilterType>(1920);
inline constexpr auto FullFilter = static_cast<FilterType>(2046);

template <class Flags>
Flags WithFlag(Flags set, Flags flag, bool isOn) {
    return isOn ? set | flag : set & static_cast<Flags>(~static_cast<int32_t>(flag));
}

// The flag of a colour or card type; `None` for one that cannot be filtered out.

inline FilterType HasColor(ColorLevel color) {
    const auto index = static_cast<int32_t>(color);
    return index >= 0 && color <= ColorLevel::Red ? static_cast<FilterType>(2 << index) : FilterType::None;
}

inline FilterType HasType(CardType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && type <= CardType::Class ? static_cast<FilterType>(128 << index) : FilterType::None;
}

}  // namespace game
