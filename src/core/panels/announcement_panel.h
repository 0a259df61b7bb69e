#pragma once

#include "core/panels/panel_base.h"

namespace game {

/// The confirmation dialog. Texts are shown as given, and no action closes the dialog by itself.
class AnnouncementPanel : public PanelBase, public PointerHandler {
public:
    /// One button, which closes it. A dialog given no title is headed "NOTIFICATION".
    void Show(std::string data);
    /// Two buttons; without a negative action the second closes it. "Ok" and "Cancel" are translated here.
    void Show(std::string message, Action positiveAction, Action negativeAction, std::string positive = "Ok",
              std::string negative = "Cancel", bool isCancellable = true);
    /// With a title, and a second button that closes it unless `cancel` is empty.
    void Show(std::string message, Action positiveAction, std::string positiveBtnName, std::string title,
              std::string cancel, bool cancellable);

    /// Under "ERROR", with one button that goes back to the start scene.
    void ShowReconnect(std::string message, bool cancellable);

    Handle<Label> Data, Title;
    Handle<Button> Ok, Cancel;
    OptionalHandle<Label> TapToClose;
    WIRED(Data, Title, Ok, Cancel, TapToClose)

    /// Whether a tap on the background closes it.
    bool IsCancellable = false;

    /// Whether it is shown with a button that does more than close it, such as a way back to the servers.
    bool OffersChoice() const { return IsActive() && _offersChoice; }

private:
    void OnPointerClick(const Press&) override;
    void Present(std::string message, std::string title, bool isCancellable);
    void SetButton(Button& button, std::string label, Action action);

    bool _offersChoice = false;
};

/// How a connection ended.
enum class ConnectionFault { NetworkError, ReceiveUnconnected, PeerDisconnected };

/// What the player is told, translated.
std::string ConnectionFaultText(ConnectionFault fault);

/// The dialog for a lost connection, which cannot be dismissed.
void ShowConnectionDialog(AnnouncementPanel& dialog, ConnectionFault fault);

}  // namespace game
