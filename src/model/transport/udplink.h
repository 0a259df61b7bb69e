#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "model/transport/transport.h"

namespace model {

class LinkService;
class LinkThread;
struct LinkEvent;

/// Runs one reliable-UDP transport and passes its events on to an `IEventListener`.
class UdplinkListener {
public:
    explicit UdplinkListener(IEventListener& listener);
    ~UdplinkListener();

    /// Starts the transport, dropping the previous one. Its peers carry `port`.
    void SetManager(std::unique_ptr<LinkService> manager, int32_t port);
    void PollEvents();
    /// The peer that connected last, which for a client is its server.
    const TNetPeer& LatestPeer() const { return _latestPeer; }
    int32_t Port() const { return _port; }

    /// When set, runs in place of `OnPeerDisconnected`.
    std::function<void()> PeerDisconnected;

private:
    void Deliver(const LinkEvent& event);

    IEventListener& _listener;
    std::unique_ptr<LinkThread> _manager;
    int32_t _port = 0;
    TNetPeer _latestPeer;
};

/// A client connection over reliable UDP.
class UdplinkClientManager final : public IClientManager {
public:
    UdplinkClientManager(const std::string& ip, int32_t port, const std::string& connectionKey,
                         IEventListener& listener, std::chrono::milliseconds timeout, bool reconnect);

    void PollEvents() override { _listener.PollEvents(); }
    TNetPeer FirstPeer() override { return _listener.LatestPeer(); }
    void Disconnect() override { FirstPeer().Disconnect(); }

private:
    UdplinkListener _listener;
};

/// The listening side of reliable UDP.
class UdplinkServerManager final : public IServerManager {
public:
    UdplinkServerManager(int32_t port, int32_t userLimit, const std::string& connectionKey, IEventListener& listener,
                         std::chrono::milliseconds timeout);

    void PollEvents() override { _listener.PollEvents(); }
    int32_t Port() const override { return _listener.Port(); }

private:
    UdplinkListener _listener;
};

}  // namespace model
