#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/records/forward.h"

namespace model {

/// Marks a server's handler of a message from a client with the type it serves and the ports it needs.
struct ClientEvent {
    explicit ClientEvent(ModelType type, std::vector<int32_t> requiredPorts = {})
        : Type(type), RequiredPorts(std::move(requiredPorts)) {}
    ClientEvent(ModelType type, bool silentRequiredPorts, std::vector<int32_t> requiredPorts)
        : Type(type), RequiredPorts(std::move(requiredPorts)), SilentRequiredPorts(silentRequiredPorts) {}

    ModelType Type;
    std::vector<int32_t> RequiredPorts;
    bool SilentRequiredPorts = false;
};

/// Marks a server's handler of a message from another server.
struct ServerEvent {
    explicit ServerEvent(ModelType type, std::vector<int32_t> requiredPorts = {})
        : Type(type), RequiredPorts(std::move(requiredPorts)) {}

    ModelType Type;
    std::vector<int32_t> RequiredPorts;
};

}  // namespace model
