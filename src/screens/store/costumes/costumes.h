#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/store_messages.h"
#include "screens/store/heroes/showcase_panel.h"

namespace game {

class ImageButton;

/// The heroes panel's list of one hero's looks, with the worn one first.
class HeroPanelCostumeNavigation : public Component {
public:
    void Show(MainScreenManager& manager, const Shared<Hero>& hero);

    Prefab<ImageButton> CostumeTile;
    Handle<Node> Holder;
    WIRED(CostumeTile, Holder)
};

/// The showcase of one look of an owned hero, to buy or to wear. Look 0 is the hero's own.
class PurchaseCostumePanel : public ShowcasePanel {
public:
    void Show(MainScreenManager& manager, int32_t heroId, int32_t costumeId);

private:
    void OnClose() override;
    void SetButtonText(bool owned, int32_t costumeId, const Hero& hero, MainScreenManager& manager);
    void ConfirmPurchase(int32_t costumeId) const;

    int32_t _heroId = 0;
};

/// Dresses the hero, and redraws the showcase.
class ChangeCostumeEvent : public ReplyEvent<ChangeCostumeModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Adds the costume, takes its price and redraws the showcase. A reply without a costume is a refusal.
class PurchaseCostumeEvent : public ReplyEvent<PurchaseCostumeModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
