#pragma once

#include <enet/enet.h>

#include <map>

#include "model/transport/link.h"

namespace model {

/// Reliable UDP over ENet: either one connection to a server, or a listening host and its peers.
///
/// ENet's own request carries only 32 bits, so the client's first packet is the connection key and the server's first
/// packet, an empty text, accepts it. Only then does either side report the peer as connected.
class UdpService final : public LinkService {
public:
    /// A client, whose one peer has id 0. A peer is lost after `disconnectTimeout` of silence.
    UdpService(std::string host, int32_t port, std::string key, std::chrono::milliseconds disconnectTimeout);
    /// A server on loopback. Throws if it cannot listen.
    UdpService(int32_t port, int32_t userLimit, std::string key, std::chrono::milliseconds disconnectTimeout);

    int32_t Port() const { return _port; }

private:
    struct Remote {
        enum class State { Handshake, Unanswered, Open, Closing };

        int32_t Id;
        std::string EndPoint;
        /// When the handshake or the disconnect must be over; for an open peer, when its latency is next reported.
        LinkClock::time_point Deadline;
        State Phase = State::Handshake;
        bool IsAnnounced = false;
        /// The bytes handed to ENet that it has not yet delivered. Shared with the packets, which may outlive this.
        std::shared_ptr<size_t> Unsent = std::make_shared<size_t>(0);
    };

    void Open() override;
    void Execute(LinkCommand command) override;
    void DisconnectAll() override;
    void Serve() override;
    bool IsActive() const override { return _listening || !_remotes.empty(); }

    void Track(ENetPeer& peer);
    void Pump();
    void OnConnect(ENetPeer& peer);
    void OnPacket(ENetPeer& peer, std::string_view payload);
    void OnKey(ENetPeer& peer, Remote& remote, std::string_view key);
    void OnSocketError(int error);
    void Announce(Remote& remote);
    void CheckDeadlines();
    void LimitUnsent();
    void Drop(ENetPeer& peer, const char* reason);
    static int InterceptUnconnected(ENetHost* host, ENetEvent* event);

    const bool _isServer;
    bool _listening = false;
    std::string _hostName;
    int32_t _port;
    int32_t _userLimit = 0;
    std::string _key;
    std::chrono::milliseconds _disconnectTimeout;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> _host{nullptr, enet_host_destroy};
    std::map<ENetPeer*, Remote> _remotes;
    int32_t _nextId = 0;
    int _lastError = 0;
};

}  // namespace model
