/*
 * Shows a message with the sound and shadow colours of success or failure, optionally with a strip
 * of rewards. The rewards overload builds on the plain one, whereas the level overload prepares
 * text and leaves opening the panel to its caller.
 */
#include "core/panels/notification_panel.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/manager.h"
#include "core/translation/translate.h"
#include "ui/rewards/reward_holder.h"
#include "ui/touch/ui_event_handler.h"

namespace game {

void NotificationPanel::WireFields(Wirer& wirer) {
    WIRE(Message, Title, ShadowLeft, ShadowRight, RewardHolder);
}

void NotificationPanel::Show(IManager& manager, std::string title, std::string message, bool red) {
    MenuSFX& sounds = *manager.AudioManager->MenuSFX;
    red ? sounds.PlayNotificationFail() : sounds.PlayNotification();
    // Rewards from an earlier show would otherwise stand under this message.
    if (RewardHolder) RewardHolder->Empty();
    Message->SetText(std::move(message));
    Title->SetText(std::move(title));
    ShadowLeft->SetBackground(red ? Red : Blue);
    ShadowRight->SetBackground(red ? Red : Blue);
    PanelBase::Show();
}

void NotificationPanel::Show(std::string title, std::string message, const List<Shared<Reward>>& rewards,
                             IManager& manager, const List<Shared<Equipment>>& equipmentGained) {
    // This has to come first, because it empties the strip that the next line fills.
    Show(manager, std::move(title), std::move(message), false);
    RewardHolder->Show(rewards, manager, equipmentGained, true, true);
    // The scroll view around the strip would otherwise keep the taps beside the icons.
    if (auto* strip = RewardHolder->GetNode().Find<ClickableObject>()) strip->OnClick = [this] { Close(); };
}

void NotificationPanel::Show(std::string_view level) {
    Message->SetText(Translate::Format("LEVEL {0}", level));
}

}  // namespace game
