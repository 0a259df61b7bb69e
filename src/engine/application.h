#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "engine/platform/input_events.h"
#include "engine/platform/options.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace engine {

/// The running engine: a world with its services and the engine's own components, and the frame loop. It opens a
/// window unless the options say that it is driven.
class Application {
public:
    /// Throws `StartError`.
    explicit Application(const Options& options);
    ~Application();

    /// Runs and draws frames, at the world's target rate, until the window is closed.
    void Run();

    /// Routes input to the interface at once.
    void Send(const InputEvent& event);
    /// One frame, without drawing.
    void Step(float realSeconds);
    /// Draws the world as it stands, and the interface over it.
    void Draw();
    /// Draws, and gives the pixels.
    Bitmap Capture();
    /// Draws, and writes the pixels to a PNG file without holding them all at once. Throws `std::runtime_error` when
    /// the file cannot be written.
    void SaveCapture(const std::filesystem::path& file);

private:
    bool NeedsDrawing();

    World _world;
    uint64_t _drawnRevision = 0;
    double _drawnTime = 0;
};

/// The body of `main`, given all of its arguments: reads the options, starts the engine and hands it to `run`. A
/// failure becomes one line on standard error and a non-zero result.
int RunProgram(std::span<const char* const> arguments, bool isDriven,
               const std::function<void(Application&, const Options&)>& run);

}  // namespace engine
