#pragma once

#include "core/prelude.h"

namespace game {

/// One tab of a row. Its actions are given its index.
struct Tab {
    /// Shown as given.
    std::string Title{};
    std::function<void(int)> OnClick{};
    /// In toggle mode, run when the tab is switched off.
    std::function<void(int)> OnClickReturn{};
    bool Disabled = false;
    /// Its state in toggle mode.
    bool IsSelected = false;
    /// In radio mode, it only runs `OnClick` and is never the selected one.
    bool IsButton = false;
};

/// A row of up to seven tabs. An index outside 0 to 6 means the first. Layout: `TabRow`.
class TabsSelector : public Component {
public:
    /// Radio mode: one tab is selected at a time, and `baseTab` is clicked now.
    void Show(const std::vector<Tab>& tabs, int baseTab = 0);
    /// Toggle mode: each tab is switched by itself, and none is clicked now.
    void ShowAsToggle(const std::vector<Tab>& tabs);
    /// Clicks the tab, even a disabled one. `skipInvoke` first clears `TabClickCallback`.
    void ShowTab(int index, bool skipInvoke = false);

    void EnableTab(bool flag, int index) const { EnableTab(flag, GetTabFromInt(index)); }
    static void EnableTab(bool flag, Button& button) { button.SetInteractable(flag); }
    Button& GetTabFromInt(int index) const;
    void HideAllTabs() const;
    /// Makes this the only coloured button.
    void ResetButtonColor(Button& button) const;

    Handle<Button> Tab1, Tab2, Tab3, Tab4, Tab5, Tab6, Tab7;
    WIRED(Tab1, Tab2, Tab3, Tab4, Tab5, Tab6, Tab7)
    Color SelectedColor{0.6027f, 1, 0.441f, 1};
    CONFIGURED(SelectedColor)

    int SelectedTab = 0;
    /// Runs on every click: after the tab's own action in radio mode, before it in toggle mode.
    std::function<void(int)> TabClickCallback;

private:
    std::array<Button*, 7> Tabs() const;
    Button& Present(const Tab& tab, int index) const;
    void RadioClick(const Tab& tab, int index);
    void ToggleClick(Tab& tab, int index);
};

}  // namespace game
