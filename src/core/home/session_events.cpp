/*
 * Handles server messages about the session, mostly in the home scene. A greeting is passed to the
 * persistent connection, a created battle is stored in the globals before its scene loads, and an
 * error opens the notification dialog. A level-up sets its text at once, but a routine holds the
 * panel back until the home screen has finished greeting.
 */
#include "core/home/session_events.h"

#include "core/home/main_screen_manager.h"
#include "core/net/network_persistor.h"
#include "core/panels/notification_panel.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"

namespace game {
namespace {

/// Brings the notice up once nothing else is greeting the player.
Routine AnnounceLevel(Handle<MainScreenManager> home) {
    // The messages queued behind this one, and the tutorial chain, run later in this frame.
    co_await NextFrame();
    co_await Until([&] { return !home->IsGreeting(); });
    // The qualified call is needed because the panel's own Show overloads hide the one without
    // arguments.
    home->LevelNotificationPanel->PanelBase::Show();
    co_await Until([&] { return !home->LevelNotificationPanel->IsActive(); });
    // Cleared before the follow-up runs, so the follow-up no longer finds a notice pending.
    home->LevelNotice = {};
    if (const Action after = std::exchange(home->AfterLevelNotice, nullptr)) after();
}

}  // namespace

void ConnectionStateEvent::Answer(const Model& state, const Sender& peer) {
    const Handle<NetworkPersistor> connection = FindInWorld<NetworkPersistor>();
    if (state.IsConnected) {
        connection->SendOpeningRequest(peer.value());
    } else {
        connection->OnPeerDisconnected(peer.value_or(TNetPeer{}), "Peer Disconnected");
    }
}

void CreateGameEvent::OnHome(const Model& game, const Sender&, MainScreenManager& manager) {
    manager.LeavingForBattle();
    // The battle connection sends this model as its opening request, so it must be in place before
    // the scene changes.
    Globals::Get().GameModel = Make<CreateGameModel>(game);
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
}

void ErrorEvent::OnHome(const Model& error, const Sender&, MainScreenManager& manager) {
    manager.NotificationPanel->Show(manager, Translate::String("ERROR"), error.Message, true);
    manager.SetLoadingScreen(false);
}

void LevelUpEvent::OnHome(const Model&, const Sender&, MainScreenManager& manager) {
    manager.LevelNotificationPanel->Show(std::to_string(manager.Player->Level));
    manager.LevelNotice = manager.StartRoutine(AnnounceLevel(manager));
}

}  // namespace game
