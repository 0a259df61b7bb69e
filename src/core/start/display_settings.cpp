/*
 * Moves saved preferences into the running game: performance values into `Globals`, size and
 * quality into the window and renderer. On a first run the caller's choice is saved before
 * anything is read back, so it takes effect at once.
 */
#include "core/start/display_settings.h"

#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render3d/world_renderer.h"

namespace game {
namespace {

struct StartResolution : Service {
    bool IsSet = false;
};

}  // namespace

void LoadPerformanceSettings() {
    Globals& globals = Globals::Get();
    globals.TargetFramerate = Prefs::TargetFramerate.Get();
    Globals::Methods::LoadAutoPerformanceAdjuster();
    Globals::Methods::LoadBattleVoiceCap();
    Globals::Methods::LoadEnableParticles();
    constexpr int neverDims = -1;
    globals.ScreenTimeout = Prefs::BlockScreenDim.Get();
    World::Get<Window>().SetKeepAwake(globals.ScreenTimeout == neverDims);
}

void ApplyDisplaySettings(const Action& chooseForDevice) {
    // True means that no quality has been chosen yet. The flag is cleared before the callback, so
    // the choice is made only once.
    if (Prefs::IsQualitySet.Get()) {
        Prefs::CameraAccelerometer.Set(false);
        Prefs::IsQualitySet.Set(false);
        chooseForDevice();
    }
    const int width = Prefs::ScreenWidth.Get();
    const int height = Prefs::ScreenHeight.Get();
    // A width or height of zero or less leaves the window as it is.
    if (width > 0 && height > 0) SetStartResolution(width, height);
    World::Get<WorldRenderer>().QualityLevel = Prefs::Quality.Get();
}

void ChooseFirstRunDisplay() {
    const int memory = World::Get<Device>().SystemMemoryMb;
    // With 3072 MB post-processing goes off and quality is 1; with 6144 MB it goes off and quality
    // is 2; with 8192 MB the switch keeps its value and quality is 2.
    if (memory < 8192) Prefs::PostProcessing.Set(false);
    Prefs::ScreenWidth.Set(1280);
    Prefs::ScreenHeight.Set(720);
    Prefs::Quality.Set(memory < 4096 ? 1 : 2);
}

void SetStartResolution(int width, int height) {
    if (!std::exchange(World::Get<StartResolution>().IsSet, true)) World::Get<Window>().Resize({width, height});
}

}  // namespace game
