#pragma once

#include "core/prelude.h"

namespace game {

enum class GlowColor { Red, Orange, Purple, Blue, Gold, Green };

/// The halo behind a card or a hero's portrait.
class CardGlow : public Component {
public:
    /// A value outside the six keeps the last colour.
    void Show(GlowColor color);
    void Show(float r, float g, float b, float a);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    std::vector<Handle<Box>> Contents;
    WIRED(Contents)
    Color RedMaterial, OrangeMaterial, PurpleMaterial, BlueMaterial, GoldMaterial, GreenMaterial;
    CONFIGURED(RedMaterial, OrangeMaterial, PurpleMaterial, BlueMaterial, GoldMaterial, GreenMaterial)
};

}  // namespace game
