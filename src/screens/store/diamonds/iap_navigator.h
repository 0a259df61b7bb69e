#pragma once

#include "engine/platform/catalog_item.h"
#include "screens/store/store_panel.h"

namespace game {

class AndroidApi;

/// The store's page of diamond packs, bought with real money. Its messages are not translated.
class IAPNavigator : public StorePage {
public:
    void Show(MainScreenManager& manager) override;
    /// One tile for each item, as the current player stands with it.
    void ShowCatalog(std::vector<CatalogItem> items, AndroidApi& api);
    void Announce(std::string message) const;
    void SetLoadingScreen(bool isOn) const;
    /// Asks for the account, and redraws the tiles when it arrives.
    void RefreshPlayerData();

    Prefab<ImageButton> PackTile;
    Handle<Node> Content;
    /// Each says why the page is empty: one to a guest, one to a linked account.
    Handle<Node> GuestNote, LinkedNote;
    WIRED(PackTile, Content, GuestNote, LinkedNote)

    /// Set by the first show.
    Handle<MainScreenManager> Manager{SetInCode};

private:
    std::vector<CatalogItem> _list;
    Handle<AndroidApi> _api{SetInCode};
};

}  // namespace game
