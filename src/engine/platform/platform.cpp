/*
 * Gives the current world its services in a fixed order, each built from the start options; a
 * driven run passes false to the last two.
 */
#include "engine/platform/platform.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/content/downloads.h"
#include "engine/platform/browser.h"
#include "engine/platform/deployment.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace engine {

void ProvidePlatform(const Options& options) {
    World::Provide(std::make_unique<Deployment>(options.DeploymentFile));
    try {
        // The folder must exist before `Device` is given its path inside it. A system error from
        // either step becomes a `StartError` that names the folder and the cause.
        MakePrivateFolder(options.DataFolder);
        World::Provide(std::make_unique<Device>(options.DataFolder / "device-id"));
    } catch (const std::system_error& error) {
        throw StartError(
            fmt::format("cannot use the data folder {}: {}", options.DataFolder.string(), error.code().message()));
    }
    World::Provide(std::make_unique<Settings>(options.DataFolder / "settings"));
    World::Provide(std::make_unique<Downloads>(options.DataFolder / "downloads"));
    World::Provide(std::make_unique<Browser>(!options.IsDriven));
    World::Provide(std::make_unique<Audio>(!options.IsDriven));
}

}  // namespace engine
