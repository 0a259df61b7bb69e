#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Element;

/// A sound or a piece of music: a `<Sound key="...">` entry of the content. Cheap to copy, and may be empty. Nothing is
/// synthesised until it is played.
class AudioClip {
public:
    AudioClip() = default;
    /// Empty for null, so that it takes what `ContentLibrary::LoadAsync` gives. Throws `ContentError` for a bad recipe.
    explicit AudioClip(const Element* recipe);
    /// Empty for an empty key. Throws `ContentError` for an unknown one.
    static AudioClip Get(std::string_view key);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Its key.
    std::string Name() const;
    /// In seconds.
    float Length() const { return _length; }
    const Element* Recipe() const { return _recipe; }

private:
    const Element* _recipe = nullptr;
    float _length = 0;
};

template <class T>
struct AttributeParser;

/// Lets a clip be a `CONFIGURED` field.
template <>
struct AttributeParser<AudioClip> {
    static AudioClip Parse(std::string_view key) { return AudioClip::Get(key); }
};

}  // namespace engine
