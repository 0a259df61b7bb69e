/*
 * Runs the home scene: start-up applies the held account through the same path as a received
 * message, and handlers then get this manager to work on. `SetPlayer` swaps the client's copy and
 * passes it to the shell. The backdrop follows a list of open panels: `DimBehind` adds to it,
 * `Undim` takes away, and the end of each frame clears out panels that were hidden some other way.
 */
#include "core/home/main_screen_manager.h"

#include "core/audio/audio_manager.h"
#include "core/home/intro_camera_callback_listener.h"
#include "core/net/network_persistor.h"
#include "core/panels/notification_panel.h"
#include "core/panels/panel_base.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/state/resource_consts.h"
#include "core/translation/translate.h"
#include "engine/render3d/world_renderer.h"
#include "model/messages/lobby_messages.h"
#include "ui/shell/ui_container.h"

namespace game {

void MainScreenManager::OnStart() {
    AudioManager->Load("MainScene");
    // The order counts: `SetPlayer` writes to `UiContainer`, so that is set up before the account
    // is loaded, and `RejoinLobby` reads the `Player` that the load provides.
    UiContainer->Init(*this);
    Load();
    ChangePPBasedOnQuality();
    RejoinLobby();
}

void MainScreenManager::Load() {
    if (IsLoaded) return;
    Listen();
    Receive(FirstPeer, NetworkPersistor->ResumePlayerProgressModel.value());
    // Set only once `Receive` has returned, so if that throws, a later call tries again.
    IsLoaded = true;
    // Only the end of the opening camera move runs these two, the tutorial check before the level
    // locks. The level is read at that time, not now.
    IntroCameraCallbackListener->CallbackAction.Add(*this, [this] { CheckForMainScreenTutorialEvents(); });
    IntroCameraCallbackListener->CallbackAction.Add(*this, [this] { UiContainer->LockByLevel(Player->Level); });
}

void MainScreenManager::RejoinLobby() {
    const Shared<MultiplayerLobbyModel> lobby = Globals::Get().MultiplayerModel;
    // Without a lobby to return to, nothing is sent and no overlay appears.
    if (!lobby) return;
    Request(MultiplayerLobbyChangePlayerModel{.LobbyId = lobby->LobbyId,
                                              .PlayerId = Player->PlayerId,
                                              .Status = MultiplayerChangePlayerStatus::Unknown,
                                              .BattleData = lobby->BattleData,
                                              .BattleMode = lobby->BattleMode});
}

void MainScreenManager::Dispatch(IEventFactory& handler, const BaseModel2& message, const Sender& peer) {
    // Passes itself as the home scene's manager, so a handler can reach the members that the base
    // class lacks.
    handler.Construct(message, peer, *this);
}

void MainScreenManager::SetLoadingScreen(bool isOn) {
    constexpr float timeoutSeconds = 30;
    if (!isOn) return LoadingScreen->Close();
    LoadingScreen->Show(timeoutSeconds, [this] {
        AnnouncementPanel->ShowReconnect(Translate::String("It appears the internet connection has timed out."), true);
    });
}

void MainScreenManager::SetPanelScreenFadeout(bool isOn) {
    PanelScreenFadeOut->SetActive(isOn);
}

void MainScreenManager::DimBehind(PanelBase& panel) {
    // A panel is listed once however often it asks, so a single `Undim` is enough to release it.
    if (std::ranges::none_of(_dimmedBy, [&](const auto& dimmer) { return dimmer.Get() == &panel; })) {
        _dimmedBy.emplace_back(&panel);
    }
    SetPanelScreenFadeout(true);
}

void MainScreenManager::Undim(const PanelBase& panel) {
    // A panel that was not dimming changes nothing here, so its closing cannot take away a
    // backdrop that was switched on directly.
    if (std::erase_if(_dimmedBy, [&](const auto& dimmer) { return dimmer.Get() == &panel; }) == 0) return;
    if (_dimmedBy.empty()) SetPanelScreenFadeout(false);
}

void MainScreenManager::ClearBackdrop() {
    // The list is emptied too, so a later `Undim` of these panels does nothing and the check at
    // the end of the frame does not report them.
    _dimmedBy.clear();
    SetPanelScreenFadeout(false);
}

void MainScreenManager::OnLateFrame() {
    // Remembers whether there was any panel before the sweep. Without this, an empty list would
    // switch off, in every frame, a backdrop set through `SetPanelScreenFadeout` alone.
    const size_t dimming = _dimmedBy.size();
    std::erase_if(_dimmedBy, [](const Handle<PanelBase>& dimmer) {
        if (dimmer && dimmer->IsActive()) return false;
        LogError("{} was hidden without its Close, which would have taken away the dimming behind it",
                 dimmer ? dimmer->GetNode().Path() : std::string{"A panel"});
        // Dropped from the list after being logged, so each case is reported once and not in every
        // frame.
        return true;
    });
    if (dimming > 0 && _dimmedBy.empty()) SetPanelScreenFadeout(false);
}

void MainScreenManager::DialogActivation(bool isOn) {
    ConnectedManager::DialogActivation(isOn);
    // The models are hidden while a dialogue is on and come back when it ends.
    ModelHolder->SetActive(!isOn);
}

void MainScreenManager::SetPlayer(const Shared<model::Player>& player) {
    if (!player) return engine::LogWarning("A reply came without its player; the client keeps its own copy");
    Player = player;
    UiContainer->SetPlayer(player, *this);
    // Only the first player stands the heroes; later replies leave them as they are instead of
    // shuffling them again. A null player returns above and does not use up this first time.
    if (std::exchange(_firstLoad, false)) SetMainScreenHeroes();
}

void MainScreenManager::ChangePPBasedOnQuality() {
    World::Get<WorldRenderer>().QualityLevel = Prefs::Quality.Get();
}

// This and the two functions below return references into the shared tables, so no list is copied.
const List<Shared<Hero>>& MainScreenManager::HeroDb() {
    return ResourceConsts::Get().HeroList;
}

const List<Shared<Card>>& MainScreenManager::CardDb() {
    return ResourceConsts::Get().CardList;
}

const List<Shared<Player>>& MainScreenManager::StoryModeList() {
    return ResourceConsts::Get().NpcList;
}

}  // namespace game
