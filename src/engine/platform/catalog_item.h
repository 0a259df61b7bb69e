#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

/// A product of the purchase backend's catalogue.
struct CatalogItem {
    std::string ItemId;
    std::string DisplayName;
    std::string ItemClass;
    /// By currency code; "RM" is real money, in cents.
    std::map<std::string, uint32_t> VirtualCurrencyPrices;
};

}  // namespace engine
