/*
 * Plays each battle sound on its own copy of a source, so that sounds can overlap, and
 * `SoundDestroyer` removes the copy when the clip's length has passed. Volume and mute are read
 * once in `OnCreate`, so a setting saved later does not reach this object.
 */
#include "core/audio/battle_sfx.h"

#include "core/state/globals.h"
#include "core/state/prefs.h"

namespace game {

void BattleSFX::OnCreate() {
    _volume = Prefs::BattleSfxVolume.Get();
    _mute = Prefs::BattleSfxMute.Get();
}

void BattleSFX::Play(const AudioClip& clip, std::string name) {
    // At zero volume no copy is made, so silent effects do not use up the cap that they share with
    // voices.
    if (_volume != 0) PlayCopy(Source, clip, name.empty() ? clip.Name() : std::move(name));
}

void BattleSFX::PlayVoice(const AudioClip& clip, std::string name) {
    PlayCopy(VoiceSource, clip, std::move(name));
}

void BattleSFX::PlayCopy(const Prefab<AudioSource>& source, const AudioClip& clip, std::string name) {
    // The count is taken before the new copy is added: with a cap of 10 and only sounds as
    // children, an eleventh still plays and a twelfth is dropped.
    if (_mute || !clip || GetNode().ChildCount() > Globals::Get().BattleVoiceCap) return;
    AudioSource& copy = source.Instantiate(GetNode());
    copy.GetNode().Name = std::move(name);
    copy.GetNode().Add<SoundDestroyer>(clip.Length());
    copy.Clip = clip;
    copy.SetVolume(_volume);
    copy.Play();
}

void SoundDestroyer::OnStart() {
    Invoke(_delay, [this] { DestroyNode(); });
}

}  // namespace game
