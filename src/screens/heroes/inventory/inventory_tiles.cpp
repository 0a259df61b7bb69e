/*
 * Fills one node with tiles for consumables, gems or books, read from the player's balances and
 * currency counts. Each Show method clears the node and builds its tiles anew. Usable consumables
 * and held gems get a tap action that opens the item viewer, whose button sends the request.
 * Nothing here changes the player's counts; the tiles show new ones when they are next built.
 */
#include "screens/heroes/inventory/inventory_tiles.h"

#include <algorithm>

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "model/rules/hero_costs.h"
#include "ui/prices/currency_holder.h"
#include "ui/prices/item_pictures.h"
#include "ui/rewards/currency_reward.h"
#include "ui/viewers/basic_item_viewer.h"

namespace game {
namespace {

// Balances that are fields of the player rather than entries in the currency collection. Their
// tiles come first, in this order.
constexpr std::pair<RewardType, int32_t Player::*> Balances[]{
    {RewardType::Stamina, &Player::Stamina},
    {RewardType::Diamonds, &Player::Diamonds},
    {RewardType::Gold, &Player::Gold},
    {RewardType::HeroTicket, &Player::HeroTicket},
    {RewardType::BasicCardPackTicket, &Player::BasicCardPackTicket},
    {RewardType::PremiumCardPackTicket, &Player::PremiumCardPackTicket},
};

// None leaves the tile without an action of its own, Single gives one plain button, and Stepper
// lets the player choose how many to use.
enum class Usage { None, Single, Stepper };

// How one currency is drawn on the consumables tab and whether it can be used from there. Level
// stays 0 for kinds without levels.
struct Consumable {
    BasicCurrency Item;
    RewardType Icon;
    Usage Use = Usage::None;
    int32_t Level = 0;
};

// A currency that is not listed here gets no tile on the consumables tab, however many are held.
// The tiles follow the order of the player's collection, not of this table.
constexpr Consumable Consumables[]{
    {BasicCurrency::XpPotSmall, RewardType::XpPotion, Usage::None, 1},
    {BasicCurrency::XpPotMedium, RewardType::XpPotion, Usage::None, 2},
    {BasicCurrency::XpPotLarge, RewardType::XpPotion, Usage::None, 3},
    {BasicCurrency::XpPotExtraLarge, RewardType::XpPotion, Usage::None, 4},
    {BasicCurrency::CardFragment, RewardType::CardFragment},
    {BasicCurrency::VoidToken, RewardType::VoidToken},
    {BasicCurrency::EquipmentFragment, RewardType::EquipmentFragment},
    {BasicCurrency::GemPack1, RewardType::GemPack, Usage::Stepper, 1},
    {BasicCurrency::GemPack2, RewardType::GemPack, Usage::Stepper, 2},
    {BasicCurrency::GemPack3, RewardType::GemPack, Usage::Stepper, 3},
    {BasicCurrency::GemPack4, RewardType::GemPack, Usage::Stepper, 4},
    {BasicCurrency::GemPack5, RewardType::GemPack, Usage::Stepper, 5},
    {BasicCurrency::FusionPotion, RewardType::FusionPotion},
    {BasicCurrency::StaminaOrb, RewardType::StaminaOrb, Usage::Stepper},
    {BasicCurrency::ClassCardOrange, RewardType::ClassCardOrange, Usage::Stepper},
    {BasicCurrency::ClassCardPurple, RewardType::ClassCardPurple, Usage::Stepper},
    {BasicCurrency::VoidKeys, RewardType::VoidKeyPack, Usage::Single},
    {BasicCurrency::ArenaToken, RewardType::ArenaToken},
    {BasicCurrency::BookPack, RewardType::BookPack, Usage::Stepper},
    {BasicCurrency::WorldBossToken, RewardType::WorldBossToken},
    {BasicCurrency::EventCurrencyCandle, RewardType::EventCurrencyCandle},
    {BasicCurrency::EventCurrencyCauldron, RewardType::EventCurrencyCauldron},
    {BasicCurrency::EventCurrencyHat, RewardType::EventCurrencyHat},
};

}  // namespace

void InventoryTiles::WireFields(Wirer& wirer) {
    WIRE(TileTemplate);
}

// Every Show method starts here: it sets the manager that AddTile and the tap actions need, and
// removes the previous tab's tiles.
void InventoryTiles::Clear(MainScreenManager& manager) {
    _manager = manager;
    GetNode().DestroyChildren();
}

CurrencyReward& InventoryTiles::AddTile() {
    CurrencyReward& tile = TileTemplate.Instantiate(GetNode());
    tile.SetManager(_manager);
    return tile;
}

void InventoryTiles::ShowConsumables(MainScreenManager& manager) {
    Clear(manager);
    const Player& player = *manager.Player;
    for (const auto& [icon, balance] : Balances) {
        if (player.*balance != 0) AddTile().SetDataAsInventory(icon, player.*balance, 0, true);
    }
    for (const auto& entry : player.BasicCurrencyCollection) {
        // The collection is keyed by the currency's name, so each row's enum value is turned into
        // its name for the comparison.
        const auto* row =
            std::ranges::find(Consumables, entry.first, [](const auto& kind) { return EnumName(kind.Item); });
        // Skips currencies that have no row, and those of which none is left.
        if (row == std::end(Consumables) || entry.second < 1) continue;
        CurrencyReward& tile = AddTile();
        tile.SetDataAsInventory(row->Icon, entry.second, row->Level, row->Icon != RewardType::GemPack);
        if (row->Use != Usage::None) UseConsumableSetup(tile, row->Item, row->Use == Usage::Stepper);
    }
}

void InventoryTiles::ShowGems(MainScreenManager& manager) {
    Clear(manager);
    for (const BasicCurrency item : EnumValues<BasicCurrency>()) {
        const auto gem = AsGem(item);
        // AsGem yields nothing for currencies that are not gems, which is how the gems are picked
        // out of the whole enum.
        if (!gem) continue;
        const int32_t held = manager.Player->GetBasicCurrency(item);
        CurrencyReward& tile = AddTile();
        tile.SetDataAsInventory(held, gem->Level, true, EnumName(gem->Color), gem->Color);
        // Gems the player lacks are still shown with a count of 0, but only those held can be
        // sold. Consumables with a count of 0 are left out instead.
        if (held > 0) SellConsumableSetup(tile, item);
    }
}

void InventoryTiles::ShowBooks(MainScreenManager& manager) {
    Clear(manager);
    for (const BasicCurrency item : EnumValues<BasicCurrency>()) {
        if (const auto book = AsBook(item)) {
            const int32_t held = manager.Player->GetBasicCurrency(item);
            // As with gems, a book that is not held appears with 0. Books get no tap action here.
            AddTile().SetDataAsInventory(RewardType::Book, held, book->Level, true, {}, book->Color);
        }
    }
}

void InventoryTiles::UseConsumableSetup(CurrencyReward& tile, BasicCurrency item, bool hasStepper) {
    // Copies the tile's reward data now, so the tile must have been filled before this call. The
    // viewer then shows the values the tile had at that time.
    tile.OverrideOnClick([this, item, hasStepper, shown = tile.RewardData] {
        BasicItemViewer& viewer = *_manager->BasicItemViewerPanel;
        viewer.Show(shown.Type, shown.Quantity, shown.Level, shown.Color);
        const std::string caption = Translate::String("Use");
        if (hasStepper)
            return viewer.SetUseButton(0, item, caption, *_manager, [this, item](int32_t count) { Use(item, count); });
        // This branch ignores the item and uses the void key pack, which is the only Single row in
        // the table. Another Single row would need its own action here.
        viewer.SetCostAndButton(0, item, caption, [this] { UseVoidKeyPack(); });
        // The cost is 0, so the price is hidden.
        viewer.CurrencyHolder->SetActive(false);
    });
}

void InventoryTiles::Use(BasicCurrency item, int32_t quantity) const {
    // The result is shown by UseConsumableItemEvent when the reply arrives, so the viewer can
    // close at once.
    _manager->Request(
        UseConsumableItemModel{.PlayerId = _manager->Player->PlayerId, .Item = item, .Quantity = quantity});
    _manager->BasicItemViewerPanel->Close();
}

void InventoryTiles::UseVoidKeyPack() const {
    constexpr int32_t dailyKeys = 5;
    const int32_t* runs = _manager->Player->DailyDungeonTracker.Find("100-3");
    // The pack is used only when the tracker has counted at least 5 runs: 5 goes through, 4 is
    // refused with a reason. No entry at all gives the error message instead.
    if (runs && *runs >= dailyKeys) return Use(BasicCurrency::VoidKeys, 0);
    const char* reason = runs ? "You must use all your Void Keys before you can use this pack."
                              : "There was an error trying to use the Void Keys Pack.";
    _manager->NotificationPanel->Show(*_manager, Translate::String("ERROR"), Translate::String(reason));
}

void InventoryTiles::SellConsumableSetup(CurrencyReward& tile, BasicCurrency item) {
    tile.OverrideOnClick([this, item] {
        // The value is read without a check, so this setup is only for currencies that AsGem
        // knows. ShowGems has tested that before it calls.
        const GemKind gem = AsGem(item).value();
        _manager->BasicItemViewerPanel->Show(gem.Level, gem.Color);
        _manager->BasicItemViewerPanel->SetCostAndButton(GetGemSellPrice(gem.Level), "GC", "Sell", [this, item] {
            // The price on the button is for display: the message names just the player and the
            // gem, and the gold announced later comes from the reply.
            _manager->Request(SellConsumableItemModel{.PlayerId = _manager->Player->PlayerId, .Item = item});
            _manager->BasicItemViewerPanel->Close();
        });
    });
}

}  // namespace game
