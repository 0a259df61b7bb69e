#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace model {

/// The transport kind. Every reliable-UDP peer is a `UdplinkServer`, on the client too.
enum class ServerType : int32_t { UdplinkServer, TcplinkServer, TcplinkClient, UdplinkClient, WebSockets };

/// Only reliable UDP tells these apart; a stream is always reliable.
enum class DeliveryMethod { ReliableUnordered, Unreliable };

/// What a peer of a socket transport sends and disconnects through. Both return false when the peer is not connected.
class IPeerConnection {
public:
    virtual ~IPeerConnection() = default;
    virtual bool Send(int32_t peerId, std::string_view data, DeliveryMethod deliveryMethod) = 0;
    virtual bool Disconnect(int32_t peerId) = 0;
};

/// What a `WebSockets` peer sends and closes through. Neither call waits.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;
    virtual void SendTextFrame(std::string_view utf8) = 0;
    virtual void Close(int status, std::string_view reason) = 0;
};

/// One remote end of a connection: a light value that is safe to keep. Once its connection is gone, sending and
/// disconnecting are logged and do nothing.
class TNetPeer {
public:
    TNetPeer() = default;
    TNetPeer(ServerType type, std::weak_ptr<IPeerConnection> connection, int32_t id, int32_t port,
             std::string endPoint = {});
    TNetPeer(std::weak_ptr<IWebSocket> webSocket, int32_t id, int32_t port);

    ServerType Type() const { return _type; }

    void Send(std::string_view data) const;
    /// Only a TCP server's peer can address another connection than its own.
    void Send(int32_t destinationPeerId, std::string_view data, DeliveryMethod deliveryMethod) const;
    /// Closes the connection once everything sent so far has arrived.
    void Disconnect() const;

    /// A server never gives the same id to two connections.
    int32_t Id = 0;
    int32_t Port = 0;
    /// "address:port" over reliable UDP, otherwise empty.
    std::string EndPoint;

private:
    ServerType _type = ServerType::UdplinkServer;
    std::weak_ptr<IPeerConnection> _connection;
    std::weak_ptr<IWebSocket> _webSocket;
};

}  // namespace model
