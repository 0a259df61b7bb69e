/*
 * Shows the servers as a scrolling list and restarts the start scene on the chosen one. The panel
 * keeps the sorted entries, the list asks for a row by index, and a row remembers just the id that
 * its click passes to `SwitchServer`.
 */
#include "core/start/servers/server_panel.h"

#include "core/scenes/scene_loader.h"
#include "core/start/sign_in/auth.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"

namespace game {

void SwitchServer(int32_t id) {
    Prefs::LoginServer.Set(id);
    Prefs::LoginMethod.Set(LoginMethod::None);
    Globals::Get().LogOut();
    SceneLoader::LoadEndpoint(SceneEndpoint::Start);
}

void ServerObject::Show(const ServerResult& entry) {
    _id = entry.Id;
    Title->SetText(entry.ServerLocation.Text());
    Status->SetCaption(entry.IsOnline ? "Online" : "Offline");
    Status->SetColor(entry.IsOnline ? OnlineColor : OfflineColor);
    Button->SetAction(*this, [this] { Click(); });
}

void ServerPanel::Show(const List<ServerResult>& servers, Action onExit) {
    ExitBtn->SetAction(*this, [this, onExit = std::move(onExit)] {
        Close();
        if (onExit) onExit();
    });
    // Rows are filled again while the list scrolls, long after this call, so the panel needs its
    // own copy. The stable sort leaves entries with equal ids in the order given.
    _servers.assign(servers.begin(), servers.end());
    std::ranges::stable_sort(_servers, {}, &ServerResult::Id);
    Holder->SetItems<ServerObject>(*this, static_cast<int>(_servers.size()), [this](ServerObject& row, int index) {
        row.Show(_servers.at(static_cast<size_t>(index)));
    });
    Holder->ScrollToStart();
    SetActive(true);
}

}  // namespace game
