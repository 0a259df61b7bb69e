/*
 * Finds pages, buttons and tiles by their Data text and opens a page by running its button's click
 * from code. The pages are collected when the panel is created, so that HideChildren can switch
 * them all off when DoOnSelect runs.
 */
#include "screens/store/store_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "screens/store/heroes/hero_store.h"
#include "ui/navigation/image_button.h"

namespace game {
namespace {

template <class T>
T& WithData(const std::vector<Handle<T>>& items, std::string_view data) {
    // The first match wins. A name without one throws, because the callers need a reference and
    // have no way to say none.
    for (const Handle<T>& item : items) {
        if (item->Data == data) return *item;
    }
    throw std::out_of_range(fmt::format("the store's layout has no \"{}\"", data));
}

}  // namespace

void StorePanel::OnCreate() {
    // Inactive pages are included, or those hidden at the start would be left out of Children.
    for (auto* page : GetNode().FindAll<LargeButtonNavigationContent>(Search::IncludeInactive)) {
        Children.emplace_back(page);
    }
}

void StorePanel::Show(MainScreenManager& manager, std::string_view button) {
    ShowNavigation(manager);
    PanelBase::Show(manager);
    PageButton(button).OnClick();
}

void StorePanel::RefreshHeroPurchase(MainScreenManager& manager) const {
    WithData(Contents, "Heroes").GetNode().Get<HeroStoreNavigationContent>().SetHeroData(manager);
}

LargeButtonNavigationButton& StorePanel::PageButton(std::string_view data) const {
    return WithData(Buttons, data);
}

void StorePanel::OnClose() {
    if (!_manager) return;
    _manager->CheckForMainScreenTutorialEvents();
}

void StorePanel::HideChildren() const {
    for (const auto& page : Children) page->SetActive(false);
}

ImageButton& StorePage::Tile(std::string_view data) const {
    return WithData(Buttons, data);
}

void ShowStoreNotice(MainScreenManager& manager, std::string_view english) {
    manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"), Translate::String(english));
}

}  // namespace game
