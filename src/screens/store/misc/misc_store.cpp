/*
 * Fills the tiles of two store pages from constant tables and applies the replies to purchases.
 * Showing a page runs ShowStore, which judges each offer against the current player, and ShowOffer
 * then puts the price on the tile and stores the terms in its tap. The tap opens the shared item
 * viewer, whose button sends the request. An item purchase changes no balance until the reply
 * brings a whole new player; the page is then shown again, because the terms held by the tiles are
 * out of date.
 */
#include "screens/store/misc/misc_store.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/values/arithmetic.h"
#include "screens/heroes/decks/decks_panel.h"
#include "ui/navigation/image_button.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/basic_item_viewer.h"

namespace game {
namespace {

constexpr int32_t DeckCost = 500;

struct MiscOffer {
    ItemOffer Offer;
    /// Tells apart the offers of one item; null where the request carries none.
    const char* CurrencySent = nullptr;
};

// Both potion rows give the same ItemName, so the currency text is what separates them in a
// request. A Tile with no match in the layout makes Tile throw, which ends the filling of the page
// at that row.
constexpr MiscOffer MiscOffers[]{
    {{"StandardTicket", 1000, BasicCurrency::CardFragment, RewardType::BasicCardPackTicket}},
    {{"PremiumTicket", 4000, BasicCurrency::CardFragment, RewardType::PremiumCardPackTicket}},
    {{"FusionPotionVoid", 1000, BasicCurrency::CardFragment, RewardType::FusionPotion}, "CF"},
    {{"FusionPotionDiamonds", 150, "DC", RewardType::FusionPotion}, "DC"},
    {{"StaminaOrbDiamonds", 15, "DC", RewardType::StaminaOrb}, "DC"},
    {{"GemPackVoid", 500, BasicCurrency::VoidToken, RewardType::GemPack, 5}, "VT"},
    {{"ClassCardPurple", 100, BasicCurrency::WorldBossToken, RewardType::ClassCardPurple}},
    {{"ClassCardOrange", 1000, BasicCurrency::WorldBossToken, RewardType::ClassCardOrange}},
    {{"BookPackWB", 100, BasicCurrency::WorldBossToken, RewardType::BookPack}, "WB"},
    {{"BookPackAT", 100, BasicCurrency::ArenaToken, RewardType::BookPack}, "AT"},
};

struct EventOffer {
    ItemOffer Offer;
    int32_t Limit;
    // Units sent with one purchase. Cost covers the whole lot: 500 card fragments for 50, not 50
    // each.
    int32_t Quantity = 1;
};

constexpr BasicCurrency Candle = BasicCurrency::EventCurrencyCandle;
constexpr BasicCurrency Cauldron = BasicCurrency::EventCurrencyCauldron;
constexpr BasicCurrency Hat = BasicCurrency::EventCurrencyHat;

// Rows must be paid in a BasicCurrency: ShowStore reads it with std::get, which throws on a price
// code.
constexpr EventOffer EventOffers[]{
    {{"StaminaOrb", 50, Candle, RewardType::StaminaOrb}, 20},
    {{"StandardTicket", 250, Candle, RewardType::BasicCardPackTicket}, 5},
    {{"BookPack", 500, Candle, RewardType::BookPack}, 1},
    {{"CardFragments", 50, Cauldron, RewardType::CardFragment}, 10, 500},
    {{"EquipmentFragments", 250, Cauldron, RewardType::EquipmentFragment}, 5, 500},
    {{"PremiumTicket", 500, Cauldron, RewardType::PremiumCardPackTicket}, 1},
    {{"FusionPotion", 50, Hat, RewardType::FusionPotion}, 5},
    {{"ClassCardPurple", 250, Hat, RewardType::ClassCardPurple}, 2},
    {{"GemPack", 500, Hat, RewardType::GemPack, 5}, 1},
};

bool IsPaidInTokens(const ItemOffer& offer) {
    const auto* item = std::get_if<BasicCurrency>(&offer.PaidIn);
    return item && *item != BasicCurrency::CardFragment;
}

// The event page sends the enum's name as the request's currency, so its purchases match here,
// while the misc page's short codes do not. A fourth event currency has to be added here too.
bool IsEventCurrency(const std::string& name) {
    return name == EnumName(Candle) || name == EnumName(Cauldron) || name == EnumName(Hat);
}

void ShowPrice(CurrencyHolder& tag, const ItemOffer& offer, bool enabled, int32_t total) {
    std::visit([&](auto currency) { tag.Show(offer.Cost, currency, enabled, total); }, offer.PaidIn);
}

}  // namespace

int32_t ItemOffer::Held(const Player& player) const {
    const auto* item = std::get_if<BasicCurrency>(&PaidIn);
    return item ? player.GetBasicCurrency(*item) : player.GetCurrency(std::get<std::string_view>(PaidIn));
}

// "GemPack" at level 5 becomes "GemPack5"; level 0 adds nothing. Purchase counts are looked up
// under this name, so a change to it loses them.
std::string ItemOffer::ItemName() const {
    return EnumName(Item) + (Level > 0 ? std::to_string(Level) : "");
}

void MiscStoreNavigationContent::Show(MainScreenManager& manager) {
    StorePage::Show(manager);
    ShowStore(manager);
}

void MiscStoreNavigationContent::ShowStore(MainScreenManager& manager) const {
    for (const auto& [offer, currencySent] : MiscOffers) {
        // Holding exactly the cost is enough: with 500 void tokens the gem pack can be bought,
        // with 499 it cannot.
        ShowOffer(manager, offer,
                  {.CanBuy = offer.Held(*manager.Player) >= offer.Cost,
                   .ShowsHeld = IsPaidInTokens(offer),
                   .Currency = currencySent ? String{currencySent} : String{}});
    }
}

void MiscStoreNavigationContent::ShowOffer(MainScreenManager& manager, const ItemOffer& offer,
                                           const Terms& terms) const {
    const int32_t held = terms.ShowsHeld ? offer.Held(*manager.Player) : CurrencyHolder::NoTotal;
    ImageButton& tile = Tile(offer.Tile);
    ShowPrice(*tile.CurrencyHolder, offer, terms.CanBuy, held);
    // The viewer repeats the balance for gem packs and for what the player cannot afford. With 120
    // arena tokens the book pack's tile shows 120 and its viewer no total; with 80 both show 80.
    const int32_t total = !terms.CanBuy || offer.Item == RewardType::GemPack ? held : CurrencyHolder::NoTotal;
    // Offer and terms are captured by copy, since the caller's Terms is a temporary that is gone
    // before the tap.
    tile.OnClick = [&manager, offer, terms, total] { SetOnItemClick(manager, offer, terms, total); };
}

void MiscStoreNavigationContent::SetOnItemClick(MainScreenManager& manager, const ItemOffer& offer, const Terms& terms,
                                                int32_t total) {
    const auto buy = [&manager, item = offer.ItemName(), currency = terms.Currency](int32_t quantity) {
        manager.Request(PurchaseMiscStoreItemModel{
            .PlayerId = manager.Player->PlayerId, .Item = item, .Currency = currency, .Quantity = quantity});
        manager.BasicItemViewerPanel->Close();
    };
    BasicItemViewer& viewer = *manager.BasicItemViewerPanel;
    viewer.Show(offer.Item, 1, offer.Level, ColorLevel::White);
    const auto addButton = [&](auto currency) {
        const std::string caption = Translate::String("Purchase");
        // The quantity picker is for affordable offers without a fixed quantity. A misc offer that
        // is too dear falls to the plain button, where value_or(1) supplies a count although the
        // button is then switched off.
        if (terms.CanBuy && !terms.Quantity) {
            viewer.SetMultiQuantityCostAndButton(offer.Cost, currency, caption, manager, buy);
        } else {
            viewer.SetCostAndButton(offer.Cost, currency, caption,
                                    [buy, count = terms.Quantity.value_or(1)] { buy(count); });
        }
    };
    std::visit(addButton, offer.PaidIn);
    viewer.Button->SetInteractable(terms.CanBuy);
    ShowPrice(*viewer.CurrencyHolder, offer, terms.CanBuy, total);
}

void SeasonalEventStoreNavigationContent::ShowStore(MainScreenManager& manager) const {
    for (const auto& [offer, limit, quantity] : EventOffers) {
        const bool isAllowed = GetSetPurchaseCount(offer, *manager.Player, limit);
        ShowOffer(manager, offer,
                  {.CanBuy = isAllowed && offer.Held(*manager.Player) >= offer.Cost,
                   .ShowsHeld = true,
                   .Currency = EnumName(std::get<BasicCurrency>(offer.PaidIn)),
                   .Quantity = quantity});
    }
}

bool SeasonalEventStoreNavigationContent::GetSetPurchaseCount(const ItemOffer& offer, const Player& player,
                                                              int32_t limit) const {
    // The count is clamped first so that the remainder stays between 0 and the limit: of 5, a
    // count of 2 leaves 3 and a count of 7 leaves 0.
    const int32_t left = limit - std::clamp(player.GetAchievement("EventHalloween2021-" + offer.ItemName()), 0, limit);
    Tile(offer.Tile).SetContent(fmt::format("{} {}/{}", Translate::String("Purchases Remaining:"), left, limit));
    return left > 0;
}

void PurchaseMiscStoreItemEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.Success) {
        return manager.NotificationPanel->Show(
            manager, Translate::String("ERROR"),
            Translate::String("You do not have enough currency to purchase this item"));
    }
    if (!reply.ReturnPlayer) return;
    // Must come before the page is shown again, as ShowStore reads balances and counts from
    // manager.Player.
    manager.SetPlayer(reply.ReturnPlayer);
    manager.NotificationPanel->Show(Translate::String("SUCCESS"), Translate::String("You purchased this item"),
                                    reply.Rewards, manager);
    manager.UiContainer->StorePanel->Show(manager, IsEventCurrency(reply.Currency) ? "Event" : "Misc");
}

void PurchaseAdditionalDecksEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    const Shared<Player> player = manager.Player;
    // An equal count also ends here, so the same reply arriving twice charges once: going from 3
    // to 4 charges, a second 4 does not.
    if (reply.NewDecksCount <= player->DeckCount) return;
    player->DeckCount = reply.NewDecksCount;
    player->Diamonds = SaturatingSubtract(player->Diamonds, DeckCost);
    manager.SetPlayer(player);
    manager.UiContainer->DecksPanel->Show(manager);
    ShowStoreNotice(manager, "Additional deck has been purchased");
}

}  // namespace game
