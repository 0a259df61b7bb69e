// Starts the game as its own program does, off screen, and ends as soon as the start scene's first frame is drawn.

#include <GLES3/gl3.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/application.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "engine/scene/scenes.h"

int main(int argc, char** argv) {
    return engine::RunProgram({argv, argv + argc}, true, [](engine::Application& application, const engine::Options&) {
        // A window on a screen has its context by now; one off screen makes it on first use.
        engine::World::Get<engine::Window>().BeginFrame();
        game::StartGame(application);
        application.Step(0);
        const bool hasScene = !engine::World::Get<engine::Scenes>().Active().Children().empty();
        application.Draw();
        glFinish();
        std::_Exit(hasScene ? EXIT_SUCCESS : EXIT_FAILURE);
    });
}
