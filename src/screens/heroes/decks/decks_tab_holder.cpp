/*
 * Turns the player's deck count into a row of numbered tabs and reports the chosen one through
 * `OnSelect`. Tab indexes start at 0 and deck numbers at 1; `Show` and `TabClick` convert between
 * them.
 */
#include "screens/heroes/decks/decks_tab_holder.h"

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/messages/store_messages.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/viewers/basic_item_viewer.h"

namespace game {

void DecksTabHolder::WireFields(Wirer& wirer) {
    WIRE(Tabs);
}

void DecksTabHolder::Show(MainScreenManager& manager, int32_t deckNumber) {
    constexpr int32_t mostDecks = 7;
    _manager = manager;
    // A count of 0 still gives one tab, and a count of 9 gives seven.
    const int32_t owned = std::clamp(manager.Player->DeckCount, 1, mostDecks);
    std::vector<Tab> tabs;
    for (int32_t number = 1; number <= owned; ++number) {
        tabs.push_back({.Title = std::to_string(number), .OnClick = [this](int index) { TabClick(index); }});
    }
    if (owned < mostDecks) tabs.push_back({.Title = "+", .OnClick = [this](int) { DeckAdd(); }, .IsButton = true});
    // With three decks owned, deck 3 selects index 2, while deck 4 falls back to index 0.
    Tabs->Show(tabs, deckNumber >= 1 && deckNumber <= owned ? deckNumber - 1 : 0);
}

void DecksTabHolder::TabClick(int index) const {
    // The copy keeps the running callback alive even if it assigns a new `OnSelect`.
    if (const auto select = OnSelect) select(index + 1);
}

void DecksTabHolder::DeckAdd() const {
    constexpr int32_t price = 500;
    BasicItemViewer& viewer = *_manager->BasicItemViewerPanel;
    viewer.Show("AdditionalDeck");
    viewer.SetCostAndButton(price, "DC", Translate::String("Purchase"), [manager = _manager] {
        manager->Request(PurchaseAdditionalDecksModel{.PlayerId = manager->Player->PlayerId});
        manager->BasicItemViewerPanel->Close();
    });
}

}  // namespace game
