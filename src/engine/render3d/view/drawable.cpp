/*
 * Keeps a drawable in the stage's list while it is live, which is where `Stage::Collect` finds
 * what to submit.
 */
#include "engine/render3d/view/drawable.h"

#include "engine/content/element.h"
#include "engine/render3d/view/stage.h"

namespace engine {

void Drawable::Configure(const Attributes& attributes) {
    Tint = attributes.GetColor("color");
}

void Drawable::OnEnable() {
    World::Get<Stage>().Drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(World::Get<Stage>().Drawables, this);
}

}  // namespace engine
