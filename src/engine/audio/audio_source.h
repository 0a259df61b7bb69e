#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Registry;
struct Voice;

/// Plays clips: `<AudioSource clip="key" volume="0.5" loop="true" mute="false" playOnEnable="true"/>`. It is silent
/// while switched off or inactive, and stops when it becomes so. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    /// These take effect at the next `Play`.
    AudioClip Clip;
    bool Loop = false;
    /// Plays whenever the source is switched on or its node becomes active.
    bool PlayOnEnable = false;

    /// Starts `Clip` from its beginning, in place of what `Play` last started.
    void Play();
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    bool IsPlaying() const;

    /// 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    /// A muted source goes on playing, unheard.
    void SetMute(bool mute);
    bool IsMuted() const { return _isMuted; }

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Voice> Start(const AudioClip& clip, bool loop);
    float Gain() const { return _isMuted ? 0 : _volume; }
    void UpdateGain();

    std::shared_ptr<Voice> _main;
    std::vector<std::shared_ptr<Voice>> _voices;
    float _volume = 1;
    bool _isMuted = false;
};

void RegisterAudio(Registry& registry);

}  // namespace engine
