#include "core/audio/menu_sfx.h"

#include "engine/ui/canvas.h"

namespace game {

void MenuSFX::OnCreate() {
    World::Get<Canvas>().ControlUsed.Add(*this, [this](const std::string& sound) {
        if (sound.empty() && buttonClick1) PlayButton1();
    });
}

void MenuSFX::Change(bool mute, float volume) {
    for (AudioSource* source : GetNode().FindAll<AudioSource>(Search::IncludeInactive)) {
        source->SetEnabled(!mute);
        source->SetVolume(volume);
    }
}

}  // namespace game
