#pragma once

#include "core/prelude.h"

namespace game {

class CurrencyReward;
class MainScreenManager;

/// The grid of icons behind the inventory's consumables, gems and books, and what a tap on each offers.
class InventoryTiles : public Component {
public:
    /// Only what the player holds.
    void ShowConsumables(MainScreenManager& manager);
    /// Each lists every kind, held or not.
    void ShowGems(MainScreenManager& manager);
    void ShowBooks(MainScreenManager& manager);

    Prefab<CurrencyReward> TileTemplate;
    void WireFields(Wirer& wirer);

private:
    void Clear(MainScreenManager& manager);
    CurrencyReward& AddTile();
    void UseConsumableSetup(CurrencyReward& tile, BasicCurrency item, bool hasStepper);
    void SellConsumableSetup(CurrencyReward& tile, BasicCurrency item);
    void Use(BasicCurrency item, int32_t quantity) const;
    void UseVoidKeyPack() const;

    Handle<MainScreenManager> _manager{SetInCode};
};

}  // namespace game
