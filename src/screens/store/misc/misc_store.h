#pragma once

#include <variant>

#include "core/net/reply_handlers.h"
#include "model/messages/store_messages.h"
#include "screens/store/store_panel.h"

namespace game {

/// One stackable item on sale.
struct ItemOffer {
    /// The tile's `Data`.
    const char* Tile;
    int32_t Cost;
    /// An item, or a price code such as "DC".
    std::variant<BasicCurrency, std::string_view> PaidIn;
    /// What the viewer shows.
    RewardType Item;
    int32_t Level = 0;

    int32_t Held(const Player& player) const;
    /// As requests and purchase counters know it.
    std::string ItemName() const;
};

/// The store's page of tickets, potions and packs, bought in any quantity.
class MiscStoreNavigationContent : public StorePage {
public:
    void Show(MainScreenManager& manager) override;

protected:
    /// How an offer stands for the player now.
    struct Terms {
        bool CanBuy;
        /// Whether its tag also shows what the player holds.
        bool ShowsHeld;
        /// The request's `Currency`.
        String Currency;
        /// None lets the player choose.
        std::optional<int32_t> Quantity;
    };

    virtual void ShowStore(MainScreenManager& manager) const;
    /// Sets the tile's price tag and its tap.
    void ShowOffer(MainScreenManager& manager, const ItemOffer& offer, const Terms& terms) const;

private:
    static void SetOnItemClick(MainScreenManager& manager, const ItemOffer& offer, const Terms& terms, int32_t total);
};

/// The seasonal event's page: offers for the three event currencies, each a limited number of times.
class SeasonalEventStoreNavigationContent : public MiscStoreNavigationContent {
    void ShowStore(MainScreenManager& manager) const override;
    /// Writes how many purchases are left on the tile, and tells whether there is one.
    bool GetSetPurchaseCount(const ItemOffer& offer, const Player& player, int32_t limit) const;
};

/// Replaces the player, lists what was bought and refills the page that it came from.
class PurchaseMiscStoreItemEvent : public ReplyEvent<PurchaseMiscStoreItemModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Opens and charges for one more deck. A count that has not risen is a refusal.
class PurchaseAdditionalDecksEvent : public ReplyEvent<PurchaseAdditionalDecksModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
