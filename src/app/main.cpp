/*
 * Hands the command line to the engine, installs the game, then runs it.
 */
#include "app/game.h"
#include "engine/application.h"

int main(int argc, char** argv) {
    return engine::RunProgram({argv, argv + argc}, false, [](engine::Application& application, const engine::Options&) {
        game::StartGame(application);
        application.Run();
    });
}
