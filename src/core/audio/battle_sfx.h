#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace game {

/// Plays a battle's effects and voices, each on a short-lived source, and no more at once than the voice cap allows.
class BattleSFX : public Component {
public:
    /// An empty name stands for the clip's own. An empty clip plays nothing.
    void Play(const AudioClip& clip, std::string name = {});
    void PlayVoice(const AudioClip& clip, std::string name = {});

    Prefab<AudioSource> Source, VoiceSource;
    WIRED(Source, VoiceSource)

private:
    void OnCreate() override;
    void PlayCopy(const Prefab<AudioSource>& source, const AudioClip& clip, std::string name);

    float _volume = 0;
    bool _mute = false;
};

/// Removes a battle sound's node once its clip has finished.
class SoundDestroyer : public Component {
public:
    explicit SoundDestroyer(float delay) : _delay(delay) {}

private:
    void OnStart() override;

    float _delay;
};

}  // namespace game
