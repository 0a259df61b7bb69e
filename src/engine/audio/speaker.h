#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace engine {

struct Element;
struct Voice;

/// The sound device. It is opened, and clips are synthesised, in the background: a voice is heard once both are ready.
class Speaker {
public:
    Speaker();
    ~Speaker();

    void Add(std::shared_ptr<const Voice> voice);
    /// Brings the device in line with the voices.
    void Update();

private:
    struct Sound;
    struct Playing {
        std::shared_ptr<const Voice> Source;
        int Channel = -1;
        int FramesOverdue = 0;
    };

    Sound& Prepare(const Element& recipe);
    /// Tells whether there is more to do for it.
    bool Follow(Playing& playing);
    int FreeChannel() const;

    std::future<bool> _opening;
    std::optional<bool> _isOpen;
    std::stop_source _stop;
    std::map<const Element*, std::unique_ptr<Sound>> _sounds;
    std::vector<Playing> _playing;
};

}  // namespace engine
