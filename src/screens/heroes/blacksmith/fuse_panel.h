#pragma once

#include "screens/heroes/blacksmith/fusion_tab.h"

namespace game {

class CardFilterV2;
class CardFull;
class FusePanel;

/// Offers the cards that have a twin, are in no deck and can still improve.
class FuseAdapter : public ScrollViewCardAdapter<Card, CardFull> {
public:
    FuseAdapter(FusePanel& panel, MainScreenManager& manager);
    void Create() override;
    void CalculateFusion() const;

private:
    void OnConsolidation() override { CalculateFusion(); }
    void OnLongClick(CardFull& view) override;

    FusePanel& _panel;
    MainScreenManager& _manager;
};

/// The blacksmith's card tab. A fusion potion counts as one more card.
class FusePanel : public FusionTab {
public:
    void Show(MainScreenManager& manager) override;
    /// Lists the player's present collection, with nothing picked.
    void Refresh(MainScreenManager& manager);

    std::vector<Handle<CardFull>> LeftSideHolders;
    Handle<CardFilterV2> CardFilter;
    Handle<game::CurrencyHolder> FusionPotionCurrencyHolder;
    Handle<Toggle> UseFusionPotion;
    void WireFields(Wirer& wirer);

private:
    void Combine() override;

    std::optional<FuseAdapter> _adapter;
};

/// Asks the server to fuse all the spare cards of one colour.
class BatchCombinePanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    /// The first colour that is switched on, or white.
    ColorLevel GetColor() const;

    Handle<Toggle> WhiteToggle, GreenToggle, BlueToggle, PurpleToggle, OrangeToggle;
    Handle<Button> Combine;
    WIRED(WhiteToggle, GreenToggle, BlueToggle, PurpleToggle, OrangeToggle, Combine)
};

}  // namespace game
