/*
 * Shows the diamond packs as tiles and gives AndroidApi its messages, overlay and account refresh
 * through the stored Manager. ShowCatalog keeps the items and the api, so the page can redraw
 * itself after a refresh.
 */
#include "screens/store/diamonds/iap_navigator.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/messages/session_messages.h"
#include "screens/store/diamonds/android_api.h"
#include "ui/navigation/image_button.h"

namespace game {

void IAPNavigator::Show(MainScreenManager& manager) {
    // Set before the page is shown, as AndroidApi::OnEnable reads the player through it.
    Manager = manager;
    GuestNote->SetActive(!manager.Player->IsLinkedAccount());
    LinkedNote->SetActive(manager.Player->IsLinkedAccount());
    StorePage::Show(manager);
}

void IAPNavigator::ShowCatalog(std::vector<CatalogItem> items, AndroidApi& api) {
    _list = std::move(items);
    _api = api;
    Content->DestroyChildren();
    for (const CatalogItem& item : _list) {
        ImageButton& tile = PackTile.Instantiate(*Content);
        tile.Show(item, *Manager);
        // The id is copied, because the item lives in _list, which the next ShowCatalog replaces.
        tile.OnClick = [api = _api, id = item.ItemId] { api->BuyProductID(id); };
    }
}

void IAPNavigator::Announce(std::string message) const {
    Manager->NotificationPanel->Show(*Manager, Translate::String("NOTIFICATION"), std::move(message));
}

void IAPNavigator::SetLoadingScreen(bool isOn) const {
    Manager->SetLoadingScreen(isOn);
}

void IAPNavigator::RefreshPlayerData() {
    Manager->Request(ResumePlayerProgressModel{.Player = Manager->Player});
    Manager->ResumePlayerProcessCallbackNewManager = [self = Handle{this}](MainScreenManager&) {
        // _list is passed by value, so the copy survives when ShowCatalog overwrites _list.
        self->ShowCatalog(self->_list, *self->_api);
    };
}

}  // namespace game
