#pragma once

#include "core/prelude.h"

namespace game {

class StartManagerBase;

/// Answers the login server: the version check, the content tables and the login reply. Other messages are ignored.
struct NetworkReceiveEvent {
    /// Throws for a message that does not parse.
    static void Construct(const TNetPeer& peer, const std::string& text, StartManagerBase& manager);
};

}  // namespace game
