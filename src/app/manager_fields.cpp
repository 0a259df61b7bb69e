// The managers hold the components that every screen of their scene reaches through them, from every feature. Core
// names those types and no more; wiring needs them whole, so it is done here, where the game is put together.

#include "core/audio/audio_manager.h"
#include "core/home/intro_camera_callback_listener.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/announcement_panel.h"
#include "core/panels/notification_panel.h"
#include "screens/campaign/quests/quest_notification.h"
#include "screens/campaign/quests/quest_panel_object.h"
#include "social/chat/chat_manager.h"
#include "story/dialogue/dialog_animator.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/help/help_panel.h"
#include "ui/heroes/hero_profile.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/heroes/hero_spawner.h"
#include "ui/player_popup/player_viewer_popup.h"
#include "ui/pools/card_full_pool.h"
#include "ui/rewards/reward_pools.h"
#include "ui/settings/settings_panel.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/basic_item_viewer.h"
#include "ui/viewers/equipment_viewer_panel.h"
#include "ui/viewers/upgrade_equipment_notification_panel.h"

namespace game {

void IManager::WireFields(Wirer& wirer) {
    WIRE(AudioManager, AnnouncementPanel);
    WIRE(SettingsPanel);
    WIRE(HeroResources, EquipmentViewerPanel, BasicItemViewerPanel);
    WIRE(BorderImageRewardPool, CurrencyRewardPool);
}

void ConnectedManager::WireFields(Wirer& wirer) {
    WIRE(MainCanvas);
    WIRE(ChatPersistor);
    WIRE(HelpPanel);
    WIRE(QuestNotificationPane);
    WIRE(DialogAnimator, TutorialManager);
    WIRE(CardFullPool);
    WIRE(EquipmentProfileTemplate);
}

void MainScreenManager::WireFields(Wirer& wirer) {
    WIRE(UiContainer, LoadingScreen, NotificationPanel, LevelNotificationPanel, IntroCameraCallbackListener);
    WIRE(PanelScreenFadeOut, SeasonalEventBackground, ModelHolder, ShopKeeperHolder);
    WIRE(HeroPlaces);
    WIRE(PlayerViewerPopup);
    WIRE(ShowCardPackPanel, CardFullTemplate, HeroProfileTemplate);
    WIRE(UpgradeEquipmentNotificationPanel);
}

}  // namespace game
