#pragma once

#include "screens/store/heroes/showcase_panel.h"

namespace game {

class CardDescriptive;

/// The showcase of a hero on offer, with two of its cards, its skill and its stats.
class PurchaseHeroPanel : public ShowcasePanel {
public:
    void Show(MainScreenManager& manager, int32_t heroId);
    /// Takes back the hero that was added to the collection at the tap.
    void UndoPurchase(MainScreenManager& manager);

    Handle<CardDescriptive> Card1, Card2;
    Handle<Label> PassiveDesc, StatsDesc;
    void WireFields(Wirer& wirer);

private:
    void OnClose() override;
    void ShowCards(int32_t heroId) const;
    void ShowOffer(const Player& player, const Shared<Hero>& hero);
    void Buy(const Shared<Hero>& hero);

    bool _isPurchase = false;
    Shared<Hero> _unconfirmed;
};

}  // namespace game
