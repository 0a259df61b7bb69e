#pragma once

#include "core/prelude.h"

namespace game {

class MainScreenManager;
class TabsSelector;

/// A tab for each deck that the player owns, and a "+" that offers another. Layout: `DeckTabs`.
class DecksTabHolder : public Component {
public:
    /// Builds the row and selects that deck, which runs `OnSelect`.
    void Show(MainScreenManager& manager, int32_t deckNumber);

    Handle<TabsSelector> Tabs;
    void WireFields(Wirer& wirer);

    /// Given the deck's number, from 1. Set it before `Show`.
    std::function<void(int32_t deckNumber)> OnSelect;

private:
    void TabClick(int index) const;
    void DeckAdd() const;

    Handle<MainScreenManager> _manager{SetInCode};
};

}  // namespace game
