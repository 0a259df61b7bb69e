/*
 * Recolours each box of the halo before activating it; a named colour is looked up by its enum
 * value, so the material array must keep the order of `GlowColor`.
 */
#include "ui/cards/card_glow.h"

namespace game {

void CardGlow::Show(GlowColor color) {
    const std::array materials{RedMaterial, OrangeMaterial, PurpleMaterial, BlueMaterial, GoldMaterial, GreenMaterial};
    const auto index = static_cast<size_t>(color);
    if (index >= materials.size()) return Show();
    const Color& material = materials[index];
    Show(material.R, material.G, material.B, material.A);
}

void CardGlow::Show(float r, float g, float b, float a) {
    for (const Handle<Box>& layer : Contents) layer->EditSurface().Glow = {r, g, b, a};
    Show();
}

}  // namespace game
