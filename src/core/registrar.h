#pragma once

#include "core/net/reply_handlers.h"
#include "engine/scene/registry.h"
#include "model/messages/message_listed.h"

namespace game {

/// Fails to compile, naming the class, for a message class that has no line in model/messages/message_list.h, which
/// would otherwise fail only to link.
template <class Message>
constexpr void RequireListed() {
    static_assert(model::IsListed<Message>(), "this message class has no line in the message list");
}

/// Adds a feature's handlers, each for a message that has its line in the list.
struct HandlerRegistrar {
    template <class... Events>
    void Add() {
        (RequireListed<typename Events::Model>(), ...);
        To.Add<Events...>();
    }
    void SetRegistering(std::string_view function) { To.SetRegistering(function); }

    ReplyHandlers& To;
};

/// What a feature's `Register...` function adds its classes to.
struct Registrar {
    Registry& Components;
    HandlerRegistrar Handlers;
};

}  // namespace game
