#pragma once

#include "core/prelude.h"

namespace game {

/// The layers that a camera can be limited to; the value of each is its `Node::Layer`.
enum class CameraCullingMask { Default, Heroes, Effects, Showcase };

/// Shows the picture of a content key, and tells whether there is one. Pictures are drawn on demand, so it is there at
/// once and no earlier request can overtake it. A missing picture leaves the image as it was, and hides `shownWithIt`,
/// often the frame.
bool SetSpriteAddressable(Image& image, const std::string& key, Node* shownWithIt = nullptr);
/// The same, with the image's parent following the picture if `hideParent` is set, and `done` run on success.
void SetSpriteAddressable(Image& image, const std::string& key, bool hideParent, const Action& done = {});

/// Green while on.
void ToggleOldButtonColor(Button& button, bool isOn);

/// Every layer for an empty list.
uint32_t GetCameraCullingMaskFromEnum(std::span<const CameraCullingMask> layers);

}  // namespace game
