#pragma once

#include "core/net/net_client_factory.h"
#include "core/panels/announcement_panel.h"

namespace game {

/// Owns the connection of a home or battle scene. It comes with the loading scene and outlives it: it opens the
/// connection, holds the first replies until the scene's manager exists, and then forwards everything to it.
class NetworkPersistor : public Component, public IEventListener {
public:
    void InitMainScreen() { Connect(ClientServerType::Main); }
    void InitBattle() { Connect(ClientServerType::Battle); }

    /// Answers a server's greeting: with the sign-in token at home, and with the pending game in battle.
    void SendOpeningRequest(const TNetPeer& peer) const;

    void OnNetworkError(const std::string& data) override;
    void OnNetworkReceive(const TNetPeer& peer, const std::string& data) override;
    void OnNetworkReceiveUnconnected(const std::string& data) override;
    void OnPeerConnected(const TNetPeer&) override {}
    void OnPeerDisconnected(const TNetPeer& peer, const std::string& data) override;

    /// Null until a connection is opened.
    std::unique_ptr<IClientManager> NetClient;
    bool Offline = false;
    /// Whether the next scene may be loaded.
    bool IsReady = false;
    Handle<IEventListener> Listener;
    /// The latest of each that came before the listener.
    std::optional<BaseModel2> GameCreatedModel, ResumePlayerProgressModel, StartTurnModel;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Connect(ClientServerType server);
    void Hold(const TNetPeer& peer, const BaseModel2& message);
    void ExamineAccount(const BaseModel2& message);
    static void StopLoading(ConnectionFault fault);

    ClientServerType _server = ClientServerType::Main;
};

}  // namespace game
