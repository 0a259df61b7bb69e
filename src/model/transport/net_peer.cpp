#include "model/transport/net_peer.h"

#include <utility>

#include "model/log.h"

namespace model {
namespace {

constexpr int NormalClosure = 1000;

}  // namespace

TNetPeer::TNetPeer(ServerType type, std::weak_ptr<IPeerConnection> connection, int32_t id, int32_t port,
                   std::string endPoint)
    : Id(id), Port(port), EndPoint(std::move(endPoint)), _type(type), _connection(std::move(connection)) {}

TNetPeer::TNetPeer(std::weak_ptr<IWebSocket> webSocket, int32_t id, int32_t port)
    : Id(id), Port(port), _type(ServerType::WebSockets), _webSocket(std::move(webSocket)) {}

void TNetPeer::Send(std::string_view data) const {
    Send(Id, data, DeliveryMethod::ReliableUnordered);
}

void TNetPeer::Send(int32_t destinationPeerId, std::string_view data, DeliveryMethod deliveryMethod) const {
    if (const auto webSocket = _webSocket.lock()) return webSocket->SendTextFrame(data);
    const auto connection = _connection.lock();
    const int32_t destination = _type == ServerType::TcplinkServer ? destinationPeerId : Id;
    if (!connection || !connection->Send(destination, data, deliveryMethod)) {
        LogWarning("A message was not sent: there is no connected peer");
    }
}

void TNetPeer::Disconnect() const {
    if (const auto webSocket = _webSocket.lock()) return webSocket->Close(NormalClosure, "Client requested disconnect");
    const auto connection = _connection.lock();
    if (!connection || !connection->Disconnect(Id)) LogWarning("Nothing to disconnect: there is no connected peer");
}

}  // namespace model
