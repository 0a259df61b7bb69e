#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace engine {

struct Element;

/// What a `<Picture>` entry or a bare icon's name stands for. It has no size: it is drawn to suit its box.
struct Picture {
    enum class Kind { Icon, Figure, File };

    Kind Type = Kind::Icon;
    /// The icon's name, the figure's key or the file's path within the content.
    std::string Subject;
    Color Tint = Color::White;
    /// The middle of the backdrop; without one, the subject stands on transparency.
    std::optional<Color> Backdrop;
    /// The backdrop's edge.
    Color Backdrop2 = Color::Clear;
    std::optional<Color> Frame;
    /// Null for a bare icon.
    const Element* Source = nullptr;
};

/// The picture catalogue. Looking up draws nothing, and what it gives stays valid for as long as the world.
class Pictures : public Service {
public:
    /// Draws the figure of a `<Picture figure="...">` on transparency, filling a bitmap of that size. It is called when
    /// the picture is first drawn at a size, with a GL context; the backdrop and frame are added afterwards.
    using FigurePainter = std::function<Bitmap(const Element& picture, int width, int height)>;

    bool Has(std::string_view key) const;
    /// An unknown key or a faulty entry logs an error and gives null.
    const Picture* Get(std::string_view key);
    /// A white icon on transparency. The name must occur in some content file, or the build leaves the icon out; an
    /// unknown one logs an error and gives null.
    const Picture* Icon(std::string_view name);

    void SetFigurePainter(FigurePainter painter) { _paintFigure = std::move(painter); }
    /// The picture's subject alone: an icon or a figure at that size, a file at its own. Throws if that fails.
    Bitmap Paint(const Picture& picture, int width, int height) const;

private:
    std::map<const Element*, Picture> _entries;
    std::map<std::string, Picture, std::less<>> _icons;
    FigurePainter _paintFigure;
};

}  // namespace engine
