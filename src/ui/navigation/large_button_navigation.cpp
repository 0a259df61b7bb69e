/*
 * Switches between pages by matching the `Data` of a button with that of a page. `ShowNavigation`
 * has to run first, as it gives the buttons the action that leads a tap to `Select`. Buttons and
 * pages are gathered once, when the fields are wired, so nodes added afterwards take no part.
 */
#include "ui/navigation/large_button_navigation.h"

#include "core/home/main_screen_manager.h"
#include "ui/navigation/image_button.h"

namespace game {
namespace {

/// The `T`s below the node, without looking inside pages or other navigations.
template <class T>
std::vector<Handle<T>> Gather(const Node& node) {
    // Lists matches in child order and does not search below a match. Stopping at pages and other
    // navigations leaves their buttons to them, so an outer navigation does not switch off those
    // of an inner one.
    std::vector<Handle<T>> found;
    for (const Node* child : node.Children()) {
        if (T* match = child->Find<T>()) {
            found.emplace_back(match);
        } else if (!child->Find<LargeButtonNavigationContent>() && !child->Find<LargeButtonNavigation>()) {
            std::ranges::copy(Gather<T>(*child), std::back_inserter(found));
        }
    }
    return found;
}

}  // namespace

void LargeButtonNavigationButton::Invoke() {
    // A disabled button is also unmarked, not merely ignored.
    if (!IsEnabled) return ToggleOff();
    // Copies, since an action may show the panel again and so replace itself.
    if (const Action click = OnClick) click();
    // Runs after `OnClick`, so the page has been switched by then. `ShowNavigation` replaces only
    // `OnClick` and leaves this action in place.
    if (const Action click = OnClickAdd) click();
}

void LargeButtonNavigationButton::Mark(bool isSelected) {
    IsSelected = isSelected;
    Selected->SetActive(isSelected);
    // The node need not have a `Button`; if it does, its look follows the mark.
    if (auto* button = GetNode().Find<Button>()) button->SetSelected(isSelected);
}

void LargeButtonNavigationContent::WireFields(Wirer&) {
    Buttons = Gather<ImageButton>(GetNode());
    Contents = Gather<LargeButtonNavigationContent>(GetNode());
}

void LargeButtonNavigationContent::Show(MainScreenManager&) {
    SetActive(true);
}

void LargeButtonNavigation::WireFields(Wirer&) {
    Buttons = Gather<LargeButtonNavigationButton>(GetNode());
    Contents = Gather<LargeButtonNavigationContent>(GetNode());
}

void LargeButtonNavigation::ShowNavigation(MainScreenManager& manager) {
    for (const auto& button : Buttons) {
        button->Manager = manager;
        // The manager is read from the button at the time of the tap, not captured here.
        button->OnClick = [self = Handle{this}, button] { self->Select(*button, *button->Manager); };
    }
}

void LargeButtonNavigation::OnNavigationClick() {
    for (const auto& page : Contents) page->SetActive(false);
    for (const auto& button : Buttons) button->ToggleOff();
}

void LargeButtonNavigation::Select(LargeButtonNavigationButton& button, MainScreenManager& manager) {
    // Clearing everything first leaves one button marked at most, and `DoOnSelect` runs while the
    // pages are hidden.
    OnNavigationClick();
    DoOnSelect();
    button.ToggleOn();
    for (const auto& page : Contents) {
        // The first page with the same `Data` wins. If none matches, the button stays marked with
        // no page open, and the error is logged.
        if (page->Data == button.Data) return page->Show(manager);
    }
    LogError("{} has no page \"{}\"", GetNode().Path(), button.Data);
}

}  // namespace game
