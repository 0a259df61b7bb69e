/*
 * Shows the stock of four potion sizes and requests feeding one or several to a hero. One table
 * drives the drawing, the button wiring and the stock check, so a new size needs a row there and
 * its widgets in the header. A tap does not lower the stock here; the figures change when
 * HeroExperiencePotionEvent stores the returned player and the heroes panel calls Refresh again.
 */
#include "screens/heroes/roster/hero_potion_panel.h"

#include <algorithm>

#include "core/home/main_screen_manager.h"
#include "model/messages/collection_messages.h"
#include "model/rules/hero_costs.h"

namespace game {
namespace {

using Panel = HeroPotionPanel;

struct PotionRow {
    BasicCurrency Type;
    Handle<Label> Panel::*Quantity;
    Handle<Button> Panel::*One;
    Handle<Button> Panel::*Ten;
};

constexpr PotionRow Rows[]{
    {BasicCurrency::XpPotSmall, &Panel::SmallQty, &Panel::SmallBtn, &Panel::SmallBtnx10},
    {BasicCurrency::XpPotMedium, &Panel::MediumQty, &Panel::MediumBtn, &Panel::MediumBtnx10},
    {BasicCurrency::XpPotLarge, &Panel::LargeQty, &Panel::LargeBtn, &Panel::LargeBtnx10},
    {BasicCurrency::XpPotExtraLarge, &Panel::XlQty, &Panel::XlBtn, &Panel::XlBtnx10},
};

}  // namespace

void HeroPotionPanel::OnCreate() {
    ExitBtn->SetAction(*this, [this] { Hide(); });
}

void HeroPotionPanel::Refresh(MainScreenManager& manager, const Hero& hero) {
    for (const PotionRow& row : Rows) {
        const int32_t owned = manager.Player->GetBasicCurrency(row.Type);
        (this->*row.Quantity)->SetText(std::to_string(owned));
        // With no potions both buttons are disabled; from 1 up to PotionsAtOnce - 1 only the
        // single one works.
        for (const bool max : {false, true}) {
            Button& button = *(this->*(max ? row.Ten : row.One));
            button.SetInteractable(owned >= (max ? PotionsAtOnce : 1));
            // The hero's id is copied because its record may be replaced before the tap; the row
            // can be held by reference since Rows has static storage.
            button.SetAction(manager,
                             [&manager, id = hero.Identifier, &row, max] { Send(manager, id, row.Type, max); });
        }
    }
}

void HeroPotionPanel::Show() {
    EquipmentPanel->SetActive(false);
    SetActive(true);
}

void HeroPotionPanel::Hide() {
    SetActive(false);
    EquipmentPanel->SetActive(true);
}

bool HeroPotionPanel::HasAnyPotion(const Player& player) {
    return std::ranges::any_of(Rows, [&](const PotionRow& row) { return player.GetBasicCurrency(row.Type) > 0; });
}

void HeroPotionPanel::Send(MainScreenManager& manager, int32_t heroId, BasicCurrency type, bool max) {
    manager.Request(
        HeroExperiencePotionModel{.PlayerId = manager.Player->PlayerId, .HeroId = heroId, .Type = type, .Max = max});
}

}  // namespace game
