#pragma once

#include "core/prelude.h"

namespace game {

/// Turns a hero's or monster's id into its content and its name. It has no state, so code with no manager at hand
/// may call it by its class name.
class HeroResourceHolder : public Component {
public:
    /// The stem of the id's content keys; "Bat" for an unknown id.
    static std::string GetFileNameFromId(int32_t id);
    /// Translated; empty for an id that has no name.
    static std::string GetNameFromId(int32_t id);
    static std::string GetHeroModelString(std::string name) { return name; }

    /// The key of the unit's `<Layout>`, which holds all its costumes.
    static std::string ModelKey(int32_t id);
    /// Calls back in a later frame with that layout, or with an empty prefab if there is none. Stop the task to drop
    /// the load; it also ends with its owner.
    static TaskHandle GetModelFromId(int32_t id, Component& owner, std::function<void(Prefab<>)> done);

    /// With `hideParent`, the image's parent shows only if there is such a picture.
    static void GetProfileFromId(int32_t id, Image& image, bool hideParent = false, int32_t costume = 0);
    static void GetHeroTileFromId(int32_t id, Image& image, int32_t costume = 0);
};

}  // namespace game
