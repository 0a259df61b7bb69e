/*
 * Maps each message type to a function that makes its handler, and throws when a type is asked for
 * without one or added twice.
 */
#include "core/net/reply_handlers.h"

namespace game {

void ThrowNotImplemented(ModelType type, std::string_view scene) {
    throw std::runtime_error(fmt::format("{}Event is not implemented in the {} scene", EnumName(type), scene));
}

std::unique_ptr<IEventFactory> ReplyHandlers::Make(ModelType type) const {
    if (!Has(type)) throw std::runtime_error(fmt::format("There is no handler {}Event", EnumName(type)));
    return std::unique_ptr<IEventFactory>{_makers.at(type).Make()};
}

void ReplyHandlers::AddMaker(ModelType type, Maker maker) {
    // try_emplace leaves the first registration untouched, so the error can name both the function
    // that made it and the current one.
    const auto [known, isNew] = _makers.try_emplace(type, Registered{maker, _registering});
    if (!isNew) {
        throw std::logic_error(fmt::format("{}Event is registered twice, by {} and by {}", EnumName(type),
                                           known->second.By, _registering));
    }
}

}  // namespace game
