/*
 * Finds the share folder once from the running program's path: /opt/game/bin/game gives
 * /opt/game/share.
 */
#include "engine/platform/paths.h"

namespace engine {

const std::filesystem::path& ShareFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    return folder;
}

}  // namespace engine
