/*
 * Registers the gem panel, its sockets and the handler of the server's reply.
 */
#include "core/registrar.h"
#include "screens/heroes/gems/skill_tree_panel.h"

namespace game {

void RegisterGems(Registrar& add) {
    add.Components.Add<SkillTreePanel, SkillTreeSlot>();
    add.Handlers.Add<ModifyPlayerSkillTreeEvent>();
}

}  // namespace game
