/*
 * Keeps a server connection across scene loads and polls it once a frame. While no listener is
 * set, replies are sorted here: greetings are answered, the turn, battle and account messages are
 * stored, and IsReady is raised once the next scene has what it needs. With a listener, messages
 * and faults go straight to it; without one, a fault fails the scene loader.
 */
#include "core/net/network_persistor.h"

#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "engine/scene/scenes.h"
#include "model/json/codec.h"
#include "model/messages/battle_messages.h"
#include "model/messages/model_type.h"
#include "model/messages/session_messages.h"

namespace game {

void NetworkPersistor::OnStart() {
    World::Get<Scenes>().KeepAcrossLoads(GetNode());
}

void NetworkPersistor::OnFrame() {
    if (NetClient) NetClient->PollEvents();
    // A screen's data comes in long messages, each read twice, and then seldom again for a while.
    json::ReleaseGrownParsers();
}

void NetworkPersistor::OnDestroy() {
    if (NetClient && !Offline) NetClient->Disconnect();
}

void NetworkPersistor::Connect(ClientServerType server) {
    // Without a listener the new server's first replies are held here, not handed to the previous
    // scene's manager.
    Listener = nullptr;
    _server = server;
    IsReady = false;
    const bool isConnecting = Guarded("connecting", [&] { NetClient = NetClientFactory::GetClient(server, *this); });
    // A connection that cannot be opened, for instance because there is no configuration yet, ends
    // as a network error for the loader.
    if (!isConnecting) StopLoading(ConnectionFault::NetworkError);
}

void NetworkPersistor::SendOpeningRequest(const TNetPeer& peer) const {
    const Globals& globals = Globals::Get();
    if (_server == ClientServerType::Main) {
        Send(IdleModels::LoginModel{.LoginId = globals.Token}, peer);
    } else {
        globals.GameModel->NetPeerId = peer.Id;
        Send(*globals.GameModel, peer);
    }
}

void NetworkPersistor::OnNetworkError(const std::string& data) {
    Listener ? Listener->OnNetworkError(data) : StopLoading(ConnectionFault::NetworkError);
}

void NetworkPersistor::OnNetworkReceiveUnconnected(const std::string& data) {
    Listener ? Listener->OnNetworkReceiveUnconnected(data) : StopLoading(ConnectionFault::ReceiveUnconnected);
}

void NetworkPersistor::OnPeerDisconnected(const TNetPeer& peer, const std::string& data) {
    Listener ? Listener->OnPeerDisconnected(peer, data) : StopLoading(ConnectionFault::PeerDisconnected);
}

void NetworkPersistor::OnNetworkReceive(const TNetPeer& peer, const std::string& data) {
    // A destroyed node drops late messages before the listener or the held replies are touched.
    if (GetNode().IsDestroyed()) return;
    Guarded("message", [&] {
        Listener ? Listener->OnNetworkReceive(peer, data) : Hold(peer, BaseModel2::GetBaseObjectFromString(data));
    });
}

void NetworkPersistor::Hold(const TNetPeer& peer, const BaseModel2& message) {
    LogInfo("{}", EnumName(message.ModelType));
    switch (message.ModelType) {
        case ModelType::ConnectionState:
            if (message.GetJsonObject<ConnectionStateModel>().IsConnected) {
                SendOpeningRequest(peer);
            } else {
                LogInfo("fail at obj.IsConnected");
            }
            break;
        // A turn is kept without raising IsReady; in battle that waits for GameCreated.
        case ModelType::StartTurn: StartTurnModel = message; break;
        case ModelType::GameCreated:
            GameCreatedModel = message;
            IsReady = true;
            break;
        case ModelType::ResumePlayerProgress: ExamineAccount(message); break;
        default: break;
    }
}

void NetworkPersistor::ExamineAccount(const BaseModel2& message) {
    constexpr std::string_view firstStage = "1-1";
    const auto account = message.GetJsonObject<model::ResumePlayerProgressModel>();
    const Player& player = *account.Player;
    ResumePlayerProgressModel = message;
    // Chat must know whose it is even if the first scene is a battle.
    Globals::Get().SetPlayer(player);
    // An account that is not new and has stage 1-1 complete may go home. A new one, or an old one
    // with 0 for that stage, gets a story battle on 1-1 and the intro instead, and IsReady is not
    // raised.
    if (!account.NewPlayer && player.GetStoryComplete(firstStage) != 0) {
        IsReady = true;
        return;
    }
    Globals::Get().GameModel = Make<CreateGameModel>(
        CreateGameModel{.PlayerId = player.PlayerId, .Mode = BattleMode::Story, .BattleData = firstStage});
    SceneLoader::LoadEndpoint(SceneEndpoint::Intro);
}

void NetworkPersistor::StopLoading(ConnectionFault fault) {
    // With no loader in the world the fault goes no further.
    if (auto* loader = FindInWorld<SceneLoader>()) loader->Fail(fault);
}

}  // namespace game
