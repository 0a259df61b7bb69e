/*
 * Edits the player's decks through an `SVCAdapter` and sends the result to the server. Each moved
 * card is noted in `_unsentEdits`; `TakeCollection` writes those notes into the collection that
 * the player has by then and builds a new adapter over it. `SaveEdits` sends the whole collection
 * and forgets the notes. The tabs, buttons and filter look up `_adapter` when they are used, so it
 * can be replaced without wiring them again.
 */
#include "screens/heroes/decks/decks_panel.h"

#include "core/helpers/rules.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "model/rules/helpers.h"
#include "screens/heroes/decks/decks_tab_holder.h"
#include "screens/heroes/decks/svc_adapter.h"
#include "screens/heroes/pick_list/card_filter.h"
#include "ui/help/help_panel.h"

namespace game {

DecksPanel::DecksPanel() = default;
// Defined here because the header only declares `SVCAdapter`, and the `unique_ptr` needs the full
// type to delete it.
DecksPanel::~DecksPanel() = default;

void DecksPanel::WireFields(Wirer& wirer) {
    WIRE(LeftSideHolder, RightSideHolder, CardFilter, AutoFillBtn, ClearDeckBtn, DeckName, CardCount, DecksTabHolder);
}

void DecksPanel::Show(MainScreenManager& manager) {
    _manager = manager;
    TakeCollection();
    DecksTabHolder->OnSelect = [this](int32_t number) {
        DeckName->SetText(Translate::Format("Deck {0}", number));
        _adapter->SetDeck(number);
        LeftSideHolder->ScrollToStart();
    };
    // Selects a tab and so runs `OnSelect`, which needs the adapter made above.
    DecksTabHolder->Show(manager, GetIntFromDeckId(manager.Player->ActiveDeck));
    PanelBase::Show(manager);
    AutoFillBtn->SetAction(*this, [this] { _adapter->AutoFill(_manager->Player->Level); });
    ClearDeckBtn->SetAction(*this, [this] { ConfirmClear(); });
    CardFilter->Show([this](FilterType filter) { _adapter->SetFilterRight(filter); });
    CardFilter->RepeatSoon();
}

void DecksPanel::Refresh() {
    if (!IsActive()) return;
    // Read before `TakeCollection` replaces the adapter, as a new one starts at deck 1.
    const int32_t deck = _adapter->DeckId;
    TakeCollection();
    _adapter->SetDeck(deck);
    _adapter->SetFilterRight(CardFilter->Filter);
}

void DecksPanel::TakeCollection() {
    for (const Shared<Card>& card : _manager->Player->CardCollection) {
        // An edit whose card has left the collection matches nothing and has no effect.
        if (const auto edit = _unsentEdits.find(card->ElementId); edit != _unsentEdits.end())
            card->DeckId = edit->second;
    }
    _adapter = std::make_unique<SVCAdapter>(*RightSideHolder, *LeftSideHolder, *_manager);
    // Both callbacks must be set before `SetDeck`, which ends by calling `ChangeEvent`.
    _adapter->ChangeEvent = [this](int32_t count) { ShowCount(count); };
    _adapter->CardMoved = [this](const Card& card) { _unsentEdits[card.ElementId] = card.DeckId; };
}

void DecksPanel::ShowCount(int32_t count) const {
    const auto limit = Helpers::DeckLimit(_manager->Player->Level);
    // Both limits are allowed themselves: with 10 and 20, a count of 9 or 21 is red, but 10 and 20
    // are not.
    const bool isAllowed = count >= limit.Minimum && count <= limit.Maximum;
    CardCount->SetRichText(isAllowed ? Rich("{0}/{1}", count, limit.Maximum)
                                     : Rich("<color=red>{0}</color>/{1}", count, limit.Maximum));
}

void DecksPanel::ConfirmClear() {
    const auto clear = [this] {
        _adapter->ClearDeck();
        _manager->AnnouncementPanel->Close();
    };
    _manager->AnnouncementPanel->Show(Translate::String("Are you sure you want to clear this deck?"), clear,
                                      Translate::String("Yes"), Translate::String("WARNING"), Translate::String("No"),
                                      true);
}

void DecksPanel::SaveEdits() {
    if (_unsentEdits.empty()) return;
    // On an open panel this puts the edits on the player's present collection, so that the list
    // sent is not taken from one since replaced.
    Refresh();
    Player& player = *_manager->Player;
    player.CardCollection = _adapter->GetList();
    _manager->Send(CardCollectionRefreshModel{.PlayerId = player.PlayerId, .CardCollection = player.CardCollection});
    _unsentEdits.clear();
}

void DecksPanel::OnClose() {
    // Until the first `Show` there is no adapter, and so no deck to save or to make active.
    if (!_adapter) return;
    SaveEdits();
    _manager->Player->ActiveDeck = DeckIdFromInt(_adapter->DeckId);
    _manager->CheckForMainScreenTutorialEvents();
}

void DecksPanel::OnHelp() {
    _manager->HelpPanel->Show("Decks");
}

}  // namespace game
