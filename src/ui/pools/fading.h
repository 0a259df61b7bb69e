#pragma once

#include "core/prelude.h"

namespace game {

/// Makes the colour of the `Target` on its node pulse.
template <class Target>
class Fading : public Component {
private:
    void OnCreate() override { _fullAlpha = GetNode().template Get<Target>().GetColor().A; }

    void OnFrame() override {
        Target& target = GetNode().template Get<Target>();
        Color color = target.GetColor();
        color.A = glm::mix(color.A, _isFadingIn ? _fullAlpha : 0.0f, std::min(2 * DeltaTime(), 1.0f));
        target.SetColor(color);
        if (_isFadingIn ? color.A > 0.8f * _fullAlpha : color.A < 0.2f * _fullAlpha) _isFadingIn = !_isFadingIn;
    }

    float _fullAlpha = 1;
    bool _isFadingIn = false;
};

/// A pulsing picture.
class FadingImage : public Fading<Image> {};

/// A pulsing text.
class FadingText : public Fading<Label> {};

}  // namespace game
