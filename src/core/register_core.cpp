/*
 * Fills the registrar for the game's core: component classes go into the component registry, and
 * reply handlers into the handler table from which a manager makes one by its message type.
 */
#include "core/audio/audio_manager.h"
#include "core/home/intro_camera_callback_listener.h"
#include "core/home/main_screen_manager.h"
#include "core/home/resume_player_progress_event.h"
#include "core/home/session_events.h"
#include "core/net/network_persistor.h"
#include "core/panels/notification_panel.h"
#include "core/registrar.h"
#include "core/scenes/scene_loader.h"
#include "core/state/debug_settings.h"
#include "core/translation/locale_selector.h"

namespace game {

void RegisterCore(Registrar& add) {
    add.Components.Add<AudioManager, BackgroundSfx, MenuSFX, BattleSFX>();
    add.Components.Add<PanelBase, AnnouncementPanel, NotificationPanel, LoadingScreen>();
    add.Components.Add<SceneLoader, NetworkPersistor, DebugSettings>();
    add.Components.Add<IManager, ConnectedManager, MainScreenManager, IntroCameraCallbackListener>();
    add.Components.Add<LocaleSelector, LocalizedAssetEvent, LocalizeFontAssetEvent, LocalizeFontMaterialEvent>();

    // `HandlerRegistrar::Add` checks the `Model` of each handler at compile time, so a handler for
    // a message without a line in the message list stops the build here and not at link time.
    add.Handlers.Add<ResumePlayerProgressEvent, ConnectionStateEvent, CreateGameEvent, ErrorEvent, LevelUpEvent,
                     VersionCheckEvent, ClearPlayerEventsEvent, InvitePlayerToPartyEvent>();
}

}  // namespace game
