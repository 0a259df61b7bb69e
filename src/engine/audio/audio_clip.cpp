/*
 * Looks clips up by content key and reads the recipe at construction, so that a clip's length is
 * known before it is ever played.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/recipe.h"
#include "engine/content/content_library.h"

namespace engine {

AudioClip::AudioClip(const Element* recipe) : _recipe(recipe), _length(recipe ? ReadRecipe(*recipe).Length : 0) {}

AudioClip AudioClip::Get(std::string_view key) {
    return key.empty() ? AudioClip{} : AudioClip{&World::Get<ContentLibrary>().Get("Sound", key)};
}

std::string AudioClip::Name() const {
    return _recipe ? _recipe->Text("key") : "";
}

}  // namespace engine
