#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CardFilterV2;
class DecksTabHolder;
class SVCAdapter;

/// The deck editor. Closing it saves the edits and makes the deck on show the active one.
class DecksPanel : public PanelBase {
public:
    DecksPanel();
    ~DecksPanel() override;

    void Show(MainScreenManager& manager) override;
    /// Lists the player's present cards, keeping the deck and the unsent edits. A closed panel ignores it.
    void Refresh();
    /// Sends the unsent edits, if any. A battle can be started while the editor lies open under other panels.
    void SaveEdits();

    Handle<VirtualList> LeftSideHolder, RightSideHolder;
    Handle<CardFilterV2> CardFilter;
    Handle<Button> AutoFillBtn, ClearDeckBtn;
    Handle<Label> DeckName, CardCount;
    Handle<game::DecksTabHolder> DecksTabHolder;
    void WireFields(Wirer& wirer);

private:
    void OnClose() override;
    void OnHelp() override;
    /// Starts a new list over the player's present collection, with the unsent edits applied.
    void TakeCollection();
    void ShowCount(int32_t count) const;
    void ConfirmClear();

    std::unique_ptr<SVCAdapter> _adapter;
    /// The decks of each moved card, by `ElementId`: any reply may replace the collection while the panel is open.
    std::map<int32_t, DeckId> _unsentEdits;
};

}  // namespace game
