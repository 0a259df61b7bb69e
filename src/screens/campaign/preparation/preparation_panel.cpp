/*
 * Gives the screens before a battle their title, pictures, deck tabs and hero portraits, and sends
 * the decks to the server. ShowDecks, AddPortrait, HeroesByPower and SendDecks work through
 * _manager, so a derived panel has to set it before calling them. Tabs are numbered while decks
 * have ids of their own, and ShowDecks converts between the two.
 */
#include "screens/campaign/preparation/preparation_panel.h"

#include "core/helpers/rules.h"
#include "core/helpers/shown.h"
#include "core/helpers/text.h"
#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "model/messages/collection_messages.h"
#include "screens/heroes/decks/decks_tab_holder.h"
#include "ui/heroes/hero_profile.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/ui_container.h"

namespace game {

void PreparationPanel::WireFields(Wirer& wirer) {
    WIRE(Title, AreaImage, AreaImage2, DeckEdit, StartButton, HeroHolder, CurrencyHolder, DecksTabHolder);
}

void PreparationPanel::ShowTitle(std::string_view title) const {
    Title->SetText(ToUpper(title));
}

void PreparationPanel::ShowArea(const std::string& id) const {
    ResourceConsts::GetAreaImageById(id, *AreaImage);
    ResourceConsts::GetAreaImageById(id, *AreaImage2);
}

void PreparationPanel::ShowDecks(std::function<void(int32_t)> onSelect) {
    DeckEdit->SetAction(*this, [this] {
        UiContainer::Sfx(*_manager, "Button1");
        _manager->UiContainer->DecksBtn->Click();
    });
    // Set before Show, which selects the active deck's tab and so calls it straight away.
    DecksTabHolder->OnSelect = [onSelect = std::move(onSelect)](int number) { onSelect(DeckIdFromInt(number)); };
    DecksTabHolder->Show(*_manager, GetIntFromDeckId(_manager->Player->ActiveDeck));
}

HeroProfile& PreparationPanel::AddPortrait(Node& holder, const Shared<Hero>& hero) const {
    HeroProfile& portrait = _manager->HeroProfileTemplate.Instantiate(holder);
    portrait.RefreshData(hero, *_manager);
    return portrait;
}

std::vector<Shared<Hero>> PreparationPanel::HeroesByPower() const {
    std::vector<Shared<Hero>> heroes = ShownHeroes(_manager->Player->HeroCollection, "heroes to choose from");
    // Power is negated to sort downwards; equal power puts the lower level first, and full ties
    // keep their earlier order. The result may run 700, then 500 at level 8, then 500 at level 10.
    std::ranges::stable_sort(heroes, {}, [](const auto& hero) { return std::pair{-hero->GetPower(), hero->Level}; });
    return heroes;
}

void PreparationPanel::SendDecks(bool startGame) const {
    // Reads the decks from the player record, so choices made on screen must be written there
    // first.
    const Player& player = *_manager->Player;
    _manager->Send(UpdateActiveDeckModel{
        .Decks = player.Decks, .PlayerId = player.PlayerId, .ActiveDeck = player.ActiveDeck, .StartGame = startGame});
}

}  // namespace game
