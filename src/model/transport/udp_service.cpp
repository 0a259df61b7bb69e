#include "model/transport/udp_service.h"

#include <enet/time.h>
#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "model/transport/framing.h"

namespace model {
namespace {

using namespace std::chrono_literals;
using Kind = LinkEvent::Kind;

/// Room for requests beyond the user limit, so that they can be seen and denied.
constexpr int32_t SpareSlots = 8;
/// ENet keeps a slot for each peer that is closing, and each user's place may have one.
constexpr int32_t SlotsPerUser = 2;
constexpr auto LatencyInterval = 1s;

/// Starts a datagram sent outside the connection; a kind byte and a payload follow. No header of ours looks like it.
constexpr std::string_view UnconnectedMark = "\xFF\xFF";

/// ENet's intercept callback carries no context, and each service has a thread to itself.
thread_local Link* threadLink = nullptr;

ENetHost* NewHost(const ENetAddress* address, int32_t slots) {
    static const bool initialised = enet_initialize() == 0;
    ENetHost* host = initialised ? enet_host_create(address, slots, 1, 0, 0) : nullptr;
    if (host) fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    return host;
}

ENetAddress ToEnet(const sockaddr_in& address) {
    return {address.sin_addr.s_addr, ntohs(address.sin_port)};
}

std::string EndPointOf(const ENetAddress& address) {
    return EndPointText({.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.host}});
}

std::string_view Bytes(const enet_uint8* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// ENet frees a packet once it has been delivered, or its peer is gone.
void Delivered(ENetPacket* packet) {
    const auto* unsent = static_cast<std::shared_ptr<size_t>*>(packet->userData);
    **unsent -= packet->dataLength;
    delete unsent;
}

void SendPacket(ENetPeer& peer, std::string_view payload, DeliveryMethod method = DeliveryMethod::ReliableUnordered,
                const std::shared_ptr<size_t>& unsent = std::make_shared<size_t>(0)) {
    const enet_uint32 flags = method == DeliveryMethod::Unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE;
    ENetPacket* packet = enet_packet_create(payload.data(), payload.size(), flags);
    if (!packet) return;
    *unsent += packet->dataLength;
    packet->userData = new std::shared_ptr<size_t>(unsent);
    packet->freeCallback = Delivered;
    if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace

UdpService::UdpService(std::string host, int32_t port, std::string key, std::chrono::milliseconds disconnectTimeout)
    : LinkService(WriteUdpPayload),
      _isServer(false),
      _hostName(std::move(host)),
      _port(port),
      _key(std::move(key)),
      _disconnectTimeout(disconnectTimeout) {}

UdpService::UdpService(int32_t port, int32_t userLimit, std::string key, std::chrono::milliseconds disconnectTimeout)
    : LinkService(WriteUdpPayload),
      _isServer(true),
      _listening(true),
      _userLimit(std::clamp<int32_t>(userLimit, 0, (ENET_PROTOCOL_MAXIMUM_PEER_ID - SpareSlots) / SlotsPerUser)),
      _key(std::move(key)),
      _disconnectTimeout(disconnectTimeout) {
    const ENetAddress address = ToEnet(LoopbackAddress(port));
    _host.reset(NewHost(&address, SlotsPerUser * _userLimit + SpareSlots));
    if (!_host)
        throw std::system_error(errno, std::generic_category(), fmt::format("Cannot listen on UDP port {}", port));
    _port = LocalPort(_host->socket);
}

void UdpService::Open() {
    if (_isServer) return;
    const auto server = _link->Resolve(_hostName, _port);
    if (!server) return _link->Post({Kind::Disconnected, 0, "UnknownHost"});

    // With a connected socket the kernel drops every stranger's datagram, and tells us when nobody is listening.
    _host.reset(NewHost(nullptr, 1));
    const ENetAddress address = ToEnet(*server);
    const bool routed = _host && connect(_host->socket, AsSocketAddress(*server), sizeof *server) == 0;
    ENetPeer* peer = routed ? enet_host_connect(_host.get(), &address, 1, 0) : nullptr;
    if (!peer) return _link->Post({Kind::Disconnected, 0, "ConnectionFailed"});
    threadLink = _link.get();
    _host->intercept = InterceptUnconnected;
    Track(*peer);
}

void UdpService::Track(ENetPeer& peer) {
    _remotes.insert_or_assign(&peer, Remote{_nextId++, EndPointOf(peer.address), LinkClock::now() + HandshakeTimeout});
    const auto timeout = static_cast<enet_uint32>(_disconnectTimeout.count());
    enet_peer_timeout(&peer, 0, timeout, timeout);
}

void UdpService::Execute(LinkCommand command) {
    for (auto& [peer, remote] : _remotes) {
        if (remote.Id != command.PeerId || remote.Phase != Remote::State::Open) continue;
        if (*remote.Unsent + command.Frame.size() > MaxUnsentBytes) {
            _link->Post({Kind::Warning, remote.Id, "Disconnecting: the peer has left too much unread"});
            return Drop(*peer, "Timeout");
        }
        if (!command.Frame.empty()) {
            SendPacket(*peer, command.Frame, command.Method, remote.Unsent);
            return LimitUnsent();
        }
        remote.Phase = Remote::State::Closing;
        remote.Deadline = LinkClock::now() + HandshakeTimeout;
        enet_peer_disconnect_later(peer, 0);
    }
}

void UdpService::DisconnectAll() {
    _listening = false;
    for (const auto& [peer, remote] : std::map(_remotes)) {
        if (remote.IsAnnounced) {
            Execute({remote.Id});
        } else {
            Drop(*peer, "DisconnectPeerCalled");
        }
    }
}

void UdpService::Serve() {
    enet_host_flush(_host.get());
    const bool awaitsAcknowledgement = std::ranges::any_of(
        _remotes, [](const auto& entry) { return !enet_list_empty(&entry.first->sentReliableCommands); });
    std::vector<pollfd> sockets{{_host->socket, POLLIN, 0}};
    _link->Wait(sockets, awaitsAcknowledgement ? 2ms : 50ms);
    Pump();
    CheckDeadlines();
}

void UdpService::Pump() {
    for (;;) {
        ENetEvent event;
        errno = 0;
        const int result = enet_host_service(_host.get(), &event, 0);
        if (result < 0) return OnSocketError(errno);
        if (result == 0) return;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            OnConnect(*event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            OnPacket(*event.peer, Bytes(event.packet->data, event.packet->dataLength));
            enet_packet_destroy(event.packet);
        } else {
            Drop(*event.peer, "RemoteConnectionClose");
        }
    }
}

void UdpService::OnConnect(ENetPeer& peer) {
    if (!_isServer) {
        SendPacket(peer, WriteUdpPayload(_key));
    } else if (_listening) {
        Track(peer);
    } else {
        enet_peer_disconnect_now(&peer, 0);
    }
}

void UdpService::OnPacket(ENetPeer& peer, std::string_view payload) {
    const auto found = _remotes.find(&peer);
    if (found == _remotes.end()) return;
    Remote& remote = found->second;
    auto text = ReadUdpPayload(payload);
    if (!text) {
        _link->Post({Kind::Warning, remote.Id, "A message was dropped: its byte count is larger than its payload"});
    } else if (remote.Phase == Remote::State::Open) {
        _link->Post({Kind::Data, remote.Id, std::move(*text), remote.EndPoint});
    } else if (remote.Phase == Remote::State::Handshake) {
        _isServer ? OnKey(peer, remote, *text) : Announce(remote);
    }
}

void UdpService::OnKey(ENetPeer& peer, Remote& remote, std::string_view key) {
    // A peer that is closing has only seconds left, so it leaves its place to a new one.
    const auto open = [](const auto& entry) { return entry.second.Phase == Remote::State::Open; };
    if (std::ranges::count_if(_remotes, open) >= _userLimit) {
        remote.Phase = Remote::State::Unanswered;
        _link->Post({Kind::ConnectionRequest, remote.Id, "Connection Denied: Too many peers."});
    } else if (key != _key) {
        Drop(peer, "ConnectionRejected");
    } else {
        SendPacket(peer, WriteUdpPayload({}));
        _link->Post({Kind::ConnectionRequest, remote.Id, "Connection Accepted"});
        Announce(remote);
    }
}

void UdpService::Announce(Remote& remote) {
    remote.Phase = Remote::State::Open;
    remote.IsAnnounced = true;
    remote.Deadline = LinkClock::now() + LatencyInterval;
    _link->Post({Kind::Connected, remote.Id, {}, remote.EndPoint});
}

void UdpService::OnSocketError(int error) {
    // ENet also fails, with no error code, on a datagram too long to be one of its own.
    if (error == 0 || error == EINTR || error == EAGAIN) return;
    if (error == ECONNREFUSED && !_isServer && !_remotes.empty()) {
        return Drop(*_remotes.begin()->first, "ConnectionRefused");
    }
    if (std::exchange(_lastError, error) == error) return;
    const std::string endPoint = EndPointOf(_isServer ? _host->receivedAddress : _host->peers[0].address);
    const char* name = strerrorname_np(error);
    _link->Post({Kind::Error, 0, fmt::format("Endpoint: {} || Error: {}", endPoint, name ? name : "Unknown")});
}

void UdpService::CheckDeadlines() {
    const auto now = LinkClock::now();
    for (auto entry = _remotes.begin(); entry != _remotes.end();) {
        auto& [peer, remote] = *entry++;
        if (now < remote.Deadline) continue;
        // ENet looks at its own time-out only when it resends, which it does ever more seldom.
        const std::chrono::milliseconds silence(ENET_TIME_DIFFERENCE(_host->serviceTime, peer->lastReceiveTime));
        const bool stillDelivering = remote.Phase == Remote::State::Closing && silence < HandshakeTimeout;
        if (remote.Phase == Remote::State::Open && silence < _disconnectTimeout) {
            remote.Deadline = now + LatencyInterval;
            _link->Post({.What = Kind::Latency, .Latency = static_cast<int32_t>(peer->roundTripTime / 2)});
        } else if (!stillDelivering) {
            Drop(*peer, remote.IsAnnounced ? "Timeout" : "ConnectionFailed");
        }
    }
}

void UdpService::LimitUnsent() {
    size_t total = 0;
    for (const auto& [peer, remote] : _remotes) total += *remote.Unsent;
    while (total > MaxTotalUnsentBytes) {
        // Of equals, the oldest.
        const auto most = std::ranges::max_element(
            _remotes, {}, [](const auto& entry) { return std::pair(*entry.second.Unsent, -entry.second.Id); });
        total -= *most->second.Unsent;
        _link->Post({Kind::Warning, most->second.Id, "Disconnecting: the peers together have left too much unread"});
        Drop(*most->first, "Timeout");
    }
}

void UdpService::Drop(ENetPeer& peer, const char* reason) {
    const auto dropped = _remotes.extract(&peer);
    if (dropped.empty()) return;
    enet_peer_disconnect_now(&peer, 0);
    const Remote& remote = dropped.mapped();
    if (remote.Phase == Remote::State::Closing) reason = "DisconnectPeerCalled";
    if (remote.IsAnnounced || !_isServer) _link->Post({Kind::Disconnected, remote.Id, reason, remote.EndPoint});
}

int UdpService::InterceptUnconnected(ENetHost* host, ENetEvent* /*event*/) {
    const std::string_view datagram = Bytes(host->receivedData, host->receivedDataLength);
    if (!datagram.starts_with(UnconnectedMark) || datagram == UnconnectedMark) return 0;
    const char* kind = datagram[UnconnectedMark.size()] == 0 ? "BasicMessage" : "Broadcast";
    if (const auto text = ReadUdpPayload(datagram.substr(UnconnectedMark.size() + 1))) {
        threadLink->Post({Kind::Unconnected, 0, fmt::format("Data {} Message: {}", *text, kind)});
    }
    return 1;
}

}  // namespace model
