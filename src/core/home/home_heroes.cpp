#include "core/home/main_screen_manager.h"

namespace game {

void MainScreenManager::SetMainScreenHeroes() {}

void MainScreenManager::SetMainHero(bool, int32_t, int32_t) {}

}  // namespace game
