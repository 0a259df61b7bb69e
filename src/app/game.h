#pragma once

namespace engine {
class Application;
}

namespace game {

/// Gives the current world the game's services, components and handlers.
void InstallGame();

/// Installs the game and loads its first scene.
void StartGame(engine::Application& application);

}  // namespace game
