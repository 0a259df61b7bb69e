#pragma once

namespace engine {
class Application;
}

namespace game {

/// Registers the game's components, scenes and handlers, and loads the first scene.
void StartGame(engine::Application& application);

}  // namespace game
