#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_clip.h"

namespace game {

class IManager;

/// The voice of one model. A clip that it lacks is skipped, as is everything without a manager or its battle sounds.
class VoiceExpressions {
public:
    using Line = void (VoiceExpressions::*)(const IManager*) const;

    VoiceExpressions() = default;
    /// From the sounds "Voice/<name>/Spawn", "Die", "Card1" and "Card2", and "Hit1", "Attack1" and so on upwards.
    explicit VoiceExpressions(std::string_view name);

    void Play(const IManager* manager, const AudioClip& clip) const;
    void PlaySpawn(const IManager* manager) const { Play(manager, Spawn); }
    void PlayDie(const IManager* manager) const { Play(manager, Die); }
    void PlayCard1(const IManager* manager) const { Play(manager, Card1); }
    void PlayCard2(const IManager* manager) const { Play(manager, Card2); }
    void PlayHit(const IManager* manager) const { PlayOneOf(manager, Hit); }
    void PlayAttack(const IManager* manager) const { PlayOneOf(manager, Attack); }

    bool IsEnabled = false;
    AudioClip Spawn, Die, Card1, Card2;
    std::vector<AudioClip> Hit, Attack;

private:
    void PlayOneOf(const IManager* manager, const std::vector<AudioClip>& clips) const;
};

}  // namespace game
