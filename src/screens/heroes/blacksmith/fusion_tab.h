#pragma once

#include "core/panels/panel_base.h"
#include "screens/heroes/pick_list/scroll_view_card_adapter.h"

namespace game {

class CurrencyHolder;

/// A fusion takes two to four of one kind, each in a slot of its own.
inline constexpr int32_t FewestToFuse = 2;
inline constexpr PickRules FusionRules{.IsStackingLeft = false,
                                       .VerifyCount = 4,
                                       .DestroyOnLtR = true,
                                       .ConsolidateCollectionOnSelection = true,
                                       .LeftSideMustBeIdentical = true};

/// What the three fusion tabs share: the collection, the chance, the price and the button.
class FusionTab : public PanelBase {
public:
    void ShowOffer(int32_t percent, int32_t gold) const;
    /// For too few picks.
    void ShowNoOffer() const;

    Handle<VirtualList> RightSideHolder;
    Handle<Label> SuccessChance;
    Handle<Button> CombineBtn;
    Handle<game::CurrencyHolder> CurrencyHolder;
    void WireFields(Wirer& wirer);

protected:
    /// Sends the request. The button that runs it is off until enough is picked.
    virtual void Combine() = 0;

private:
    void OnCreate() override;
};

}  // namespace game
