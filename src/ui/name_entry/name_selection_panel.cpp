/*
 * Takes a name from the button or from the input field, both of which lead to `SubmitName`. A name
 * that fails a check brings up a notification and leaves the panel open. An accepted one is stored
 * locally, sent to the server, and the panel closes without waiting for an answer.
 */
#include "ui/name_entry/name_selection_panel.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "engine/render/text/utf8.h"
#include "model/messages/session_messages.h"

namespace game {
namespace {

/// The servers count a name's length in UTF-16 code units.
size_t CodeUnits(std::string_view text) {
    size_t units = 0;
    // `DecodeUtf8` moves `offset` on. Characters above 0xFFFF need a surrogate pair, so one letter
    // and one emoji count as 1 + 2 = 3 units and reach the minimum.
    for (size_t offset = 0; offset < text.size();) units += DecodeUtf8(text, offset) > 0xFFFF ? 2 : 1;
    return units;
}

/// Empty for an acceptable name.
std::string ObjectionTo(std::string_view name) {
    if (name.empty()) return Translate::String("Player name cannot be empty!");
    if (CodeUnits(name) < 3) return Translate::String("Player name must be at least 3 characters!");
    // Together with the check above, this lets 3 to 44 units through.
    if (CodeUnits(name) >= 45) return Translate::String("Player name must be less than 45 characters!");
    const auto forbidden = NameSelectionPanel::ValidateSanitize(name);
    if (!forbidden) return "";
    // A space is spelled out, since it could not be seen at the end of the message.
    return Translate::String("Player name must not contain") + " " +
           (*forbidden == ' ' ? Translate::String("Space") : std::string{*forbidden});
}

}  // namespace

std::optional<char> NameSelectionPanel::ValidateSanitize(std::string_view name) {
    constexpr std::string_view forbidden = "\"\\!@#$%^&*()[]{}+=;:'/><.,`~|? ";
    // Searches the list for the name's characters, not the other way round, so the list's order
    // decides: "a b!" reports the exclamation mark, as the space comes last. The list is plain
    // ASCII, so no byte of a longer UTF-8 character can match.
    const size_t first = forbidden.find_first_of(name);
    return first == forbidden.npos ? std::nullopt : std::optional{forbidden[first]};
}

void NameSelectionPanel::Show(MainScreenManager& manager, Action onClose) {
    _onClose = std::move(onClose);
    Show(manager);
}

void NameSelectionPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    Submit->SetAction(*this, [this] { SubmitName(); });
    // The panel can be shown again, and a handler left from before would submit the name twice.
    Input->OnSubmit.Clear();
    Input->OnSubmit.Add(*this, [this](const std::string&) { SubmitName(); });
    Input->Focus();
}

void NameSelectionPanel::SubmitName() {
    MainScreenManager& manager = *_manager;
    const std::string name = Input->Text();
    if (const std::string objection = ObjectionTo(name); !objection.empty()) {
        return manager.NotificationPanel->Show(manager, Translate::String("ERROR"), objection, true);
    }
    manager.AudioManager->MenuSFX->PlayButton1();
    // The player, the manager and the globals each keep a copy of the name, so all three change
    // together.
    manager.Player->PlayerName = manager.PlayerName = Globals::Get().PlayerName = name;
    manager.SetPlayer(manager.Player);
    manager.Send(ChangeUsernameModel{.PlayerId = manager.Player->PlayerId, .NewName = name});
    Close();
}

void NameSelectionPanel::OnClose() {
    // Runs a copy, since the action may show the panel again and so replace `_onClose`.
    if (const Action onClose = _onClose) onClose();
}

}  // namespace game
