#pragma once

#include "core/prelude.h"

namespace game {

enum class ClientServerType { Battle, Login, Main, Chat };

/// Builds every connection to a game server. Tests provide one that opens no sockets.
class NetClientFactory : public Service {
public:
    /// Where one of the chosen entry's servers is, and how to speak to it.
    struct ServerData {
        /// Throws while there is no configuration.
        explicit ServerData(ClientServerType type);

        std::string Ip;
        int32_t Port = 0;
        ServerType Protocol = ServerType::UdplinkClient;
        std::string Key;
    };

    /// The client starts connecting at once, and never reconnects by itself. The caller polls it once a frame.
    static std::unique_ptr<IClientManager> GetClient(ClientServerType type, IEventListener& listener);
    /// The deployment's key for the game servers. A secret: never log it.
    static std::string ConnectionKey();

private:
    virtual std::unique_ptr<IClientManager> Build(ClientServerType type, IEventListener& listener);
};

/// Hands the message to the transport at once. Any answer arrives later, as a received message.
template <class Model>
void Send(const Model& message, const TNetPeer& peer) {
    peer.Send(message.JsonSerialize());
}

template <class Model>
void Send(const Model& message, IClientManager& client) {
    Send(message, client.FirstPeer());
}

}  // namespace game
