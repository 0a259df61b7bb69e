/*
 * Draws the inn from the player's HeroInnRecord, which is its only source of state. Show chooses
 * between the offer, the daily tasks, the claim and an empty notice, and the buttons it wires send
 * messages to the server. The two reply events put the returned record on the player and call Show
 * again, so a change reaches the screen through the record and not through the buttons.
 */
#include "screens/heroes/inn/hero_inn_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "model/rules/hero_costs.h"
#include "model/values/arithmetic.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/heroes/hero_spawner.h"
#include "ui/prices/currency_holder.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

// A missing record, an id of zero and the NoOffer id all count as no hero. Code that dereferences
// the record relies on this check having passed.
bool HasOffer(const Shared<HeroInn>& inn) {
    return inn && inn->HeroId != 0 && inn->HeroId != HeroInn::NoOffer;
}

/// Caps the value where it is stored.
void ShowBar(FillBar& bar, Label& text, int32_t& value, int32_t maximum) {
    // With a maximum of 5, a stored 7 becomes 5, which gives a full bar and the text 5/5. The
    // maximum is a divisor and must not be zero.
    value = std::min(value, maximum);
    bar.SetFill(static_cast<float>(value) / static_cast<float>(maximum));
    text.SetText(fmt::format("{}/{}", value, maximum));
}

}  // namespace

void HeroInnPanel::WireFields(Wirer& wirer) {
    WIRE(acceptObject, acceptText, acceptButton, mainObject, donateText, donateButton, donateCurrency);
    WIRE(helperText, helperProgress, helperProgressText, bossText, bossProgress, bossProgressText);
    WIRE(totalProgress, totalProgressText, altCamera, holder, Shell);
}

void HeroInnPanel::Show(MainScreenManager& manager) {
    // This comes first because Format and the button actions read the manager from the field.
    _manager = manager;
    const Shared<HeroInn> inn = manager.Player->HeroInnRecord;
    if (HasOffer(inn)) {
        // An accepted pact below InnPactProgress shows the tasks. ShowOffer takes both other
        // cases: a pact not yet accepted, and one that is complete and waits to be claimed.
        inn->Accepted && inn->Progress < InnPactProgress ? ShowProgress(*inn) : ShowOffer(*inn);
        SetHeroModel(inn->HeroId);
    } else {
        ShowAcceptPanel(true);
        acceptText->SetText(Translate::String("There are no available heroes for you today. Check back tomorrow!"));
        acceptButton->SetInteractable(false);
        holder->Hide();
    }
    PanelBase::Show(manager);
    ClearBackdrop();
    altCamera->SetActive(true);
    Shell->SetActive(false);
}

void HeroInnPanel::OnClose() {
    Shell->SetActive(true);
    altCamera->SetActive(false);
    // Accepting, donating or claiming may have changed the record while the panel was open, so the
    // dot is worked out again on the way out.
    CheckForHeroInnNotifications(*_manager);
}

void HeroInnPanel::CheckForHeroInnNotifications(MainScreenManager& manager) {
    const Shared<HeroInn>& inn = manager.Player->HeroInnRecord;
    // The dot goes out only for an accepted pact whose donation is made and whose progress is
    // still short, since then no button here has anything to do.
    const bool isDue = HasOffer(inn) && (!inn->Accepted || !inn->DonationClaimed || inn->Progress >= InnPactProgress);
    GetNotificationButton(*manager.UiContainer->HeroInnButton).SetNotification(isDue);
}

void HeroInnPanel::ShowAcceptPanel(bool flag) const {
    acceptObject->SetActive(flag);
    mainObject->SetActive(!flag);
}

// The same button and the same message serve for accepting and for claiming; only the text and the
// loading screen differ.
void HeroInnPanel::ShowOffer(const HeroInn& inn) {
    ShowAcceptPanel(true);
    acceptText->SetText(inn.Accepted ? Format("Congrats!", "will now join your party!")
                                     : Format("Would you like to accept a pact to have", "join your party?"));
    acceptButton->SetInteractable(true);
    // The flag is captured by value, because a reply may replace the record before the button is
    // tapped.
    acceptButton->SetAction(*this, [this, isClaim = inn.Accepted] {
        if (isClaim) _manager->SetLoadingScreen(true);
        _manager->Send(HeroInnAcceptModel{.PlayerId = _manager->Player->PlayerId});
    });
}

// The record is not const here because ShowBar writes the capped values back into it.
void HeroInnPanel::ShowProgress(HeroInn& inn) {
    ShowAcceptPanel(false);
    donateText->SetText(Format("Donate Gold daily to help persuade", "to join your party.") +
                        (inn.DonationClaimed ? "\n1/1" : "\n0/1"));
    helperText->SetText(Format("Use", "in battle as a helper so they get used to working with your party."));
    bossText->SetText(Format("Join a party and fight a boss to prove to", "that you like to do fun stuff!"));
    donateButton->SetInteractable(!inn.DonationClaimed);
    donateButton->SetAction(*this,
                            [this] { _manager->Request(HeroInnDonateModel{.PlayerId = _manager->Player->PlayerId}); });
    // The button says whether today's gift is made; the tag, as every price does, whether the gold is there.
    donateCurrency->Show(InnDonationGold, "GC", _manager->Player->Gold >= InnDonationGold);
    ShowBar(*helperProgress, *helperProgressText, inn.HelperProgress, HeroInn::HelpsNeeded);
    ShowBar(*bossProgress, *bossProgressText, inn.BossProgress, HeroInn::BossFightsNeeded);
    ShowBar(*totalProgress, *totalProgressText, inn.Progress, InnPactProgress);
}

void HeroInnPanel::SetHeroModel(int32_t heroId) {
    // The animation is set in the callback given to Load, not straight after the call.
    holder->Load(heroId, 0, [this] { holder->SetCasualAnimation(0); });
}

std::string HeroInnPanel::Format(const char* before, const char* after) const {
    // The id comes from the player's record and not from an argument, so this may only run while
    // that record holds an offer.
    const int32_t heroId = _manager->Player->HeroInnRecord->HeroId;
    const Shared<Hero> hero = ResourceConsts::FindHero(heroId);
    const std::string name = hero ? Translate::String(hero->HeroName) : HeroResourceHolder::GetNameFromId(heroId);
    return Translate::String(before) + " " + name + " " + Translate::String(after);
}

void HeroInnAcceptEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.Refresh) return;
    // The record is stored before Show, which reads it from the player. Without one in the reply,
    // the panel stays as it was.
    manager.Player->HeroInnRecord = reply.Refresh;
    manager.UiContainer->HeroInnPanel->Show(manager);
}

void HeroInnDonateEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    if (!reply.Refresh) return;
    manager.Player->HeroInnRecord = reply.Refresh;
    // The gold is lowered before Show, so that the price tag is compared with what is left after
    // the gift.
    manager.Player->Gold = SaturatingSubtract(manager.Player->Gold, InnDonationGold);
    manager.SetPlayer(manager.Player);
    manager.UiContainer->HeroInnPanel->Show(manager);
}

}  // namespace game
