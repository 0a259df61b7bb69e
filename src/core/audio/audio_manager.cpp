/*
 * Plays a scene's music and applies the saved sound settings to it. A music node is kept across
 * scene loads, so `Load` with a scene name has to destroy those left from earlier scenes before it
 * starts its own. The result jingles and the after-battle track share the one `Source`, each
 * replacing what was playing.
 */
#include "core/audio/audio_manager.h"

#include "core/state/prefs.h"
#include "engine/scene/scenes.h"

namespace game {

void BackgroundSfx::OnStart() {
    World::Get<Scenes>().KeepAcrossLoads(GetNode());
}

void BackgroundSfx::PlayResult(const AudioClip& clip) {
    PlayOnce(clip);
    // Drops the follow-up of an earlier jingle, which would otherwise cut this one short.
    CancelInvokes();
    Invoke(clip.Length(), [this] { PlayPostBattle(); });
}

void BackgroundSfx::PlayOnce(const AudioClip& clip) {
    Source->Clip = clip;
    Source->Loop = false;
    Source->Play();
}

void AudioManager::Load(std::string scene) {
    BackgroundMusic->Id = std::move(scene);
    for (BackgroundSfx* music : World::Current().Root().FindAll<BackgroundSfx>(Search::IncludeInactive)) {
        if (music != BackgroundMusic.Get()) music->DestroyNode();
    }
    Load();
}

void AudioManager::Load() {
    AudioSource& music = *BackgroundMusic->Source;
    music.SetVolume(Prefs::MusicVolume.Get());
    music.SetMute(Prefs::MusicMute.Get());
    music.SetEnabled(true);
    // Music that is already playing is not started again, so applying new settings does not send
    // it back to the beginning.
    if (!music.IsPlaying()) music.Play();
    if (MenuSFX) MenuSFX->Change(Prefs::MenuSfxMute.Get(), Prefs::MenuSfxVolume.Get());
}

void AudioManager::BackgroundChange(bool mute, float volume) {
    AudioSource& music = *BackgroundMusic->Source;
    music.SetVolume(volume);
    // A saved mute would otherwise keep the music silent while the player tries the volume out.
    music.SetMute(false);
    // The mute being tried out works through the enabled state, which `Load()` switches on again.
    music.SetEnabled(!mute);
}

}  // namespace game
