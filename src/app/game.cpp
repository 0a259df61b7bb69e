/*
 * Puts the game together in the current world: shared services come first, then the registration
 * function of each listed feature, run in list order. Starting the game does all of this before it
 * asks for the first scene.
 */
#include "app/game.h"

#include "core/diagnostics/exception_logger.h"
#include "core/registrar.h"
#include "core/scenes/scene_loader.h"
#include "core/translation/translate.h"
#include "model/log.h"

namespace game {

// Here the list expands to declarations and in InstallGame to calls, so an entry needs a matching
// function.
#define FEATURE(Name) void Register##Name(Registrar& add);
#include "app/feature_list.h"
#undef FEATURE

namespace {

/// Brings what the model drops or ignores into the game's log.
class ModelLog : public Service {
    LogRedirect _redirect{[](std::string_view message) { WriteLog(LogType::Warning, message); }};
};

}  // namespace

void InstallGame() {
    World::Get<ExceptionLogger>();
    World::Get<ModelLog>();
    World::Get<Translate>();
    Registrar registrar{World::Get<Registry>(), World::Get<ReplyHandlers>()};
#define FEATURE(Name)                                    \
    registrar.Handlers.SetRegistering("Register" #Name); \
    Register##Name(registrar);
#include "app/feature_list.h"
#undef FEATURE
}

void StartGame(Application&) {
    InstallGame();
    SceneLoader::LoadEndpoint(SceneEndpoint::Start);
}

}  // namespace game
