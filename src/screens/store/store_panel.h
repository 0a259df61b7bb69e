#pragma once

#include "ui/navigation/large_button_navigation.h"

namespace game {

/// The store: card packs, heroes, items, the seasonal event's offers and diamond packs, each on a page of its own.
class StorePanel : public LargeButtonNavigation {
public:
    /// Opens on the card packs.
    void Show(MainScreenManager& manager) override { Show(manager, "Cards"); }
    /// Opens on the page of that `Data`, even if its button is hidden.
    void Show(MainScreenManager& manager, std::string_view button);
    void RefreshHeroPurchase(MainScreenManager& manager) const;
    /// Throws if there is no such page.
    LargeButtonNavigationButton& PageButton(std::string_view data) const;

    /// Every page, nested ones included.
    std::vector<Handle<LargeButtonNavigationContent>> Children;

private:
    void OnCreate() override;
    void OnClose() override;
    void ShowPage(MainScreenManager& manager, std::string_view page) override {
        page.empty() ? Show(manager) : Show(manager, page);
    }
    void DoOnSelect() override { HideChildren(); }
    void HideChildren() const;
};

/// A page of the store, whose tiles are known by their `Data`.
class StorePage : public LargeButtonNavigationContent {
protected:
    /// Throws if the layout lacks it.
    ImageButton& Tile(std::string_view data) const;
};

/// The blue dialog titled "NOTIFICATION", with the text translated.
void ShowStoreNotice(MainScreenManager& manager, std::string_view english);

}  // namespace game
