#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers the `HeroModel` of each hero and of each family of monsters; only unit templates name them.
void RegisterHeroModels(engine::Registry& components);

}  // namespace game
