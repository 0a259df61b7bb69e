/*
 * Maps a sound's name, or a control's use without one, to the component's own play methods, and
 * applies the mute and volume settings to the sources under its node. The click subscription is
 * made at creation and needs no further call.
 */
#include "core/audio/menu_sfx.h"

#include "engine/ui/canvas.h"

namespace game {

void MenuSFX::OnCreate() {
    World::Get<Canvas>().ControlUsed.Add(*this, [this](const std::string& sound) {
        // A control that names any sound, such as "none", gets no click here, nor does a scene in
        // which `buttonClick1` is not wired.
        if (sound.empty() && buttonClick1) PlayButton1();
    });
}

void MenuSFX::Play(std::string_view name) {
    const std::array<std::pair<std::string_view, void (MenuSFX::*)()>, 13> sounds{{
        {"Button1", &MenuSFX::PlayButton1},
        {"Button2", &MenuSFX::PlayButton2},
        {"BackButton", &MenuSFX::PlayBackButton},
        {"ImageButton", &MenuSFX::PlayImageButton},
        {"DropWeapon", &MenuSFX::PlayDropWeapon},
        {"DropArmor", &MenuSFX::PlayDropArmor},
        {"DropCard", &MenuSFX::PlayDropCard},
        {"DropGem", &MenuSFX::PlayDropGem},
        {"DropBottle", &MenuSFX::PlayDropBottle},
        {"DropGold", &MenuSFX::PlayDropGold},
        {"Notification", &MenuSFX::PlayNotification},
        {"NotificationFail", &MenuSFX::PlayNotificationFail},
        {"CardPack", &MenuSFX::PlayCardPack},
    }};
    const auto found = std::ranges::find(sounds, name, &std::pair<std::string_view, void (MenuSFX::*)()>::first);
    if (found == sounds.end()) return LogError("There is no menu sound '{}'", name);
    (this->*found->second)();
}

void MenuSFX::Change(bool mute, float volume) {
    // Inactive nodes are included, so a source that is hidden now already has the right settings
    // when it is shown.
    for (AudioSource* source : GetNode().FindAll<AudioSource>(Search::IncludeInactive)) {
        source->SetEnabled(!mute);
        source->SetVolume(volume);
    }
}

}  // namespace game
