#include "model/transport/transport.h"

#include <array>
#include <stdexcept>

#include "model/transport/tcp_service.h"
#include "model/transport/tcplink.h"
#include "model/transport/udplink.h"

namespace model {
namespace {

constexpr std::chrono::milliseconds Timeout{180000};

std::string NameOf(ServerType type) {
    constexpr std::array Names{"UdplinkServer", "TcplinkServer", "TcplinkClient", "UdplinkClient", "WebSockets"};
    const auto number = static_cast<int32_t>(type);
    return static_cast<size_t>(number) < Names.size() ? Names[number] : std::to_string(number);
}

}  // namespace

std::unique_ptr<IClientManager> Factory::BuildClient(const std::string& ip, int32_t port, ServerType type,
                                                     IEventListener& listener, const std::string& connectionKey,
                                                     bool reconnect) {
    switch (type) {
        case ServerType::TcplinkClient: return std::make_unique<TcplinkClientManager>(ip, port, listener, Timeout);
        case ServerType::UdplinkClient:
            return std::make_unique<UdplinkClientManager>(ip, port, connectionKey, listener, Timeout, reconnect);
        default: throw std::invalid_argument("Cannot find client type " + NameOf(type));
    }
}

std::unique_ptr<IServerManager> Factory::BuildServer(int32_t port, ServerType type, IEventListener& listener,
                                                     const std::string& connectionKey, int32_t userLimit) {
    switch (type) {
        case ServerType::TcplinkServer:
            return std::make_unique<TcplinkServerManager>(std::make_unique<TcpService>(port, userLimit, Timeout),
                                                          listener);
        case ServerType::UdplinkServer:
            return std::make_unique<UdplinkServerManager>(port, userLimit, connectionKey, listener, Timeout);
        default: throw std::invalid_argument("Cannot find server type " + NameOf(type));
    }
}

}  // namespace model
