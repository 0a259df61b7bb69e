/*
 * Cycles a button through None, CardsOnly and Full, keeping its colour and caption in step with
 * IsChecked.
 */
#include "ui/touch/btn_toggle.h"

#include "core/helpers/views.h"

namespace game {

void BtnToggle::OnCreate() {
    Btn = GetNode().Get<Button>();
    BtnName = Btn->Caption();
    Btn->SetAction(*this, [this] { Click(); });
}

void BtnToggle::Toggle(AutoBattleToggleValue value) {
    using enum AutoBattleToggleValue;
    IsChecked = value;
    ToggleOldButtonColor(*Btn, value != None);
    BtnName->SetCaption(value == Full ? "Full Auto" : value == CardsOnly ? "Cards Auto" : "Auto");
}

void BtnToggle::Toggle() {
    using enum AutoBattleToggleValue;
    // None leads to CardsOnly, CardsOnly to Full, and Full back to None.
    Toggle(IsChecked == None ? CardsOnly : IsChecked == CardsOnly ? Full : None);
}

void BtnToggle::Click() {
    Toggle();
    // The state has already advanced, so OnClick reads the new value in IsChecked.
    if (const Action action = OnClick) action();
}

}  // namespace game
