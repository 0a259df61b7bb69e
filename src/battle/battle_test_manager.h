#pragma once

#include "core/scenes/manager.h"

namespace game {

/// Manages a scene made for trying battle views out. It offers what the scene wires, and has no server and no
/// dialogues.
class BattleTestManager : public IManager {
public:
    IClientManager& NetClient() const override { throw std::logic_error("A test scene has no connection"); }
    void DialogActivation(bool) override { throw std::logic_error("A test scene has no dialogues"); }

    // With no connection, none of these is ever called.
    void OnNetworkReceive(const TNetPeer&, const std::string&) override {}
    void OnNetworkError(const std::string&) override {}
    void OnNetworkReceiveUnconnected(const std::string&) override {}
    void OnPeerConnected(const TNetPeer&) override {}
    void OnPeerDisconnected(const TNetPeer&, const std::string&) override {}
};

}  // namespace game
