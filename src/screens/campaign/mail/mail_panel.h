#pragma once

#include "core/net/reply_handlers.h"
#include "core/panels/panel_base.h"
#include "model/messages/progress_messages.h"

namespace game {

class QuestPanelObject;

/// The mail whose attachments have not been claimed.
class MailPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    /// The server has answered the last claim; a refused mail can be claimed again.
    void SettleClaim(bool isGranted);

    Handle<Node> Holder;
    WIRED(Holder)

private:
    void OnClose() override;
    void Claim(const Shared<Quest>& mail, QuestPanelObject& row);
    Action ClaimAction(const Shared<Quest>& mail, QuestPanelObject& row);

    // The claim that has no answer yet.
    Shared<Quest> _claimedMail;
    Handle<QuestPanelObject> _claimedRow{SetInCode};
};

/// The answer to a claim of mail.
class MailClaimEvent : public ReplyEvent<MailClaimModel> {
    void OnHome(const Model& reply, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
