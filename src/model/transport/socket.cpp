#include "model/transport/socket.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

namespace model {

Descriptor::~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

sockaddr_in LoopbackAddress(int32_t port) {
    return {
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int32_t LocalPort(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::string EndPointText(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return fmt::format("{}:{}", text, ntohs(address.sin_port));
}

}  // namespace model
