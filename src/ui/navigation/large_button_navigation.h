#pragma once

#include "core/panels/panel_base.h"

namespace game {

class ImageButton;

/// A big button of a navigation column; it opens the page with the same `Data`. Layout: `LargeButton`.
class LargeButtonNavigationButton : public Component, public PointerHandler {
public:
    void ToggleOn() { Mark(true); }
    void ToggleOff() { Mark(false); }
    /// What a tap does. A disabled button only loses its marker.
    void Invoke();
    void OnPointerClick(const Press&) override { Invoke(); }

    Handle<Node> Selected;
    WIRED(Selected)
    std::string Data;
    bool IsEnabled = true;
    CONFIGURED(Data, IsEnabled)

    bool IsSelected = false;
    /// `ShowNavigation` assigns the first; the second runs after it.
    Action OnClick, OnClickAdd;
    Handle<MainScreenManager> Manager{SetInCode};

private:
    void Mark(bool isSelected);
};

/// One page of a large-button screen.
class LargeButtonNavigationContent : public Component {
public:
    /// Activates the page. An override calls this first, then fills itself.
    virtual void Show(MainScreenManager& manager);
    /// The settings key under which the page keeps its difficulty tab.
    std::string DifficultyKey() const { return Data + "-Difficulty"; }

    std::string Data;
    CONFIGURED(Data)

    /// The tiles and the nested pages that the layout has below this page, in its order. What a nested page holds is
    /// that page's own.
    std::vector<Handle<ImageButton>> Buttons;
    std::vector<Handle<LargeButtonNavigationContent>> Contents;
    void WireFields(Wirer& wirer);
};

/// A panel with a column of big buttons, each of which shows one page.
class LargeButtonNavigation : public PanelBase {
public:
    /// Gives every button its page switch. Call it on each show, then run the `OnClick` of the button to start on.
    void ShowNavigation(MainScreenManager& manager);
    /// Hides every page and every marker.
    void OnNavigationClick();

    /// The buttons and the pages that the layout has below the panel and outside any page, in its order.
    std::vector<Handle<LargeButtonNavigationButton>> Buttons;
    std::vector<Handle<LargeButtonNavigationContent>> Contents;
    void WireFields(Wirer& wirer);

protected:
    /// Runs before a page is shown.
    virtual void DoOnSelect() {}

private:
    void Select(LargeButtonNavigationButton& button, MainScreenManager& manager);
};

}  // namespace game
