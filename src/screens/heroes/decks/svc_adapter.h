#pragma once

#include "screens/heroes/pick_list/scroll_view_card_adapter.h"

namespace game {

class CardFull;
class MainScreenManager;

/// The deck editor's pick list: the selection is the cards that carry one deck's flag.
class SVCAdapter : public ScrollViewCardAdapter<Card, CardFull> {
public:
    SVCAdapter(VirtualList& collection, VirtualList& deck, MainScreenManager& manager);

    void SetDeck(int32_t number);
    void Create() override;
    /// Empties the deck, then takes one card from each of the best stacks.
    void AutoFill(int32_t level);
    void ClearDeck();

    /// The deck's number, from 1.
    int32_t DeckId = 1;
    /// Given the deck's size whenever that may have changed.
    std::function<void(int32_t)> ChangeEvent;
    /// Given a card whose decks have changed.
    std::function<void(const Card&)> CardMoved;

private:
    void OnChange(Card& card, bool isSelected) override;
    void OnLongClick(CardFull& view) override;
    model::DeckId Flag() const;

    Handle<MainScreenManager> _manager;
};

}  // namespace game
