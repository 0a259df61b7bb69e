/*
 * Registers the components for settings, help, name entry and diagnostics. LinkAccountEvent goes
 * to the handler list instead, because it is a ReplyEvent that answers a network reply and not a
 * component.
 */
#include "core/registrar.h"
#include "ui/diagnostics/debug_panel.h"
#include "ui/diagnostics/test_home_screen_performance.h"
#include "ui/help/help_panel.h"
#include "ui/name_entry/name_selection_panel.h"
#include "ui/navigation/large_button_navigation.h"
#include "ui/settings/link_account_event.h"
#include "ui/settings/quality_section.h"
#include "ui/settings/settings_panel.h"

namespace game {

void RegisterSettings(Registrar& add) {
    add.Components.Add<SettingsPanel, QualitySection, HelpPanel, NameSelectionPanel>();
    add.Components.Add<LogView, DebugPanel, DebugWindow, DebugTapTrigger, TestHomeScreenPerformance>();
    add.Components.Add<LeftOutBanner>();
    add.Handlers.Add<LinkAccountEvent>();
}

}  // namespace game
