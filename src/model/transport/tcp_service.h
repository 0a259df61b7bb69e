#pragma once

#include <map>

#include "model/transport/framing.h"
#include "model/transport/link.h"

namespace model {

/// Non-blocking TCP: either one connection to a server, or a listening socket and its connections.
class TcpService final : public LinkService {
public:
    /// A client, whose one connection has id 0. It is lost when sending makes no progress for `sendTimeout`.
    TcpService(std::string host, int32_t port, std::chrono::milliseconds sendTimeout);
    /// A server on loopback. Throws if it cannot listen.
    TcpService(int32_t port, int32_t userLimit, std::chrono::milliseconds sendTimeout);

    int32_t Port() const { return _port; }

private:
    struct Connection {
        enum class State { Connecting, Open, Closing };

        Descriptor Socket;
        State Phase;
        std::optional<LinkClock::time_point> Deadline;
        TcpFrameReader Reader;
        std::deque<std::string> Outgoing;
        size_t SentOfFirst = 0;
        /// The bytes of `Outgoing` that have not left.
        size_t Unsent = 0;
    };

    void Open() override;
    void Execute(LinkCommand command) override;
    void DisconnectAll() override;
    void Serve() override;
    bool IsActive() const override { return _listener || !_connections.empty(); }

    void Accept();
    // These return false when the connection is over.
    bool Advance(int32_t id, Connection& connection, short ready);
    bool Receive(int32_t id, Connection& connection);
    bool Flush(Connection& connection);
    void LimitUnsent();

    std::string _host;
    int32_t _port;
    size_t _userLimit = 0;
    std::chrono::milliseconds _sendTimeout;
    Descriptor _listener;
    std::map<int32_t, Connection> _connections;
    int32_t _nextId = 1;
};

}  // namespace model
