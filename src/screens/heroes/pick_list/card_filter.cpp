/*
 * Keeps one set of flags, `Filter`, in step with the buttons, the saved preference and the
 * listener. A click on a tab or a colour changes `Filter` and ends in `Change`, which saves first
 * and reports second. `Show` has to run first, since it loads the value, stores the callback and
 * hooks up the buttons. The simpler `CardFilter` passes on each check box change together with its
 * flag.
 */
#include "screens/heroes/pick_list/card_filter.h"

#include "core/helpers/views.h"
#include "core/state/prefs.h"

namespace game {
namespace {

struct FilterButton {
    Handle<Button> CardFilterV2::*Field;
    FilterType Flags;
};

/// A saved filter selects the first tab that it holds.
constexpr FilterButton TypeTabs[] = {{&CardFilterV2::AllBtn, EveryType},
                                     {&CardFilterV2::BuffBtn, FilterType::Buff},
                                     {&CardFilterV2::SupportBtn, FilterType::Support},
                                     {&CardFilterV2::EnchantBtn, FilterType::Enchant},
                                     {&CardFilterV2::HeroBtn, FilterType::Class}};

constexpr FilterButton ColorToggles[] = {
    {&CardFilterV2::WhiteBtn, FilterType::White},   {&CardFilterV2::GreenBtn, FilterType::Green},
    {&CardFilterV2::BlueBtn, FilterType::Blue},     {&CardFilterV2::PurpleBtn, FilterType::Purple},
    {&CardFilterV2::OrangeBtn, FilterType::Orange}, {&CardFilterV2::RedBtn, FilterType::Red}};

Pref<int> SavedFilter(bool isEquip) {
    return {isEquip ? "FILTER_SAVE_EQUIP" : "FILTER_SAVE", 0};
}

void ToggleColor(Button& button, bool isOn) {
    button.SetSelected(isOn);
    button.GetNode().Children().back()->Get<Box>().SetOpacity(isOn ? 1 : 0.1f);
}

FilterType FlagOfToggle(int index) {
    // The position alone decides the flag: 0 gives 2 (White), 5 gives 64 (Red), 6 gives 128 (Buff)
    // and 9 gives 1024 (Class).
    return static_cast<FilterType>(2 << index);
}

}  // namespace

void CardFilterV2::Show(std::function<void(FilterType)> onClick) {
    _onClick = std::move(onClick);
    const int saved = SavedFilter(IsEquip).Get();
    // `TabClick` always puts in a type flag, so 0 is never written from here and stands for
    // nothing saved yet.
    Filter = saved == 0 ? FullFilter : static_cast<FilterType>(saved);
    for (const FilterButton& tab : TypeTabs) {
        (this->*tab.Field)->SetAction(*this, [this, tab] { TabClick(tab.Flags); });
    }
    for (const FilterButton& color : ColorToggles) {
        (this->*color.Field)->SetAction(*this, [this, color] { ColorClick(color.Flags, *(this->*color.Field)); });
    }
    // Ends in `Change`, so the callback already runs inside `Show` and must be stored by now.
    SetToFilter();
}

void CardFilterV2::SetToFilter() {
    for (const FilterButton& color : ColorToggles) ToggleColor(*(this->*color.Field), HasFlag(Filter, color.Flags));
    const auto* held = std::ranges::find_if(TypeTabs, [this](const auto& tab) { return HasFlag(Filter, tab.Flags); });
    // A value with colours only, such as 6, falls back to every type and becomes 1926.
    TabClick(held == std::end(TypeTabs) ? EveryType : held->Flags);
}

void CardFilterV2::TabClick(FilterType type) {
    // Swaps the type and keeps the colours: 2046 with the Buff tab gives 128 | 126 = 254.
    Filter = type | (Filter & EveryColor);
    for (const FilterButton& tab : TypeTabs) {
        Button& button = *(this->*tab.Field);
        ToggleOldButtonColor(button, tab.Flags == type);
        button.SetSelected(tab.Flags == type);
    }
    Change();
}

void CardFilterV2::ColorClick(FilterType color, Button& button) {
    Filter = WithFlag(Filter, color, !HasFlag(Filter, color));
    ToggleColor(button, HasFlag(Filter, color));
    Change();
}

void CardFilterV2::Change() {
    SavedFilter(IsEquip).Set(static_cast<int>(Filter));
    if (_onClick) _onClick(Filter);
}

void CardFilterV2::RepeatSoon() {
    if (IsActiveInHierarchy()) StartRoutine(Repeat());
}

Routine CardFilterV2::Repeat() {
    co_await Seconds(0.3f);
    // Reads `Filter` after the wait, so a click made meanwhile is included.
    if (_onClick) _onClick(Filter);
}

void CardFilter::Show(const std::function<void(bool, FilterType)>& onChange) {
    ResetToggles();
    for (int index = 0; const Handle<Toggle>& toggle : Toggles) {
        // Without this, a second `Show` would leave the earlier listeners in place and report each
        // change twice.
        toggle->OnValueChanged.Clear();
        toggle->OnValueChanged.Add(*this,
                                   [onChange, flag = FlagOfToggle(index++)](bool isOn) { onChange(isOn, flag); });
    }
}

void CardFilter::ResetToggles() const {
    for (int index = 0; const Handle<Toggle>& toggle : Toggles) {
        toggle->SetOn(HasFlag(BaseFilter, FlagOfToggle(index++)), Notify::No);
    }
}

}  // namespace game
