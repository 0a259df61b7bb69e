#include "core/panels/notification_panel.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/manager.h"

namespace game {
namespace {

constexpr Color Blue = Color::Bytes(21, 163, 238);
constexpr Color Red = Color::Bytes(238, 56, 21);

}  // namespace

void NotificationPanel::WireFields(Wirer& wirer) {
    WIRE(Message, Title, ShadowLeft, ShadowRight);
}

void NotificationPanel::Show(IManager& manager, std::string title, std::string message, bool red) {
    MenuSFX& sounds = *manager.AudioManager->MenuSFX;
    red ? sounds.PlayNotificationFail() : sounds.PlayNotification();
    Message->SetText(std::move(message));
    Title->SetText(std::move(title));
    ShadowLeft->SetBackground(red ? Red : Blue);
    ShadowRight->SetBackground(red ? Red : Blue);
    PanelBase::Show();
}

void NotificationPanel::Show(std::string title, std::string message, const List<Shared<Reward>>&, IManager& manager,
                             const List<Shared<Equipment>>&) {
    Show(manager, std::move(title), std::move(message), false);
}

void NotificationPanel::Show(std::string_view level) {
    Message->SetText(fmt::format("LEVEL {}", level));
}

}  // namespace game
