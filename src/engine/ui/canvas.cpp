/*
 * Runs the interface's frame: it advances animations, brings layout up to date, lets boxes settle
 * and repaints the draw list when something has changed. Boxes queue themselves in `_ticking` and
 * `_unsettled`, and each queue is swapped out before it is walked, so requests made meanwhile wait
 * for the next pass. `_isWalking` and `_isSettling` keep calls that come back in from disturbing a
 * walk in progress. Reading geometry through `HitTest`, `VisibleBoxes` or `Draw` updates first.
 */
#include "engine/ui/canvas.h"

#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "engine/render/mesh2d.h"
#include "engine/ui/box_tree.h"
#include "engine/ui/input_router.h"

namespace engine {
namespace {

constexpr Vec2 referenceSize{1280, 720};
/// Settling may change the scene and so call for more layout; what is left after this many rounds waits a frame.
constexpr int maxRounds = 6;

}  // namespace

// The router gets the canvas while later members such as `_size` are not yet initialised, so its
// constructor must not use them.
Canvas::Canvas()
    : _tree(std::make_unique<BoxTree>()),
      _input(std::make_unique<InputRouter>(*this)),
      _drawList(std::make_unique<DrawList>()) {}

// Defined here because the header only declares the types that the `unique_ptr` members delete.
Canvas::~Canvas() = default;

void Canvas::SetPixelSize(Vec2 pixels) {
    // A minimised window may report zero; at least one pixel keeps the divisions below finite.
    pixels = glm::max(pixels, 1.0f);
    if (pixels == std::exchange(_pixelSize, pixels)) return;
    // The tighter axis decides. For 1920 x 1200 the ratios are 1.5 and 1.67, so a unit is 1.5
    // pixels and the size is 1280 x 800.
    _pixelsPerUnit = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    _size = pixels / _pixelsPerUnit;
    _needsLayout = true;
}

void Canvas::OnFrameEnd() {
    // Ticks come before the update, so what they change is laid out in the same frame.
    Animate(World::Current().UnscaledDeltaTime());
    Update();
}

void Canvas::Animate(float seconds) {
    for (const Handle<Box>& box : std::exchange(_ticking, {})) {
        if (!box) continue;
        box->_isTicking = false;
        // Asked before the motion advances, so that its last step is painted too.
        _needsPaint |= box->_motion.IsMoving() && box->IsActiveInHierarchy();
        box->_motion.Advance(seconds);
        if (!box->IsActiveInHierarchy()) continue;
        Guarded("interface", [&] {
            if (box->Tick(seconds) || box->_motion.IsMoving()) box->RequestTicks();
        });
    }
}

void Canvas::NoteOrderChange() {
    // Makes the next `CatchUp` sort the layers anew even if the tree itself has not changed.
    _tree->Forget();
}

void Canvas::LayOut() {
    // While the tree is being walked, its lists must not be rebuilt. `Draw` sets the same flag
    // while it paints.
    if (_isWalking) return;
    const ScopedFlag walking{_isWalking};
    _needsPaint |= _tree->CatchUp();
    if (!std::exchange(_needsLayout, false)) return;
    _tree->Arrange(_size);
    _needsPaint = true;
}

void Canvas::Update() {
    LayOut();
    // A call from within `Settle` still gets fresh layout from the line above, but starts no
    // second settling loop.
    if (_isSettling || _isWalking) return;
    const ScopedFlag settling{_isSettling};
    for (int round = 0; round < maxRounds && !_unsettled.empty(); ++round) {
        for (const Handle<Box>& box : std::exchange(_unsettled, {})) {
            if (!box) continue;
            // Cleared before `Settle`, so that the box can be queued again for the next round.
            box->_isUnsettled = false;
            if (box->IsActiveInHierarchy()) Guarded("interface", [&] { box->Settle(); });
        }
        LayOut();
    }
}

const DrawList& Canvas::Draw() {
    Update();
    // The flag is cleared before painting, so a repaint asked for during it is kept for the next
    // `Draw`.
    if (std::exchange(_needsPaint, false) || _drawList->IsStale()) {
        const ScopedFlag walking{_isWalking};
        _drawList->Reset(_pixelSize, _pixelsPerUnit);
        _tree->Paint(*_drawList);
    }
    return *_drawList;
}

bool Canvas::MayHideAll() const {
    return _drawList->IsStale() || _drawList->Geometry().IsOpaque;
}

Box* Canvas::HitTest(Vec2 point) {
    Update();
    return _tree->HitTest(point);
}

void Canvas::SetTranslator(std::function<std::string(const std::string&)> translator) {
    _translator = std::move(translator);
    Retranslate();
}

std::string Canvas::Translate(const std::string& caption) const {
    return _translator && !caption.empty() ? _translator(caption) : caption;
}

void Canvas::Retranslate() {
    // Inactive boxes are included, so a hidden screen has the new language when it appears.
    for (Box* box : World::Current().Root().FindAll<Box>(Search::IncludeInactive)) box->Retranslate();
}

std::vector<Box*> Canvas::VisibleBoxes() {
    Update();
    std::vector<Box*> boxes = _tree->All();
    std::erase_if(boxes, [](const Box* box) { return !box->IsEnabled() || box->VisibleRect().IsEmpty(); });
    return boxes;
}

std::vector<std::string> Canvas::FindFaults() {
    std::vector<std::string> faults;
    for (const Box* box : VisibleBoxes()) {
        const std::string fault = box->Fault();
        if (!fault.empty()) faults.push_back(fmt::format("{}: {}", box->GetNode().Path(), fault));
    }
    return faults;
}

}  // namespace engine
