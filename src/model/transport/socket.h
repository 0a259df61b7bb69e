#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <utility>

namespace model {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor();

    int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

sockaddr_in LoopbackAddress(int32_t port);
int32_t LocalPort(int socket);

inline const sockaddr* AsSocketAddress(const sockaddr_in& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

/// "address:port".
std::string EndPointText(const sockaddr_in& address);

}  // namespace model
