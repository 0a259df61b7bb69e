#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace game {

/// The interface's sounds. Every control clicks by itself, unless its layout says `sound="none"` because its action
/// plays one of these.
class MenuSFX : public Component {
public:
    void PlayButton1() { buttonClick1->Play(); }
    void PlayButton2() { buttonClick2->Play(); }
    void PlayBackButton() { backButton->Play(); }
    void PlayImageButton() { imageButton->Play(); }
    void PlayDropWeapon() { dropWeapon->Play(); }
    void PlayDropArmor() { dropArmor->Play(); }
    void PlayDropCard() { dropCard->Play(); }
    void PlayDropGem() { dropGem->Play(); }
    void PlayDropBottle() { dropBottle->Play(); }
    void PlayDropGold() { dropGold->Play(); }
    void PlayNotification() { notification->Play(); }
    void PlayNotificationFail() { notificationFail->Play(); }
    void PlayCardPack() { cardPack->Play(); }

    /// By the name that follows `Play` above: "Button1", "BackButton" and so on. An unknown name is logged.
    void Play(std::string_view name);

    void Change(bool mute, float volume);

    OptionalHandle<AudioSource> buttonClick1, buttonClick2, backButton, imageButton, dropWeapon, dropArmor, dropCard,
        dropGem, dropBottle, dropGold, notification, notificationFail, cardPack;
    WIRED(buttonClick1, buttonClick2, backButton, imageButton, dropWeapon, dropArmor, dropCard, dropGem, dropBottle,
          dropGold, notification, notificationFail, cardPack)

private:
    void OnCreate() override;
};

}  // namespace game
