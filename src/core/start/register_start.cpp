/*
 * Adds the start scene's components; it adds no reply handlers, because `NetworkReceiveEvent`
 * picks the action for a message type itself.
 */
#include "core/registrar.h"
#include "core/start/servers/developer_forms.h"
#include "core/start/start_game_manager.h"
#include "core/start/start_game_manager_v2.h"

namespace game {

void RegisterStart(Registrar& add) {
    add.Components.Add<StartManagerBase, StartGameManagerV2, StartGameManager>();
    add.Components.Add<ServerPanel, ServerObject, ServerSelectionPanel, LoginPanelPrototype>();
}

}  // namespace game
