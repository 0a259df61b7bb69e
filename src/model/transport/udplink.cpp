#include "model/transport/udplink.h"

#include <fmt/format.h>

#include "model/transport/udp_service.h"

namespace model {

UdplinkListener::UdplinkListener(IEventListener& listener) : _listener(listener) {}

UdplinkListener::~UdplinkListener() = default;

void UdplinkListener::SetManager(std::unique_ptr<LinkService> manager, int32_t port) {
    _manager = std::make_unique<LinkThread>(std::move(manager));
    _port = port;
}

void UdplinkListener::PollEvents() {
    _manager->Queues()->Poll([this](const LinkEvent& event) { Deliver(event); });
}

void UdplinkListener::Deliver(const LinkEvent& event) {
    using Kind = LinkEvent::Kind;
    const TNetPeer peer(ServerType::UdplinkServer, _manager->Queues(), event.PeerId, _port, event.EndPoint);
    switch (event.What) {
        case Kind::Connected: _latestPeer = peer; return _listener.OnPeerConnected(peer);
        case Kind::Data: return _listener.OnNetworkReceive(peer, event.Text);
        case Kind::Disconnected:
            return PeerDisconnected ? PeerDisconnected() : _listener.OnPeerDisconnected(peer, "Message: " + event.Text);
        case Kind::ConnectionRequest: return _listener.OnConnectionRequest(event.Text);
        case Kind::Unconnected: return _listener.OnNetworkReceiveUnconnected(event.Text);
        case Kind::Error: return _listener.OnNetworkError(event.Text);
        case Kind::Latency: return _listener.OnNetworkLatencyUpdate(event.Latency);
        default: return;
    }
}

UdplinkClientManager::UdplinkClientManager(const std::string& ip, int32_t port, const std::string& connectionKey,
                                           IEventListener& listener, std::chrono::milliseconds timeout, bool reconnect)
    : _listener(listener) {
    const auto connect = [=, this] {
        _listener.SetManager(std::make_unique<UdpService>(ip, port, connectionKey, timeout), port);
    };
    if (reconnect) {
        _listener.PeerDisconnected = [=] {
            fmt::print("Client disconnected, trying to reconnect. {}:{}\n", ip, port);
            connect();
        };
    }
    connect();
}

UdplinkServerManager::UdplinkServerManager(int32_t port, int32_t userLimit, const std::string& connectionKey,
                                           IEventListener& listener, std::chrono::milliseconds timeout)
    : _listener(listener) {
    auto service = std::make_unique<UdpService>(port, userLimit, connectionKey, timeout);
    const int32_t taken = service->Port();
    _listener.SetManager(std::move(service), taken);
}

}  // namespace model
