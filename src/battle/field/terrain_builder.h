#pragma once

#include "core/prelude.h"

namespace model {
struct CreateGameModel;
}

namespace game {

class GameManager;

/// Loads a battle's scenery behind the cover, and tells the manager once it is in place.
class TerrainBuilder : public Component {
public:
    /// Returns at once.
    void Show(GameManager& manager, const CreateGameModel& model);
    /// The battlefield of a battle key, on a day of the week counted from Sunday.
    static std::string SceneFor(std::string battleKey, int dayOfWeek);

    Prefab<> NightmareModeAdditive;
    WIRED(NightmareModeAdditive)

private:
    Routine Build(Handle<GameManager> manager, std::string scene);
};

}  // namespace game
