#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/transport/net_peer.h"

namespace model {

/// Hears a connection's events, always inside `PollEvents` and on the thread that polls.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    virtual void OnConnectionRequest(const std::string& /*data*/) {}
    virtual void OnNetworkError(const std::string& /*data*/) {}
    virtual void OnNetworkLatencyUpdate(int32_t /*latency*/) {}
    /// One whole message, always valid UTF-8.
    virtual void OnNetworkReceive(const TNetPeer& peer, const std::string& data) = 0;
    virtual void OnNetworkReceiveUnconnected(const std::string& /*data*/) {}
    virtual void OnPeerConnected(const TNetPeer& peer) = 0;
    /// The connection was lost, could not be made, or was closed by either side. `data` is for diagnostics only.
    virtual void OnPeerDisconnected(const TNetPeer& peer, const std::string& data) = 0;
};

/// Anything that is polled once a frame.
class ICommon {
public:
    virtual ~ICommon() = default;

    /// Delivers the queued events without blocking. The listener may destroy this object, which ends the delivery;
    /// if it throws, the remaining events wait for the next poll.
    virtual void PollEvents() = 0;
};

/// The client's connection to one server. Destroying it disconnects, without blocking and without losing what was sent.
class IClientManager : public ICommon {
public:
    virtual TNetPeer FirstPeer() = 0;
    virtual void Disconnect() = 0;
};

/// A server that listens on loopback. Destroying it disconnects every peer.
class IServerManager : public ICommon {
public:
    virtual int32_t Port() const = 0;
};

/// Builds connections. The listener must outlive every poll.
struct Factory {
    /// Starts connecting in the background. Throws unless `type` is `TcplinkClient` or `UdplinkClient`.
    static std::unique_ptr<IClientManager> BuildClient(const std::string& ip, int32_t port, ServerType type,
                                                       IEventListener& listener, const std::string& connectionKey,
                                                       bool reconnect);

    /// Port 0 takes a free one. Throws unless `type` is `TcplinkServer` or `UdplinkServer`, or if it cannot listen.
    static std::unique_ptr<IServerManager> BuildServer(int32_t port, ServerType type, IEventListener& listener,
                                                       const std::string& connectionKey, int32_t userLimit);
};

}  // namespace model
