/*
 * Fills one reusable dialog: each Show sets the buttons and whether they offer a real choice, then
 * Present sets title, text and dismissal and brings the panel up. Because the widgets keep their
 * state between shows, a new dialog has to overwrite or hide what an earlier one left.
 */
#include "core/panels/announcement_panel.h"

#include "core/scenes/scene_loader.h"
#include "core/translation/translate.h"

namespace game {

void AnnouncementPanel::Show(std::string data) {
    SetButton(*Ok, Translate::String("Ok"), [this] { Close(); });
    Cancel->SetActive(false);
    _offersChoice = false;
    Present(std::move(data), {}, true);
}

void AnnouncementPanel::Show(std::string message, Action positiveAction, Action negativeAction, std::string positive,
                             std::string negative, bool isCancellable) {
    _offersChoice = positiveAction || negativeAction;
    // Filled in only after the choice was worked out, or this plain close would count as a choice
    // too.
    if (!negativeAction) negativeAction = [this] { Close(); };
    SetButton(*Ok, positive == "Ok" ? Translate::String(positive) : positive, std::move(positiveAction));
    SetButton(*Cancel, negative == "Cancel" ? Translate::String(negative) : negative, std::move(negativeAction));
    if (TapToClose) TapToClose->SetActive(isCancellable);
    Present(std::move(message), {}, isCancellable);
}

void AnnouncementPanel::Show(std::string message, Action positiveAction, std::string positiveBtnName, std::string title,
                             std::string cancel, bool cancellable) {
    _offersChoice = static_cast<bool>(positiveAction);
    SetButton(*Ok, std::move(positiveBtnName), std::move(positiveAction));
    SetButton(*Cancel, cancel, [this] { Close(); });
    // Must follow SetButton, which turns the button on again; an empty label, as ShowReconnect
    // gives, then hides it.
    Cancel->SetActive(!cancel.empty());
    Present(std::move(message), std::move(title), cancellable);
}

void AnnouncementPanel::ShowReconnect(std::string message, bool cancellable) {
    const Action reconnect = [] { SceneLoader::LoadEndpoint(SceneEndpoint::Start); };
    Show(std::move(message), reconnect, Translate::String("Reconnect"), Translate::String("ERROR"), "", cancellable);
}

void AnnouncementPanel::SetButton(Button& button, std::string label, Action action) {
    button.SetText(std::move(label));
    // Earlier handlers go first, so a button given no action does nothing when pressed, rather
    // than what the last dialog asked.
    button.OnClick.Clear();
    if (action) button.SetAction(*this, std::move(action));
    button.SetActive(true);
}

void AnnouncementPanel::Present(std::string message, std::string title, bool isCancellable) {
    IsCancellable = isCancellable;
    // An earlier dialog's title would stand over a message that it does not belong to.
    Title->SetText(title.empty() ? Translate::String("NOTIFICATION") : std::move(title));
    // The hint of an earlier show must not promise what this one refuses.
    if (TapToClose && !isCancellable) TapToClose->SetActive(false);
    Data->SetText(std::move(message));
    PanelBase::Show();
}

void AnnouncementPanel::OnPointerClick(const Press&) {
    // A tap closes the dialog without running the negative action.
    if (IsCancellable) Close();
}

std::string ConnectionFaultText(ConnectionFault fault) {
    static constexpr std::array messages{
        "It appears the internet connection has timed out.\nMessage: Network Error",
        "It appears the internet connection has timed out.\nMessage: Network Receive Unconnected",
        "It appears the internet connection has timed out.\nMessage: Peer Disconnected"};
    // The enum value is the index, so the messages must keep the enum's order: PeerDisconnected is
    // 2 and takes the third. A value past the end makes at() throw.
    return Translate::String(messages.at(static_cast<size_t>(fault)));
}

void ShowConnectionDialog(AnnouncementPanel& dialog, ConnectionFault fault) {
    dialog.ShowReconnect(ConnectionFaultText(fault), false);
}

}  // namespace game
