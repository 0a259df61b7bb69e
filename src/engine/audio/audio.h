#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace engine {

class Speaker;

/// One playing of a clip. Whoever started it may change `Gain` and raise `IsOver`.
struct Voice {
    AudioClip Clip;
    bool Loops = false;
    float Gain = 1;
    /// In real seconds, whatever the time scale.
    float Elapsed = 0;
    bool IsOver = false;
    /// It ended by itself. A device that started it late lets it ring to its end.
    bool HasRunOut = false;
};

/// Keeps time for every voice, and hands them to the sound device if there is one.
class Audio : public Service {
public:
    /// An audible one opens the device in the background when the first clip is played.
    explicit Audio(bool isAudible = false);
    ~Audio() override;

    std::shared_ptr<Voice> Play(const AudioClip& clip, bool loop, float gain);

    Event<const Voice&> Started;

    void OnFrame() override;
    void OnFrameEnd() override;

private:
    std::vector<std::shared_ptr<Voice>> _voices;
    std::unique_ptr<Speaker> _speaker;
};

}  // namespace engine
