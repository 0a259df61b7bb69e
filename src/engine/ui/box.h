#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/box_style.h"
#include "engine/ui/motion.h"

namespace engine {

class Canvas;
class DrawList;

/// A rectangle of the interface, and the base of every control.
///
/// Its children are the nearest active boxes below its node; a box with none above it is placed on the screen.
/// `SetEnabled(false)` stops the box itself from drawing and from blocking presses, and leaves its children alone.
class Box : public Component {
public:
    Box();

    const BoxStyle& Style() const { return _style; }
    /// Lays the box out again, so prefer the pose for what changes every frame.
    BoxStyle& EditStyle();
    void SetSize(Length width, Length height);
    /// Takes the box out of its parent's flow, and puts it at an offset from the anchor.
    void PlaceAt(Anchor anchor, Length x, Length y);

    const Surface& GetSurface() const { return _surface; }
    Surface& EditSurface();
    void SetBackground(Color color) { SetBackground(color, color); }
    void SetBackground(Color top, Color bottom);
    void SetBorderColor(Color color) { EditSurface().Border = color; }

    /// The pose moves the box and all in it without a new layout. At opacity 0 it keeps its room but takes no presses.
    const Pose& GetPose() const { return _pose; }
    void SetPose(const Pose& pose);
    void SetOpacity(float opacity) { SetPose({_pose.Offset, _pose.Scale, _pose.Rotation, opacity}); }
    void SetOffset(Vec2 offset) { SetPose({offset, _pose.Scale, _pose.Rotation, _pose.Opacity}); }
    void SetScale(Vec2 scale) { SetPose({_pose.Offset, scale, _pose.Rotation, _pose.Opacity}); }
    void SetScale(float scale) { SetScale(Vec2{scale}); }
    void SetRotation(float degrees) { SetPose({_pose.Offset, _pose.Scale, degrees, _pose.Opacity}); }
    float Opacity() const { return _pose.Opacity; }
    /// Drains the colour from the box and all in it.
    void SetGrey(bool grey);
    /// Offsets the box so that its centre is on a point of the screen.
    void CenterOn(Vec2 screenPoint);

    /// Other than 0, draws the box and all in it that far above (or below) its parent, and outside any clipping.
    void SetOrder(int order);
    /// True stops every press here; false lets presses through the box and all in it. Until this is set, a box takes
    /// the presses on it if it has a background or a `PointerHandler`.
    void SetBlocks(bool blocks) { _blocks = blocks; }

    // Geometry is in interface units and as of the last layout, which `ScreenRect` and `Canvas::Update` bring up to
    // date.

    /// Where layout put it, from its parent's top left corner.
    const Rect& LayoutRect() const { return _rect; }
    /// Its size as its content sees it.
    Vec2 Size() const { return _rect.Size() / _style.Zoom; }
    /// Where it is drawn.
    Rect ScreenRect() const;
    /// What of it the player can see: empty when it is hidden, transparent or clipped away.
    Rect VisibleRect() const;
    /// Between the screen and the box's own units, which count from its top left corner.
    Vec2 ToScreen(Vec2 local) const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    Box* ParentBox() const { return _parent.Get(); }

protected:
    /// An override calls its base's.
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { Repaint(); }
    void OnDisable() override { Repaint(); }

    /// Draws the box's own content, over its surface and under its children. The canvas keeps what was drawn until
    /// something calls `Repaint`; content that moves by itself calls it from here.
    virtual void Paint(DrawList&, const Rect&) {}
    virtual void PaintOverChildren(DrawList&, const Rect&) {}
    virtual Surface ShownSurface() const { return _surface; }
    /// A part of the box, in its own units, that its surface or content paints fully opaque whenever it is drawn
    /// upright and unfaded, or nothing.
    virtual std::optional<Rect> OpaquePart() const;
    virtual Pose ShownPose() const { return _pose.Then(_motion.Current()); }
    void Repaint();

    /// The room that the content needs inside the padding. By default, that of the children.
    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    /// Whether the content can make do with less than it asked for; axis 0 is the width.
    virtual bool CanShrink(int axis);
    virtual void ArrangeContent(const Rect& room);
    /// Called when the content's needs have changed.
    void Relayout();

    /// After `RequestSettle`, runs once layout is done. Unlike the hooks above, it may change the scene.
    virtual void Settle() {}
    void RequestSettle();
    /// After `RequestTicks`, runs every frame, in real seconds, until it returns false or the box is hidden.
    virtual bool Tick(float) { return false; }
    void RequestTicks();

    /// Shows the static captions in the current language.
    virtual void Retranslate() {}
    /// What is wrong with how it looks, for `Canvas::FindFaults`; empty if nothing.
    virtual std::string Fault() const { return {}; }

    /// Whether some of a rectangle of the box lies outside the screen, or outside the surface that the box flows in.
    bool SpillsOut(Rect local) const;

    Canvas& GetCanvas() const { return _canvas; }
    const std::vector<Box*>& ChildBoxes() const { return _children; }
    void SetClips(bool clips) { _clips = clips; }
    /// Moves the children, as scrolling does.
    void SetContentShift(Vec2 shift);

private:
    friend class BoxLayout;
    friend class BoxTree;
    friend class Canvas;

    /// What layout has found out since the last change.
    struct Measures {
        std::optional<float> Width;
        std::optional<float> HeightAt;
        float Height = 0;
        bool IsArranged = false;
    };

    Vec2 ToParent(Vec2 local) const;
    Vec2 FromParent(Vec2 point) const;
    Vec2 ParentShift() const;

    Canvas& _canvas;
    Handle<Box> _parent;
    /// Only valid straight after the canvas has caught up with the scene.
    std::vector<Box*> _children;
    BoxStyle _style;
    Surface _surface;
    Pose _pose;
    Motion _motion;
    Measures _measures;
    Rect _rect;
    Vec2 _contentShift{0};
    int64_t _lastCollection = -1;
    int _order = 0;
    std::optional<bool> _blocks;
    bool _clips = false;
    bool _isGrey = false;
    bool _isTicking = false;
    bool _isUnsettled = false;
};

}  // namespace engine
