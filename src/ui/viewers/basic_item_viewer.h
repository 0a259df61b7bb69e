#pragma once

#include "core/panels/panel_base.h"
#include "model/records/player_skill_tree.h"

namespace game {

class CurrencyHolder;
class CurrencyReward;
class IManager;

/// The popup that describes one stackable item, currency or gem. It closes itself only on a tap outside.
class BasicItemViewer : public PanelBase, public PointerHandler {
public:
    using CountAction = std::function<void(int32_t count)>;

    /// A named special item: "AdditionalDeck".
    void Show(std::string_view type);
    void Show(int32_t level, GemColor color);
    /// The gem of a reward or a skill-tree slot: level 4 is named by `identifier`, the others by `color`.
    void Show(int32_t level, std::string_view identifier, ColorLevel color);
    void Show(RewardType type, int32_t quantity, int32_t level, ColorLevel color);
    void SetText(std::string title, std::string message) const;
    static std::string GetSkillBookName(ColorLevel color, int32_t level);

    // Additions, called after a `Show`. `btnName` is shown as given, and no action closes the popup by itself.

    void SetCostAndButton(int32_t cost, std::string_view currency, std::string btnName, Action action);
    void SetCostAndButton(int32_t cost, BasicCurrency currency, std::string btnName, Action action);
    /// A stepper for how many to buy at `cost` each, up to what the player can afford.
    void SetMultiQuantityCostAndButton(int32_t cost, std::string_view currency, std::string btnName, IManager& manager,
                                       CountAction action);
    void SetMultiQuantityCostAndButton(int32_t cost, BasicCurrency currency, std::string btnName, IManager& manager,
                                       CountAction action);
    /// A stepper for how many to use, up to what the player holds, with no price tag.
    void SetUseButton(int32_t cost, BasicCurrency currency, std::string btnName, IManager& manager, CountAction action);

    Handle<Node> IconHolder, CostAndButton, MultiHolder;
    Handle<Label> MainText, DescriptionText, MultiCountText;
    Handle<game::CurrencyHolder> CurrencyHolder;
    Handle<engine::Button> Button, MultiUp, MultiDown;
    Prefab<CurrencyReward> CurrencyRewardTemplate;
    void WireFields(Wirer& wirer);

private:
    void OnPointerClick(const Press&) override { Close(); }
    /// Takes the additions and the texts away, and gives the new icon.
    CurrencyReward& Reset();
    void SetButton(std::string caption, Action action);
    void SetStepper(std::function<bool(int64_t count)> allows, std::string caption, CountAction action);
    void SetCount(int32_t count);

    int32_t _multiCount = 1;
};

}  // namespace game
