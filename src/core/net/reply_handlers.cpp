#include "core/net/reply_handlers.h"

namespace game {

void ThrowNotImplemented(ModelType type, std::string_view scene) {
    throw std::runtime_error(fmt::format("{}Event is not implemented in the {} scene", EnumName(type), scene));
}

std::unique_ptr<IEventFactory> ReplyHandlers::Make(ModelType type) const {
    if (!Has(type)) throw std::runtime_error(fmt::format("There is no handler {}Event", EnumName(type)));
    return std::unique_ptr<IEventFactory>{_makers.at(type)()};
}

void ReplyHandlers::AddMaker(ModelType type, Maker maker) {
    if (!_makers.emplace(type, maker).second) {
        throw std::logic_error(fmt::format("{}Event is registered twice", EnumName(type)));
    }
}

}  // namespace game
