#include "screens/campaign/mail/mail_panel.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "ui/shell/ui_container.h"

namespace game {

void MailPanel::Show(MainScreenManager& manager) {
    _claimedRow = nullptr;
    manager.QuestObjectPool->Reclaim(*Holder);
    for (const Shared<Quest>& mail : manager.Player->MailList) {
        if (!mail || mail->Claimed) continue;
        QuestPanelObject& row = manager.QuestObjectPool->PullFromPool(*Holder);
        row.Show(mail->Title, mail->Description, mail->Current, mail->Max, ClaimAction(mail, row), false,
                 mail->RewardPool, manager, false, QuestPanelObject::OwnTexts);
    }
    PanelBase::Show(manager);
}

Action MailPanel::ClaimAction(const Shared<Quest>& mail, QuestPanelObject& row) {
    return [this, mail, &row] { Claim(mail, row); };
}

void MailPanel::Claim(const Shared<Quest>& mail, QuestPanelObject& row) {
    MainScreenManager& manager = *_manager;
    manager.AudioManager->MenuSFX->PlayButton1();
    manager.Request(MailClaimModel{.PlayerId = manager.Player->PlayerId, .MailId = mail->Identifier, .Claim = true});
    SetClaimed(manager.Player->MailList, mail->Identifier, true);
    row.ShowClaimSent();
    _claimedMail = mail;
    _claimedRow = row;
}

void MailPanel::SettleClaim(bool isGranted) {
    const Shared<Quest> mail = std::exchange(_claimedMail, nullptr);
    if (!mail || isGranted) return;
    SetClaimed(_manager->Player->MailList, mail->Identifier, false);
    if (_claimedRow) _claimedRow->Claimable(ClaimAction(mail, *_claimedRow));
}

void MailPanel::OnClose() {
    _manager->CheckForMainScreenTutorialEvents();
    _manager->SetPanelScreenFadeout(false);
}

void MailClaimEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    manager.UiContainer->MailPanel->SettleClaim(reply.Claim);
    if (reply.Claim && !reply.Rewards.IsNull()) ShowClaimedRewards(manager, reply.Rewards, reply.EquipmentGained);
}

}  // namespace game
