/*
 * Shows the chance and the price of a fusion and sends a press of the button to the derived tab's
 * `Combine`. A derived tab calls `ShowOffer` or `ShowNoOffer` to match its picks.
 */
#include "screens/heroes/blacksmith/fusion_tab.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "ui/prices/currency_holder.h"

namespace game {

void FusionTab::WireFields(Wirer& wirer) {
    WIRE(RightSideHolder, SuccessChance, CombineBtn, CurrencyHolder);
}

void FusionTab::OnCreate() {
    CombineBtn->SetAction(*this, [this] {
        _manager->AudioManager->MenuSFX->PlayButton2();
        Combine();
    });
}

void FusionTab::ShowOffer(int32_t percent, int32_t gold) const {
    SuccessChance->SetText(fmt::format("{} {}%", Translate::String("Success Chance:"), percent));
    CurrencyHolder->Show(gold, "GC");
    CombineBtn->SetInteractable(true);
}

void FusionTab::ShowNoOffer() const {
    ShowOffer(0, 0);
    // `ShowOffer` switches the button on, so this has to come after it.
    CombineBtn->SetInteractable(false);
}

}  // namespace game
