/*
 * Keeps the playing voices and ages them each frame, with a speaker only if audible; a silent run
 * ends its voices at the same times.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speaker.h"

namespace engine {

Audio::Audio(bool isAudible) : _speaker(isAudible ? std::make_unique<Speaker>() : nullptr) {}

Audio::~Audio() = default;

std::shared_ptr<Voice> Audio::Play(const AudioClip& clip, bool loop, float gain) {
    auto voice = std::make_shared<Voice>(Voice{.Clip = clip, .Loops = loop, .Gain = gain});
    _voices.push_back(voice);
    if (_speaker) _speaker->Add(voice);
    Started(*voice);
    return voice;
}

void Audio::OnFrame() {
    for (const auto& voice : _voices) {
        // Unscaled time, so slowing or pausing the game does not stretch a voice's life.
        voice->Elapsed += World::Current().UnscaledDeltaTime();
        // True just for a voice that reached its clip's end, not for one already over by other
        // means.
        voice->HasRunOut = !voice->Loops && voice->Elapsed >= voice->Clip.Length() && !voice->IsOver;
        voice->IsOver |= voice->HasRunOut;
    }
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver; });
}

void Audio::OnFrameEnd() {
    if (_speaker) _speaker->Update();
}

}  // namespace engine
