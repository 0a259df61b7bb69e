/*
 * The home screen's tutorial check does nothing when called.
 */
#include "core/home/main_screen_manager.h"

namespace game {

void MainScreenManager::CheckForMainScreenTutorialEvents() {}

}  // namespace game
