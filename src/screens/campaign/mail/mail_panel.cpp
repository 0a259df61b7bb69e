/*
 * Lists the player's unclaimed mail and marks a mail as claimed before the server has agreed.
 * Claim sets the mark at once and remembers the mail in _claimedMail. MailClaimEvent passes the
 * server's answer to SettleClaim, which forgets the mail if the claim was granted and takes the
 * mark back if not.
 */
#include "screens/campaign/mail/mail_panel.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "ui/shell/ui_container.h"

namespace game {

void MailPanel::Show(MainScreenManager& manager) {
    _claimedMail = nullptr;
    _mail = manager.Player->MailList.Where([](const Shared<Quest>& mail) { return mail && !mail->Claimed; });
    Holder->SetItems<QuestPanelObject>(*this, _mail.Count(), [this, &manager](QuestPanelObject& row, int index) {
        const Shared<Quest>& mail = _mail[static_cast<size_t>(index)];
        Action claim;
        // _mail is picked once per Show, so a mail claimed since then still has its row here, but
        // without a claim action.
        if (!mail->Claimed) claim = [this, mail, &row] { Claim(mail, row); };
        row.Show(mail->Title, mail->Description, mail->Current, mail->Max, std::move(claim), false, mail->RewardPool,
                 manager, false, QuestPanelObject::OwnTexts);
        if (mail->Claimed) row.ShowClaimSent();
    });
    Holder->ScrollToStart();
    PanelBase::Show(manager);
}

void MailPanel::Claim(const Shared<Quest>& mail, QuestPanelObject& row) {
    MainScreenManager& manager = *_manager;
    manager.AudioManager->MenuSFX->PlayButton1();
    manager.Request(MailClaimModel{.PlayerId = manager.Player->PlayerId, .MailId = mail->Identifier, .Claim = true});
    // The row's record may belong to a copy of the player that has since been replaced.
    mail->Claimed = true;
    SetClaimed(manager.Player->MailList, mail->Identifier, true);
    row.ShowClaimSent();
    _claimedMail = mail;
}

void MailPanel::SettleClaim(bool isGranted) {
    // Taken out of the field, so that a claim is settled no more than once.
    const Shared<Quest> mail = std::exchange(_claimedMail, nullptr);
    if (!mail || isGranted) return;
    // Both marks that Claim set are taken back before the refresh, since a row gets its claim
    // action only for unclaimed mail.
    mail->Claimed = false;
    SetClaimed(_manager->Player->MailList, mail->Identifier, false);
    Holder->Refresh();
}

void MailPanel::OnClose() {
    _manager->CheckForMainScreenTutorialEvents();
}

void MailClaimEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    manager.UiContainer->MailPanel->SettleClaim(reply.Claim);
    if (reply.Claim && !reply.Rewards.IsNull()) ShowClaimedRewards(manager, reply.Rewards, reply.EquipmentGained);
}

}  // namespace game
