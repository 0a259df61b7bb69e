/*
 * Drives seven fixed buttons as a row of tabs in one of two modes. Both modes first hide the whole
 * row, then reveal one button for each tab given and set its action. In radio mode a click
 * recolours the row and moves `SelectedTab`; in toggle mode it flips only the state of its own
 * tab.
 */
#include "ui/navigation/tabs_selector.h"

#include "core/helpers/views.h"

namespace game {
namespace {

// An empty function is skipped, so a tab may leave out its actions.
void Run(const std::function<void(int)>& action, int index) {
    // A copy, since the action may replace itself.
    if (const auto copy = action) copy(index);
}

void ShowToggled(Button& button, bool isOn) {
    ToggleOldButtonColor(button, isOn);
    button.SetSelected(isOn);
}

}  // namespace

void TabsSelector::Show(const std::vector<Tab>& tabs, int baseTab) {
    HideAllTabs();
    for (int index = 0; const Tab& tab : tabs) {
        Present(tab, index).SetAction(*this, [this, tab, index] { RadioClick(tab, index); });
        ++index;
    }
    // This clicks the button, so it has to come after the loop that sets the actions.
    ShowTab(baseTab);
}

void TabsSelector::ShowAsToggle(const std::vector<Tab>& tabs) {
    HideAllTabs();
    for (int index = 0; const Tab& tab : tabs) {
        Button& button = Present(tab, index);
        ShowToggled(button, tab.IsSelected);
        // A lambda cannot change what it captured by value, so the tab's copy sits behind a
        // pointer. Clicks flip that copy; the caller's vector keeps its old `IsSelected`.
        button.SetAction(*this, [this, state = Make<Tab>(tab), index] { ToggleClick(*state, index); });
        ++index;
    }
}

void TabsSelector::ShowTab(int index, bool skipInvoke) {
    // The callback is gone for later clicks too, until it is assigned again. The tab's own
    // `OnClick` still runs.
    if (skipInvoke) TabClickCallback = nullptr;
    GetTabFromInt(index).OnClick();
}

Button& TabsSelector::GetTabFromInt(int index) const {
    const auto tabs = Tabs();
    return *tabs.at(index >= 0 && index < std::ssize(tabs) ? static_cast<size_t>(index) : 0);
}

void TabsSelector::HideAllTabs() const {
    for (Button* tab : Tabs()) tab->SetActive(false);
}

void TabsSelector::ResetButtonColor(Button& button) const {
    for (Button* tab : Tabs()) ShowToggled(*tab, false);
    button.SetTint(SelectedColor);
    button.SetSelected(true);
}

std::array<Button*, 7> TabsSelector::Tabs() const {
    return {&*Tab1, &*Tab2, &*Tab3, &*Tab4, &*Tab5, &*Tab6, &*Tab7};
}

Button& TabsSelector::Present(const Tab& tab, int index) const {
    Button& button = GetTabFromInt(index);
    button.SetActive(true);
    button.SetInteractable(!tab.Disabled);
    button.SetText(tab.Title);
    return button;
}

void TabsSelector::RadioClick(const Tab& tab, int index) {
    // Leaves before the selection moves, so the colours and `SelectedTab` stay with the previous
    // tab.
    if (tab.IsButton) return Run(tab.OnClick, index);
    ResetButtonColor(GetTabFromInt(index));
    // Set before the actions run, so that they already read the new selection.
    SelectedTab = index;
    Run(tab.OnClick, index);
    Run(TabClickCallback, index);
}

void TabsSelector::ToggleClick(Tab& tab, int index) {
    Run(TabClickCallback, index);
    tab.IsSelected = !tab.IsSelected;
    ShowToggled(GetTabFromInt(index), tab.IsSelected);
    Run(tab.IsSelected ? tab.OnClick : tab.OnClickReturn, index);
}

}  // namespace game
