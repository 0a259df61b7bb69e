#pragma once

#include <string>

#include "engine/ui/box.h"

namespace engine {

struct Picture;

/// A picture of the catalogue, or a bare icon, drawn inside the padding and cut to the box's corners.
class Image : public Box {
public:
    /// An empty key shows nothing.
    void SetPicture(std::string key);
    /// A bare icon, whose name must occur in some content file.
    void SetIcon(std::string name);
    /// The key or the name last set.
    const std::string& PictureKey() const { return _key; }
    /// Multiplies the picture's colours.
    void SetColor(Color color);
    Color GetColor() const { return _color; }
    /// Shows that fraction of a turn about the centre, from twelve o'clock.
    void SetSweep(float fraction);

protected:
    void Configure(const Attributes& attributes) override;
    void Paint(DrawList& list, const Rect& rect) override;
    std::string Fault() const override;
    std::optional<Rect> OpaquePart() const override;

private:
    void Show(std::string key, const Picture* picture);
    /// Where the picture goes in a rectangle of the box.
    Rect PictureRoom(const Rect& rect) const;

    std::string _key;
    const Picture* _picture = nullptr;
    Color _color;
    float _sweep = 1;
};

}  // namespace engine
