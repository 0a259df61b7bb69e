/*
 * Registers live colliders with the stage and answers two questions about the box: where a ray
 * enters it, which `Stage::Pick` compares between colliders, and which screen rectangle surrounds
 * it. Both start from the node's current world matrix, so a moving node needs no update here.
 */
#include "engine/render3d/view/collider.h"

#include <limits>

#include "engine/content/element.h"
#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/stage.h"

namespace engine {

void Collider::Configure(const Attributes& attributes) {
    Size = attributes.GetVec3("size", Size);
    Center = attributes.GetVec3("center");
}

void Collider::OnEnable() {
    World::Get<Stage>().Colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(World::Get<Stage>().Colliders, this);
}

std::optional<float> Collider::Raycast(const Ray& ray) const {
    const Mat4 toWorld = GetNode().WorldMatrix();
    // A node scaled to nothing along an axis has no inverse.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = TransformPoint(toLocal, ray.Origin) - Center;
    // Left unnormalised on purpose: distances then stay in the units of the world ray, whatever
    // the node's scale, and can be compared between colliders.
    const Vec3 direction{toLocal * Vec4{ray.Direction, 0}};

    // Starting at 0 makes a ray from inside the box give 0 and rules out boxes behind the origin.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = Size[axis] / 2;
        // A ray parallel to these two faces would divide by zero; it misses unless it already runs
        // between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // With size 2, origin -5 and direction 1 this gives 4 and 6. A negative direction swaps
        // them, hence the min and max below.
        const float low = (-half - origin[axis]) / direction[axis], high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional{enter} : std::nullopt;
}

Rect Collider::ScreenBounds() const {
    const Camera* camera = Camera::Main();
    if (!camera || !IsActiveAndEnabled() || !camera->Sees(GetNode().Layer)) return {};
    const Projection view = camera->GetProjection();
    const Mat4 toWorld = GetNode().WorldMatrix();
    Vec2 low{std::numeric_limits<float>::max()}, high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the sides: corner 5 is {0.5, -0.5, 0.5}.
        const Vec3 side = Vec3{corner & 1, corner >> 1 & 1, corner >> 2} - 0.5f;
        const std::optional<Vec2> point = view.ToScreen(TransformPoint(toWorld, Center + side * Size));
        // One corner behind the camera makes the whole result empty.
        if (!point) return {};
        low = glm::min(low, *point);
        high = glm::max(high, *point);
    }
    return view.Viewport.Intersection({low.x, low.y, high.x - low.x, high.y - low.y});
}

}  // namespace engine
