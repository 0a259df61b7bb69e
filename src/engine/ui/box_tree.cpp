/*
 * Turns the scene's nodes into a tree of boxes and walks that tree to lay out, draw and hit-test
 * the interface. `CatchUp` rebuilds two lists through `Collect`: the roots, which `Arrange`
 * places, and the layers, which painting, hit-testing and listing share. A layer starts at a root
 * box or at a box with an order of its own, so the recursive walks skip children with a non-zero
 * order and leave them to their own layer. Hit-testing goes through the layers and children in the
 * reverse of the painting order. The lists hold bare pointers, which is why they must be caught up
 * with the scene before use.
 */
#include "engine/ui/box_tree.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

/// How far outside a box its shadow, badge or glow may reach.
constexpr float overhang = 48;

Rect LocalRect(const Box& box) {
    return {0, 0, box.Size().x, box.Size().y};
}

}  // namespace

bool BoxTree::CatchUp() {
    const World& world = World::Current();
    // After `Forget` the stored version is empty and equals no number, so the lists are rebuilt
    // even when the scene's version is the same.
    if (std::exchange(_sceneVersion, world.TreeVersion()) == world.TreeVersion()) return false;
    ++_collection;
    _roots.clear();
    _layers.clear();
    Collect(world.Root(), nullptr, 0, _roots);
    // The sort must be stable: layers of equal order keep the order of the scene, so later nodes
    // stay on top.
    std::ranges::stable_sort(_layers, {}, &Layer::Order);
    return true;
}

// An inactive node cuts off its whole subtree. A node without a box is skipped over, and its
// children become siblings under the nearest box above. `order` is the sum of the orders on the
// way down: a box of order 2 inside one of order 3 lands in layer 5.
void BoxTree::Collect(const Node& node, Box* parent, int order, std::vector<Box*>& siblings) {
    if (!node.IsActive()) return;
    Box* box = node.Find<Box>();
    if (!box) {
        for (const Node* child : node.Children()) Collect(*child, parent, order, siblings);
        return;
    }
    siblings.push_back(box);
    order += box->_order;
    if (!parent || box->_order != 0) _layers.push_back({order, box});
    if (box->ParentBox() != parent) box->_parent = parent;
    // A box is new if the previous collection did not see it. In collection 8, a box last seen in
    // 7 goes on as it was, while one last seen in 6 was away for a round, so it is laid out afresh
    // and its motion starts over.
    if (std::exchange(box->_lastCollection, _collection) != _collection - 1) {
        box->Relayout();
        box->_motion.Restart();
        if (box->_motion.IsMoving()) box->RequestTicks();
    }
    std::vector<Box*> children;
    for (const Node* child : node.Children()) Collect(*child, box, order, children);
    // The comparison includes the order, so swapping two siblings also lays out the parent again.
    if (children == box->_children) return;
    box->_children = std::move(children);
    box->Relayout();
}

void BoxTree::Arrange(Vec2 screenSize) const {
    for (Box* root : _roots) BoxLayout::PlaceWithin(*root, {0, 0, screenSize.x, screenSize.y});
}

void BoxTree::Paint(DrawList& list) const {
    for (const Layer& layer : _layers) {
        list.Push();
        // A lifted box still moves, scales and fades with its ancestors, but their clips are not
        // applied, so it can reach out of a clipping parent.
        EnterAncestors(list, *layer.Root);
        PaintBox(list, *layer.Root, false);
        list.Pop();
    }
}

// Puts the list into the box's own units; the caller pushes first and pops afterwards. Rotation
// and scale turn about the centre of the placed rectangle, whereas zoom grows from the top left
// corner. Fading and greying also affect the children, which are drawn before the pop.
void BoxTree::Enter(DrawList& list, const Box& box, const Pose& pose) {
    list.Translate(box._rect.Origin() + pose.Offset + box.ParentShift());
    if (pose.Rotation != 0) list.Rotate(pose.Rotation, box._rect.Size() / 2.0f);
    if (pose.Scale != Vec2{1}) list.Scale(pose.Scale, box._rect.Size() / 2.0f);
    if (box._style.Zoom != 1) list.Scale(Vec2{box._style.Zoom}, Vec2{0});
    if (pose.Opacity < 1) list.Fade(std::max(pose.Opacity, 0.0f));
    if (box._isGrey) list.Greyscale();
}

void BoxTree::EnterAncestors(DrawList& list, const Box& box) {
    const Box* parent = box.ParentBox();
    if (!parent) return;
    EnterAncestors(list, *parent);
    Enter(list, *parent, parent->ShownPose());
}

