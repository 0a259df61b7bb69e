/*
 * Sets pictures, button tints and camera masks for views. The picture function with a callback
 * rests on the one that reports whether the picture exists.
 */
#include "core/helpers/views.h"

#include "engine/render/pictures/pictures.h"

namespace game {

bool SetSpriteAddressable(Image& image, const std::string& key, Node* shownWithIt) {
    const bool exists = World::Get<Pictures>().Has(key);
    if (exists) {
        image.SetPicture(key);
    } else {
        LogWarning("There is no picture \"{}\"", key);
    }
    if (shownWithIt) shownWithIt->SetActive(exists);
    return exists;
}

void SetSpriteAddressable(Image& image, const std::string& key, bool hideParent, const Action& done) {
    // The parent is shown or hidden before `done` runs, and a missing picture means that `done` is
    // not called.
    if (SetSpriteAddressable(image, key, hideParent ? image.GetNode().Parent() : nullptr) && done) done();
}

void ToggleOldButtonColor(Button& button, bool isOn) {
    button.SetTint(isOn ? Color{0.6027f, 1, 0.441f, 1} : Color::White);
}

uint32_t GetCameraCullingMaskFromEnum(std::span<const CameraCullingMask> layers) {
    uint32_t mask = layers.empty() ? ~0u : 0;
    // Each layer sets the bit of its value: Heroes and Effects give 2 + 4 = 6. The `& 31` keeps
    // the shift within the mask's 32 bits.
    for (const CameraCullingMask layer : layers) mask |= 1u << (static_cast<int>(layer) & 31);
    return mask;
}

}  // namespace game
