#include "engine/scene/handle.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace engine {

void ThrowDeadHandle(bool wasSet, const char* signature) {
    std::string_view type = signature;
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("used a handle to {} that {}", type, wasSet ? "is gone" : "was never set"));
}

}  // namespace engine
