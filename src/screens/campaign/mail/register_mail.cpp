/*
 * Adds the mail panel and the handler of claim answers to the registrar.
 */
#include "core/registrar.h"
#include "screens/campaign/mail/mail_panel.h"

namespace game {

void RegisterMail(Registrar& add) {
    add.Components.Add<MailPanel>();
    add.Handlers.Add<MailClaimEvent>();
}

}  // namespace game
