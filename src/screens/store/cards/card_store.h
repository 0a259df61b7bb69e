#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/store_messages.h"
#include "screens/store/store_panel.h"

namespace game {

/// The chances of each rarity, as its layout states them.
class OddsPanel : public PanelBase {};

/// The store's page of the standard and the premium card pack.
class CardStoreNavigationContent : public StorePage {
public:
    void Show(MainScreenManager& manager) override;
    void ShowCardPackCurrency(MainScreenManager& manager) const;

    Handle<Button> OddsBtn;
    Handle<game::OddsPanel> OddsPanel;
    WIRED(OddsBtn, OddsPanel)
};

/// Reveals the bought cards. The account load that follows closes the overlay and brings the new balances.
class PurchaseCardPackEvent : public ReplyEvent<PurchaseCardPackModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
