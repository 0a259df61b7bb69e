/*
 * Handles the server's answer to a LinkAccountModel request. It takes down the loading screen that
 * the request put up and shows a dialog for the result. When the account is linked elsewhere, the
 * dialog offers Override, which gets another code from the settings panel's login service and
 * sends the request again with Overwrite set. The answer to that request arrives here too.
 */
#include "ui/settings/link_account_event.h"

#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/platform/device.h"
#include "ui/settings/settings_panel.h"

namespace game {
namespace {

enum ReturnCode { Linked = 200, Refused = 400, ServerError = 500, LinkedElsewhere = 1011 };

void Override(int32_t accountType, MainScreenManager& manager) {
    manager.AnnouncementPanel->Close();
    manager.SetLoadingScreen(true);
    IAuth* service = manager.SettingsPanel->authPortal.get();
    if (!service) return;
    service->GetAnotherServerAuthCode([accountType, home = Handle{manager}](const std::string& code) {
        // With an empty code no request is sent, so no reply would take down the loading screen;
        // it has to happen here.
        if (code.empty()) {
            home->SetLoadingScreen(false);
            home->AnnouncementPanel->Show(Translate::String("Platform failed to authenticate."));
            return;
        }
        home->Send(LinkAccountModel{.AccountType = accountType,
                                    .DeviceId = World::Get<Device>().UniqueIdentifier(),
                                    .LinkAccountAuth = code,
                                    .Overwrite = true});
    });
}

}  // namespace

void LinkAccountEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    AnnouncementPanel& dialog = *manager.AnnouncementPanel;
    switch (reply.ReturnCode) {
        case Linked:
            dialog.Show(Translate::String("Link Success."));
            // SettingsPanel reads this flag when it is shown and hides the Google button for a
            // linked account.
            manager.Player->SetIsLinkedAccount(true);
            Prefs::LoginMethod.Set(reply.AccountType);
            manager.SettingsPanel->Close();
            break;
        case Refused:
            dialog.Show(Translate::String(
                "Link failed, there was an issue with the login credentials. If this happens again please contact "
                "customer support. Code 400"));
            break;
        case ServerError:
            dialog.Show(Translate::String(
                "Link failed, there was an unknown error. If this happens again please contact customer support. "
                "Code 500"));
            break;
        case LinkedElsewhere:
            dialog.Show(
                Translate::String("The account you're linking to is already linked to another account. Tap `Override` "
                                  "to remove the linked account. Warning: This cannot be undone!"),
                [accountType = reply.AccountType, &manager] { Override(accountType, manager); },
                Translate::String("Override"), Translate::String("WARNING"), Translate::String("Cancel"), true);
            break;
        // Another code shows no dialog, but the loading screen is already down by now.
        default: break;
    }
}

}  // namespace game
