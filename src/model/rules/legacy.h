#pragma once

#include <cstdint>
#include <string_view>

#include "model/records/color_level.h"
#include "model/values/values.h"

// Obsolete tables that are still part of the shared model. No screen uses them.
namespace model::legacy {

/// The prices and chances from before fusion potions.
struct Constants {
    static constexpr int32_t BasicPackCost = 30000;
    static constexpr const char* BasicPackCurrencyType = "GC";
    static constexpr int32_t PremiumPackCost = 2500;
    static constexpr const char* PremiumPackCurrencyType = "DC";

    static int32_t GetCardFusePercent(int32_t count, ColorLevel color);
};

/// A named piece of content.
struct ResourceObject {
    int32_t Identifier = 0;
    String Name;
    String ResourceIcon;
    String ResourceModel;
};

/// The fixed content tables.
struct Consts {
    /// The icons of the card types. A look-up throws std::out_of_range for a row that does not exist.
    struct Icons {
        static const ResourceObject& ById(int32_t id);
        static const ResourceObject& ByName(std::string_view name);
    };
};

}  // namespace model::legacy
