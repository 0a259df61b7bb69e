/*
 * Starts voices through the world's `Audio` service and steers them afterwards by writing to the
 * `Voice` they share: `IsOver` ends one and `Gain` sets its loudness. `_voices` holds what this
 * source started, and `_main` is the one that the next `Play` replaces.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace engine {

void AudioSource::Configure(const Attributes& attributes) {
    Clip = AudioClip::Get(attributes.Text("clip"));
    Loop = attributes.Bool("loop");
    PlayOnEnable = attributes.Bool("playOnEnable");
    SetMute(attributes.Bool("mute"));
    SetVolume(attributes.Float("volume", 1));
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Play() {
    // The old voice ends even if `Start` then refuses an empty clip.
    if (_main) _main->IsOver = true;
    _main = Start(Clip, Loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    Start(clip, false);
}

std::shared_ptr<Voice> AudioSource::Start(const AudioClip& clip, bool loop) {
    if (!clip || !IsActiveAndEnabled()) return nullptr;
    // Finished voices are dropped here, so the list does not grow with each shot.
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver; });
    return _voices.emplace_back(World::Get<Audio>().Play(clip, loop, Gain()));
}

void AudioSource::Stop() {
    for (const auto& voice : std::exchange(_voices, {})) voice->IsOver = true;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [](const auto& voice) { return !voice->IsOver; });
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    UpdateGain();
}

void AudioSource::SetMute(bool mute) {
    _isMuted = mute;
    UpdateGain();
}

void AudioSource::UpdateGain() {
    for (const auto& voice : _voices) voice->Gain = Gain();
}

void RegisterAudio(Registry& registry) {
    registry.DefineTag<AudioSource>("AudioSource");
}

}  // namespace engine
