#pragma once

#include "screens/heroes/blacksmith/fusion_tab.h"
#include "screens/heroes/pick_list/gem_as_object.h"

namespace game {

class CurrencyReward;
class GemFusionPanel;

/// Offers the small gems of which the player has at least two.
class GemFusionAdapter : public ScrollViewCardAdapter<GemAsObject, CurrencyReward> {
public:
    GemFusionAdapter(GemFusionPanel& panel, MainScreenManager& manager);
    void Create() override;

private:
    void OnConsolidation() override;
    void OnLongClick(CurrencyReward& icon) override;

    GemFusionPanel& _panel;
    MainScreenManager& _manager;
};

/// The blacksmith's gem tab.
class GemFusionPanel : public FusionTab {
public:
    void Show(MainScreenManager& manager) override;
    /// Lists the player's present gems, with nothing picked.
    void Refresh(MainScreenManager& manager);

    std::vector<Handle<CurrencyReward>> LeftSideHolders;
    void WireFields(Wirer& wirer);

private:
    void Combine() override;

    std::optional<GemFusionAdapter> _adapter;
};

}  // namespace game
