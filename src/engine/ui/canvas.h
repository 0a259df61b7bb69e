#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace engine {

class Box;
class BoxTree;
class DrawList;
class InputRouter;

/// The interface as a whole: it lays out what changed, draws, and finds what is under the pointer.
///
/// Everything is in interface units. The screen is at least 1280 x 720 of them, and longer on one axis when the window
/// has another shape.
class Canvas : public Service {
public:
    Canvas();
    ~Canvas() override;

    void SetPixelSize(Vec2 pixels);
    Vec2 Size() const { return _size; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// Lays out what has changed. It runs at the end of each frame; call it to read geometry sooner.
    void Update();
    /// The picture of the interface; the same one again while nothing has changed.
    const DrawList& Draw();
    /// Whether the next picture may hide all that lies behind it: the last one did, or there is none yet.
    bool MayHideAll() const;

    /// Where the pointer and the keyboard come in.
    InputRouter& Input() { return *_input; }
    /// The box that a press at the point would land on; null where it would reach the world.
    Box* HitTest(Vec2 point);
    /// Presses that land on no box. A click is a press that ends without having been dragged.
    Event<const Press&> WorldDown, WorldDrag, WorldUp, WorldClick;
    /// Every press, with its point and whether it lands on a box.
    Event<Vec2, bool> AnyDown;
    /// For the click sound: the player has used a control, whose `sound` attribute is given (empty by default).
    Event<const std::string&> ControlUsed;

    /// Static captions pass through this. Setting it translates all of them again.
    void SetTranslator(std::function<std::string(const std::string&)> translator);
    std::string Translate(const std::string& caption) const;
    /// For when the translator's language has changed.
    void Retranslate();

    /// The boxes that the player can see, in the order drawn.
    std::vector<Box*> VisibleBoxes();
    /// One line for each visible text or control that overflows its box or the screen, and each missing picture.
    std::vector<std::string> FindFaults();

    void OnFrameEnd() override;

private:
    friend class Box;

    void Animate(float seconds);
    void NoteOrderChange();
    /// The part of `Update` that runs no code of the game.
    void LayOut();

    std::unique_ptr<BoxTree> _tree;
    std::unique_ptr<InputRouter> _input;
    std::unique_ptr<DrawList> _drawList;
    std::function<std::string(const std::string&)> _translator;
    std::vector<Handle<Box>> _unsettled;
    std::vector<Handle<Box>> _ticking;
    Vec2 _pixelSize{1280, 720};
    Vec2 _size{1280, 720};
    float _pixelsPerUnit = 1;
    bool _needsLayout = true;
    bool _needsPaint = true;
    bool _isWalking = false;
    bool _isSettling = false;
};

}  // namespace engine
