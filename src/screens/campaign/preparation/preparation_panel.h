#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CurrencyHolder;
class DecksTabHolder;
class HeroProfile;

/// What the screens before a battle share, alone or in a lobby: the stage's title and pictures, the deck tabs, the
/// player's heroes and the entry price.
class PreparationPanel : public PanelBase {
public:
    Handle<Label> Title;
    Handle<Image> AreaImage, AreaImage2;
    Handle<Button> DeckEdit, StartButton;
    Handle<Node> HeroHolder;
    Handle<game::CurrencyHolder> CurrencyHolder;
    Handle<game::DecksTabHolder> DecksTabHolder;
    void WireFields(Wirer& wirer);

protected:
    void ShowTitle(std::string_view title) const;
    void ShowArea(const std::string& id) const;
    /// Selects the active deck's tab, which runs `onSelect` with that deck's flag at once.
    void ShowDecks(std::function<void(int32_t deckId)> onSelect);
    HeroProfile& AddPortrait(Node& holder, const Shared<Hero>& hero) const;
    /// The player's heroes, the most powerful first.
    std::vector<Shared<Hero>> HeroesByPower() const;
    /// Tells the server the player's decks, and which is active.
    void SendDecks(bool startGame) const;
};

}  // namespace game
