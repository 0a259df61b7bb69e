#include "model/transport/tcplink.h"

#include "model/transport/tcp_service.h"

namespace model {
namespace {

void Deliver(const std::shared_ptr<Link>& link, ServerType type, int32_t port, IEventListener& listener) {
    link->Poll([&](const LinkEvent& event) {
        const TNetPeer peer(type, link, event.PeerId, port);
        switch (event.What) {
            case LinkEvent::Kind::Connected: return listener.OnPeerConnected(peer);
            case LinkEvent::Kind::Data: return listener.OnNetworkReceive(peer, event.Text);
            case LinkEvent::Kind::Disconnected: return listener.OnPeerDisconnected(peer, "Disconnected");
            default: return;
        }
    });
}

}  // namespace

TcplinkClientManager::TcplinkClientManager(const std::string& ip, int32_t port, IEventListener& listener,
                                           std::chrono::milliseconds sendTimeout)
    : _listener(listener), _port(port), _client(std::make_unique<TcpService>(ip, port, sendTimeout)) {}

void TcplinkClientManager::PollEvents() {
    Deliver(_client.Queues(), ServerType::TcplinkClient, _port, _listener);
}

TNetPeer TcplinkClientManager::FirstPeer() {
    return {ServerType::TcplinkClient, _client.Queues(), 0, _port};
}

TcplinkServerManager::TcplinkServerManager(std::unique_ptr<TcpService> service, IEventListener& listener)
    : _listener(listener), _port(service->Port()), _server(std::move(service)) {}

void TcplinkServerManager::PollEvents() {
    Deliver(_server.Queues(), ServerType::TcplinkServer, _port, _listener);
}

}  // namespace model
