/*
 * Splits the collection into the cards that carry the current deck's flag and the rest, and writes
 * each change back into the card. `SetDeck` builds both sides anew for another deck, and
 * `OnChange` touches that deck's flag alone, so a card can be in several decks.
 */
#include "screens/heroes/decks/svc_adapter.h"

#include "core/helpers/rules.h"
#include "core/home/main_screen_manager.h"
#include "model/rules/helpers.h"
#include "ui/cards/card_full.h"
#include "ui/cards/show_card_pack_panel.h"

namespace game {

SVCAdapter::SVCAdapter(VirtualList& collection, VirtualList& deck, MainScreenManager& manager)
    : ScrollViewCardAdapter(manager.Player->CardCollection, {}, collection, deck), _manager(manager) {}

model::DeckId SVCAdapter::Flag() const {
    // The member `DeckId` hides the type of that name, hence the `model::` in front.
    return static_cast<model::DeckId>(DeckIdFromInt(DeckId));
}

void SVCAdapter::SetDeck(int32_t number) {
    ClearLeftSide();
    ClearRightSide();
    DeckId = number;
    Create();
}

void SVCAdapter::Create() {
    for (const Items& cards : Group) {
        for (const Shared<Card>& card : cards) {
            HasFlag(card->DeckId, Flag()) ? CreateLeftSide(card) : CreateRightSide(card);
        }
    }
    Redraw();
    ChangeEvent(LeftCount());
}

void SVCAdapter::AutoFill(int32_t level) {
    ClearDeck();
    // Copied, since moving cards changes the side's own stacks, and taken after `ClearDeck` so
    // that the returned cards are included.
    std::vector<Shared<Holder>> stacks = RightSide().Stacks;
    std::ranges::stable_sort(stacks, std::greater{}, [](const auto& stack) { return stack->Cards.front()->Color; });
    // With 30 stacks and a maximum of 20, the 20 of the highest colours remain.
    stacks.resize(std::min(stacks.size(), static_cast<size_t>(Helpers::DeckLimit(level).Maximum)));
    for (const Shared<Holder>& stack : stacks) RightToLeft(*stack);
}

void SVCAdapter::ClearDeck() {
    for (const Shared<Holder>& stack : LeftSide().Stacks) {
        while (!stack->IsEmpty()) LeftToRight(*stack);
    }
}

void SVCAdapter::OnChange(Card& card, bool isSelected) {
    card.DeckId = WithFlag(card.DeckId, Flag(), isSelected);
    // Listeners read `DeckId` from the card, so the flag is changed first.
    CardMoved(card);
    ChangeEvent(LeftCount());
}

void SVCAdapter::OnLongClick(CardFull& view) {
    _manager->ShowCardPackPanel->Show(view.CardData, *_manager);
}

}  // namespace game
