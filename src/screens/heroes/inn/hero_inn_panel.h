#pragma once

#include "core/net/reply_handlers.h"
#include "core/panels/panel_base.h"
#include "model/messages/progress_messages.h"

namespace game {

class CurrencyHolder;
class HeroSpawner;

/// The inn, where the player makes a pact with the hero of the day and wins that hero over by daily tasks.
class HeroInnPanel : public PanelBase {
public:
    /// Opens or redraws it.
    void Show(MainScreenManager& manager) override;
    /// Shows the dot on the home screen's button while there is something to accept, donate or claim.
    static void CheckForHeroInnNotifications(MainScreenManager& manager);

    Handle<Node> acceptObject, mainObject, altCamera;
    /// The home screen's own controls, which are hidden meanwhile.
    Handle<Node> Shell;
    Handle<Label> acceptText, donateText, helperText, bossText, helperProgressText, bossProgressText, totalProgressText;
    Handle<Button> acceptButton, donateButton;
    Handle<FillBar> helperProgress, bossProgress, totalProgress;
    Handle<CurrencyHolder> donateCurrency;
    Handle<HeroSpawner> holder;
    void WireFields(Wirer& wirer);

private:
    void OnClose() override;
    void ShowAcceptPanel(bool flag) const;
    void ShowOffer(const HeroInn& inn);
    void ShowProgress(HeroInn& inn);
    void SetHeroModel(int32_t heroId);
    /// The offered hero's name between two translated pieces.
    std::string Format(const char* before, const char* after) const;
};

/// Takes the inn's record after a pact was accepted or its hero claimed.
class HeroInnAcceptEvent : public ReplyEvent<HeroInnAcceptModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

/// Takes the inn's record after a donation, and pays for that from the client's copy.
class HeroInnDonateEvent : public ReplyEvent<HeroInnDonateModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
