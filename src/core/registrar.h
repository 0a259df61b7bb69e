#pragma once

#include "core/net/reply_handlers.h"
#include "engine/scene/registry.h"

namespace game {

/// What a feature's `Register...` function adds its classes to.
struct Registrar {
    Registry& Components;
    ReplyHandlers& Handlers;
};

}  // namespace game
