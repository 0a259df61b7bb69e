#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "model/transport/link.h"
#include "model/transport/transport.h"

namespace model {

class TcpService;

/// A client connection over TCP.
class TcplinkClientManager final : public IClientManager {
public:
    TcplinkClientManager(const std::string& ip, int32_t port, IEventListener& listener,
                         std::chrono::milliseconds sendTimeout);

    void PollEvents() override;
    TNetPeer FirstPeer() override;
    void Disconnect() override { FirstPeer().Disconnect(); }

private:
    IEventListener& _listener;
    int32_t _port;
    LinkThread _client;
};

/// The listening side of TCP.
class TcplinkServerManager final : public IServerManager {
public:
    TcplinkServerManager(std::unique_ptr<TcpService> service, IEventListener& listener);

    void PollEvents() override;
    int32_t Port() const override { return _port; }

private:
    IEventListener& _listener;
    int32_t _port;
    LinkThread _server;
};

}  // namespace model
