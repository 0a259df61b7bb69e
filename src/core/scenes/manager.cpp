#include "core/scenes/manager.h"

#include "core/audio/audio_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/state/resource_consts.h"

namespace game {

const List<Shared<Equipment>>& IManager::EquipmentDb() {
    return ResourceConsts::Get().EquipList;
}

}  // namespace game