void BoxTree::PaintBox(DrawList& list, Box& box, bool isClipped) {
    const Pose pose = box.ShownPose();
    if (pose.Opacity <= 0) return;
    list.Push();
    Enter(list, box, pose);
    const Rect rect = LocalRect(box);
    // Culling is tried only inside a clip. A box that fails the test is skipped together with its
    // children.
    if (!isClipped || list.IsVisible(rect.Grown(overhang))) {
        // A disabled box draws nothing of its own, yet its children are still drawn.
        if (box.IsEnabled()) {
            const Surface surface = box.ShownSurface();
            surface.Paint(list, rect, pose.Opacity, surface.IsFilled() ? HiddenPart(box, 2) : std::nullopt);
            Guarded("drawing", [&] { box.Paint(list, rect); });
        }
        // The clip comes after the box's own surface, so its shadow and border are not cut. It is
        // drawn in by the border's width, which keeps children off a visible border.
        if (box._clips) list.Clip(rect.Grown(box._surface.Border.A > 0 ? -box._surface.BorderWidth : 0));
        for (Box* child : box._children) {
            if (child->_order == 0) PaintBox(list, *child, isClipped || box._clips);
        }
        if (box.IsEnabled()) Guarded("drawing", [&] { box.PaintOverChildren(list, rect); });
    }
    list.Pop();
}

// Finds one rectangle, not a union: of opaque children of 100 x 50 and 80 x 80 the second wins,
// 6400 against 5000. Too small a result is harmless, but one that is too large would leave a hole
// in the surface. A depth of 2 looks down as far as the children's children's children.
std::optional<Rect> BoxTree::HiddenPart(const Box& box, int depth) {
    std::optional<Rect> largest;
    for (const Box* child : box._children) {
        const Pose pose = child->ShownPose();
        // Only a child drawn in its place, upright and unfaded, hides what is under it.
        if (child->_order != 0 || pose.Opacity < 1 || pose.Deforms() || child->_style.Zoom != 1) continue;
        std::optional<Rect> part = child->OpaquePart();
        if (!part && depth > 0) part = HiddenPart(*child, depth - 1);
        if (!part) continue;
        const Vec2 offset = child->_rect.Origin() + pose.Offset + child->ParentShift();
        Rect placed{part->X + offset.x, part->Y + offset.y, part->Width, part->Height};
        // What the clip cuts off a child hides nothing.
        if (box._clips) {
            placed =
                placed.Intersection(LocalRect(box).Grown(box._surface.Border.A > 0 ? -box._surface.BorderWidth : 0));
        }
        if (!placed.IsEmpty() && (!largest || placed.Width * placed.Height > largest->Width * largest->Height)) {
            largest = placed;
        }
    }
    return largest;
}

bool BoxTree::IsPassedThrough(const Box& box) {
    return box._blocks == false || box.ShownPose().Opacity <= 0;
}

Box* BoxTree::HitTest(Vec2 point) const {
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        // `HitBox` checks only from the layer's root downwards, so the ancestors of a lifted box
        // are checked here. One that lets presses through takes the whole layer with it.
        const Box* above = layer->Root->ParentBox();
        while (above && !IsPassedThrough(*above)) above = above->ParentBox();
        if (above) continue;
        if (Box* hit = HitBox(*layer->Root, layer->Root->ToLocal(point))) return hit;
    }
    return nullptr;
}

// Children come before the box itself, the last drawn first, and may be hit outside the box unless
// it clips. An enabled box takes the press only if it blocks, has a filled surface or has
// handlers; otherwise the press falls to what lies beneath.
Box* BoxTree::HitBox(Box& box, Vec2 local) {
    const bool isInside = LocalRect(box).Contains(local);
    if (IsPassedThrough(box) || (box._clips && !isInside)) return nullptr;
    for (auto child = box._children.rbegin(); child != box._children.rend(); ++child) {
        if ((*child)->_order != 0) continue;
        if (Box* hit = HitBox(**child, (*child)->FromParent(local))) return hit;
    }
    if (!isInside || !box.IsEnabled()) return nullptr;
    return StopsPresses(box) || box._surface.IsFilled() || !HandlersOn(box.GetNode()).empty() ? &box : nullptr;
}

// Disabled and fully faded boxes are listed too; `Canvas::VisibleBoxes` filters what it gets from
// here.
std::vector<Box*> BoxTree::All() const {
    std::vector<Box*> boxes;
    for (const Layer& layer : _layers) ListBox(*layer.Root, boxes);
    return boxes;
}

void BoxTree::ListBox(Box& box, std::vector<Box*>& boxes) {
    boxes.push_back(&box);
    for (Box* child : box._children) {
        if (child->_order == 0) ListBox(*child, boxes);
    }
}

}  // namespace engine
