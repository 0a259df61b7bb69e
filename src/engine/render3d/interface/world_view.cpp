/*
 * Draws 3D content inside interface boxes, and moves boxes to follow points in the world. Paint
 * only queues a callback; when the draw list runs it, Compose fills a fresh frame and the world
 * renderer draws that over the area. UiParticles swaps in its own reach and a flat projection.
 * WorldAnchor works the other way round: OnLateFrame projects its node to the screen, and
 * ShownPose turns the stored point into an offset.
 */
#include "engine/render3d/interface/world_view.h"

#include "engine/content/element.h"
#include "engine/render/draw_list.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/stage.h"
#include "engine/render3d/view/world_frame.h"
#include "engine/render3d/world_renderer.h"

namespace engine {
namespace {

/// Scales every colour of the frame towards black, leaving how much each covers as it is.
void Darken(WorldFrame& frame, float brightness) {
    const Color shade{brightness, brightness, brightness, 1};
    const auto darken = [&](Color& color) { color = color * shade; };
    for (MeshDraw& draw : frame.Meshes) {
        darken(draw.Instance.Tint);
        darken(draw.Instance.Overlay);
        darken(draw.Instance.Rim);
    }
    for (SpriteDraw& sprite : frame.Sprites) darken(sprite.Tint);
}

}  // namespace

void WorldView::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    _fadesDark = attributes.Text("fade", _fadesDark ? "dark" : "clear") == "dark";
}

void WorldView::Paint(DrawList& list, const Rect& rect) {
    const Rect reach = Reach(rect);
    // Only its own opacity darkens; that of the boxes around it still fades it with them.
    const float brightness = _fadesDark ? std::clamp(ShownPose().Opacity, 0.0f, 1.0f) : 1.0f;
    // The handle lets the callback notice that the box has gone, and then draw nothing.
    list.AddCustom(reach, [self = Handle<WorldView>{this}, reach, brightness](const CustomArea& area) {
        WorldFrame frame;
        if (!self || !self->Compose(frame, reach)) return;
        // Full brightness needs no darkening, and zero must not reach the division below.
        if (brightness >= 1 || brightness <= 0)
            return World::Get<WorldRenderer>().DrawOver(frame, area, self->SmoothsEdges());
        Darken(frame, brightness);
        // Takes the box's own share back out of the opacity: its own 0.5 within surroundings at
        // 0.8 arrives as 0.4, and 0.4 / 0.5 leaves 0.8.
        const CustomArea solid{area.Target, area.Bounds, area.Visible, std::min(area.Opacity / brightness, 1.0f)};
        World::Get<WorldRenderer>().DrawOver(frame, solid, self->SmoothsEdges());
    });
}

bool WorldView::Compose(WorldFrame& frame, const Rect&) const {
    const Camera* camera = GetNode().FindInChildren<Camera>();
    if (!camera) return false;
    frame.View = camera->GetProjection();
    World::Get<Stage>().Collect(&GetNode(), camera->CullingMask, frame);
    return true;
}

void UiParticles::Configure(const Attributes& attributes) {
    WorldView::Configure(attributes);
    _unit = std::max(attributes.Float("unit", _unit), 1.0f);
}

Rect UiParticles::Reach(const Rect& rect) const {
    constexpr float UnitsBeyondEdges = 4;
    return rect.Grown(UnitsBeyondEdges * _unit);
}

bool UiParticles::Compose(WorldFrame& frame, const Rect& reach) const {
    frame.View = Projection::Flat(_unit, reach);
    // No camera limits the layers here, so the mask has every bit set.
    World::Get<Stage>().Collect(&GetNode(), ~0u, frame);
    return !frame.Sprites.empty() || !frame.Meshes.empty();
}

void WorldAnchor::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    PlaceAt(Anchor::TopLeft, 0, 0);
}

void WorldAnchor::OnLateFrame() {
    const Camera* camera = Camera::Main();
    const bool isSeen = camera && camera->Sees(GetNode().Layer);
    const std::optional<Vec2> point = isSeen ? camera->WorldToScreen(GetNode().Position()) : std::nullopt;
    // A node that stays still on the screen costs no repaint, while coming into sight or going out
    // of it does cause one.
    if (std::exchange(_screenPoint, point) != point) Repaint();
}

Pose WorldAnchor::ShownPose() const {
    Pose pose = Box::ShownPose();
    if (!_screenPoint) {
        pose.Opacity = 0;
        return pose;
    }
    const Rect& rect = LayoutRect();
    const Vec2 inParent = ParentBox() ? ParentBox()->ToLocal(*_screenPoint) : *_screenPoint;
    // With the layout's bottom middle at (50, 20) and the point at (200, 100), the offset grows by
    // (150, 80).
    pose.Offset += inParent - Vec2{rect.Center().x, rect.Bottom()};
    return pose;
}

}  // namespace engine
