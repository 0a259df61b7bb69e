#pragma once

#include "model/records/player_skill_tree.h"
#include "ui/cards/fusable_view.h"
#include "ui/rewards/reward_views.h"

namespace game {

class IManager;

/// The icon and count of a currency, stackable item, gem or hero. Given a manager before it is filled, a tap on it
/// opens the item viewer. What has no picture is logged and leaves the icon empty. Layout: `ItemIcon`.
class CurrencyReward : public Component, public PointerHandler, public IReward, public IFusableView {
public:
    void SetDataAsReward(const Reward& reward) override;
    /// A gem. Here and below, a quantity of 1 is written only with `showOne`.
    void SetDataAsInventory(int32_t quantity, int32_t level, bool showOne, std::string identifier, GemColor color);
    void SetDataAsInventory(RewardType type, int32_t quantity, int32_t level = 0, bool showOne = false,
                            std::string identifier = {}, ColorLevel color = ColorLevel::White);
    /// One gem or book. Any other item only sets `Identifier`.
    void SetDataAsInventory(BasicCurrency item);
    /// A named special item: "AdditionalDeck".
    void SetData(std::string_view name);

    /// Marks it as claimed, until it is filled again.
    void SetDarken(bool isDark) const { Darken->SetActive(isDark); }
    /// Holds until it is filled again.
    void OverrideOnClick(Action action) { OnClick = std::move(action); }
    void SetManager(Handle<IManager> manager) { _manager = std::move(manager); }
    void OnPointerClick(const Press&) override;

    void SetStackCount(int32_t count) override { Text->SetText(std::to_string(count)); }
    ColorLevel GetColor() const override { return Color; }
    int32_t GetIdentifier() const override { return Identifier; }
    std::string GetCheatCode() const override;
    int32_t GetType() const override { return Type; }

    Handle<Node> Darken;
    Handle<Label> Text;
    Handle<Image> Icon;
    WIRED(Darken, Text, Icon)

    Action OnClick;
    Reward RewardData;
    // What a pick list tells its tiles apart by.
    ColorLevel Color = ColorLevel::White;
    int32_t Identifier = 0;
    int32_t Type = 0;

private:
    /// Forgets what it showed, and writes the count.
    void Begin(Reward reward, bool showOne);

    Handle<IManager> _manager{SetInCode};
};

}  // namespace game
