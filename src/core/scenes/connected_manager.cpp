/*
 * Runs the connection side of a scene that plays online. `OnCreate` looks for the connection that
 * the loading scene left in the world, and `Listen` makes this manager its listener. From then on
 * text is parsed, matched to a handler by message type and passed to the scene's own `Dispatch`,
 * while a lost connection ends in a dialog. `Listen` and `NetClient` dereference the connection,
 * so they need an `OnCreate` that found one.
 */
#include "core/scenes/connected_manager.h"

#include "core/net/network_persistor.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/memory.h"
#include "engine/platform/window.h"
#include "engine/render3d/world_renderer.h"
#include "model/messages/session_messages.h"
#include "screens/campaign/dialogue/dialog_animator.h"
#include "screens/campaign/quests/quest_notification.h"
#include "screens/campaign/tutorial/tutorial_manager.h"
#include "social/chat/chat_manager.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/help/help_panel.h"
#include "ui/pools/card_full_pool.h"

namespace game {

void ConnectedManager::WireFields(Wirer& wirer) {
    WIRE(MainCanvas);
    WIRE(ChatPersistor);
    WIRE(HelpPanel);
    WIRE(QuestNotificationPane);
    WIRE(DialogAnimator, TutorialManager);
    WIRE(CardFullPool);
    WIRE(EquipmentProfileTemplate);
}

void ConnectedManager::OnCreate() {
    World::Get<WorldRenderer>().PostProcessing = Prefs::PostProcessing.Get();
    World::Current().TargetFrameRate = Globals::Get().TargetFramerate;
    World::Get<Window>().SetKeepAwake(Globals::Get().ScreenTimeout == -1);
    NetworkPersistor = FindInWorld<game::NetworkPersistor>();
    if (!NetworkPersistor) {
        SceneLoader::LoadEndpoint(SceneEndpoint::Start);
        // The scene is left only at the end of the frame, so the manager is disabled for the time
        // it still exists without a connection.
        SetEnabled(false);
    }
}

void ConnectedManager::Listen() {
    NetworkPersistor->Listener = this;
}

IClientManager& ConnectedManager::NetClient() const {
    if (!NetworkPersistor->NetClient) throw std::runtime_error("The scene has no connection");
    return *NetworkPersistor->NetClient;
}

void ConnectedManager::Receive(const Sender& peer, const std::string& text) {
    // The inner `Receive` has a guard of its own that logs under the message's type; this outer
    // one catches text that fails before its type is known.
    Guarded("message", [&] { Receive(peer, BaseModel2::GetBaseObjectFromString(text)); });
    // Reading a long message, such as a whole account at the end of a battle, leaves the heap full of holes.
    constexpr size_t LongMessage = 256 * 1024;
    // Standing outside the guard, this also runs after a long message that failed.
    if (text.size() >= LongMessage) ReleaseFreeMemory();
}

void ConnectedManager::Receive(const Sender& peer, const BaseModel2& message) {
    const ModelType type = message.ModelType;
    FirstPeer = peer;
    LogInfo("{}", EnumName(type));
    Guarded(EnumName(type), [&] {
        // A handler is made at the first message of its type and kept as long as the manager, so
        // what it stores lasts between messages. If `Make` throws, nothing is cached and the next
        // such message tries again.
        if (!_cache.contains(type)) _cache.emplace(type, World::Get<ReplyHandlers>().Make(type));
        Dispatch(*_cache.at(type), message, peer);
    });
}

void ConnectedManager::OnNetworkError(const std::string&) {
    ShowConnectionDialog(*AnnouncementPanel, ConnectionFault::NetworkError);
}

void ConnectedManager::OnNetworkReceiveUnconnected(const std::string&) {
    ShowConnectionDialog(*AnnouncementPanel, ConnectionFault::ReceiveUnconnected);
}

void ConnectedManager::OnPeerDisconnected(const TNetPeer&, const std::string&) {
    ShowConnectionDialog(*AnnouncementPanel, ConnectionFault::PeerDisconnected);
}

void ConnectedManager::SaveTutorial(TutorialType type) {
    // Sending comes first: without a connection `NetClient` throws, and the client's copy stays
    // unmarked.
    Send(TutorialSaveModel{.PlayerId = Player->PlayerId, .Key = EnumName(type)});
    Player->IterateTutorialComplete(EnumName(type));
}

void ConnectedManager::SaveCutscene(const std::string& key) {
    Send(CutsceneSaveModel{.PlayerId = Player->PlayerId, .Key = key});
    Player->IterateCutsceneComplete(key);
}

}  // namespace game
