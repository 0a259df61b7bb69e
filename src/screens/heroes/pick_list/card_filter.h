#pragma once

#include "screens/heroes/pick_list/filter_type.h"

namespace game {

/// The bar of colour switches and type tabs above a pick list. Its value is kept between runs.
class CardFilterV2 : public Component {
public:
    /// Loads the saved filter, and reports it at once and after every change.
    void Show(std::function<void(FilterType)> onClick);
    /// Reports the filter once more when the screen has settled, unless it has been hidden by then.
    void RepeatSoon();

    Handle<Button> AllBtn, BuffBtn, SupportBtn, EnchantBtn, HeroBtn;
    Handle<Button> WhiteBtn, GreenBtn, BlueBtn, PurpleBtn, OrangeBtn, RedBtn;
    WIRED(AllBtn, BuffBtn, SupportBtn, EnchantBtn, HeroBtn, WhiteBtn, GreenBtn, BlueBtn, PurpleBtn, OrangeBtn, RedBtn)
    /// Equipment lists keep a filter apart from the card lists'.
    bool IsEquip = false;
    CONFIGURED(IsEquip)

    FilterType Filter = FullFilter;

private:
    void SetToFilter();
    void TabClick(FilterType type);
    void ColorClick(FilterType color, Button& button);
    void Change();
    Routine Repeat();

    std::function<void(FilterType)> _onClick;
};

/// A simpler filter of one check box for each colour and card type, which keeps no value of its own.
class CardFilter : public Component {
public:
    void Show(const std::function<void(bool isOn, FilterType flag)>& onChange);
    void ResetToggles() const;

    /// In the order of their flags.
    std::vector<Handle<Toggle>> Toggles;
    WIRED(Toggles)

    FilterType BaseFilter = FullFilter;
};

}  // namespace game
