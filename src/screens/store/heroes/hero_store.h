#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/store_messages.h"
#include "screens/store/store_panel.h"

namespace game {

/// The store's page of heroes; those owned come last.
class HeroStoreNavigationContent : public StorePage {
public:
    void Show(MainScreenManager& manager) override;
    void SetHeroData(MainScreenManager& manager) const;
};

/// A bought hero greets the player. What it cost arrives with the next account load.
class PurchaseHeroEvent : public ReplyEvent<PurchaseHeroModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
