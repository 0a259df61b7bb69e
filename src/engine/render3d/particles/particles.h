#pragma once

#include <string_view>
#include <vector>

#include "engine/render3d/view/drawable.h"

namespace engine {

class Emitter;

/// A particle effect: the emitters of an `<Effect>`, and any `<emit>` inside its own element. Unless `autoplay` is
/// false it plays each time its node is switched on; switching the node off removes its particles.
class Particles : public Drawable {
public:
    Particles();
    ~Particles() override;

    /// Takes another `<Effect>`, stopped. Throws `ContentError` for an unknown key.
    void SetEffect(std::string_view key);

    /// Starts it from the beginning, and with it every effect below its node.
    void Play();
    /// Emits no more, here and below; the particles in the air live out their time.
    void Stop();
    /// Freezes it, here and below, until the next `Play`.
    void Pause();
    /// Whether it is still emitting or has particles in the air.
    bool IsPlaying() const;
    int ParticleCount() const;

    void Submit(WorldFrame& frame) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Restart();

    std::vector<Emitter> _emitters;
    bool _playsOnEnable = true;
    bool _isPaused = false;
};

}  // namespace engine
