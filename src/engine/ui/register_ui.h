#pragma once

namespace engine {

class Registry;

/// Defines the interface's tags and components.
void RegisterUi(Registry& registry);

}  // namespace engine
