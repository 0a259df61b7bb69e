/*
 * Hands the registrar the shell's component types, from the home frame and its counters to the
 * lock widgets, the fade and the decoration markers.
 */
#include "core/registrar.h"
#include "ui/shell/player_resources.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {

void RegisterShell(Registrar& add) {
    add.Components.Add<UiContainer, PlayerResources, DailyCountdownTimer, NotificationButton, PanelHeader>();
    add.Components.Add<PanelOpener>();
    add.Components.Add<LockBlocker, LockableElement, LockableButton, LockableToggle>();
    add.Components.Add<SceneFadeOut, Fluff, FlexibleButton, QualityManager>();
}

}  // namespace game
