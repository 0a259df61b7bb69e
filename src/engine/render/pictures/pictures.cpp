/*
 * Looks up picture entries and icons, checks them, and paints their subjects on request. Get and
 * Icon keep each good result in a map, whose nodes do not move, so the pointers they give out stay
 * valid as more are added. Paint then draws the icon's shapes, loads the file or calls the figure
 * painter.
 */
#include "engine/render/pictures/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

using IconShapes = std::map<std::string, std::string, std::less<>>;

IconShapes ReadIconShapes() {
    IconShapes shapes;
    std::ifstream file{ShareFolder() / "icons.tsv"};
    // A line is a name, a tab and the shapes; a later line with the same name wins. A file that
    // cannot be opened gives no icons, so IconShape then throws for any name.
    for (std::string name, body; std::getline(file, name, '\t') && std::getline(file, body);) shapes[name] = body;
    return shapes;
}

const std::string& IconShape(std::string_view name) {
    static const IconShapes shapes = ReadIconShapes();
    const auto shape = shapes.find(name);
    if (shape == shapes.end()) throw ContentError(fmt::format("there is no icon \"{}\"", name));
    return shape->second;
}

Bitmap PaintIcon(std::string_view name, int width, int height) {
    constexpr std::string_view inherited = "currentColor";
    std::string body = IconShape(name);
    // The search resumes where it replaced; the new text does not hold the word, so the loop ends.
    for (size_t at = 0; (at = body.find(inherited, at)) != std::string::npos;)
        body.replace(at, inherited.size(), "#fff");
    const auto svg = fmt::format(R"(<svg width="512" height="512" viewBox="0 0 512 512">{}</svg>)", body);
    return Bitmap::FromSvg(svg, width, height);
}

/// Entries may be downloaded, so a file's name must not lead out of the content.
std::filesystem::path ContentFile(const std::filesystem::path& name) {
    std::filesystem::path file = ShareFolder() / "content" / name;
    // Appending an absolute path would replace the folder, and a ".." step would climb out of it.
    // The count compares whole steps, so a name such as a..b.png passes.
    if (name.has_root_path() || std::ranges::count(name, "..") > 0 || !std::filesystem::is_regular_file(file)) {
        throw ContentError(fmt::format("the content has no file \"{}\"", name.string()));
    }
    return file;
}

Picture ReadPicture(const Element& entry) {
    Picture picture{.Source = &entry};
    if (entry.Has("figure")) {
        picture.Type = Picture::Kind::Figure;
        picture.Subject = entry.Text("figure");
    } else if (entry.Has("file")) {
        picture.Type = Picture::Kind::File;
        picture.Subject = entry.Text("file");
        // Called only for its check, so a missing file is reported at lookup and not at the first
        // painting.
        ContentFile(picture.Subject);
    } else {
        picture.Subject = entry.Text("icon");
        IconShape(picture.Subject);
    }

    picture.Tint = entry.GetColor("tint");
    if (entry.Has("frame")) picture.Frame = entry.GetColor("frame");
    if (entry.Has("backdrop")) {
        const Color backdrop = entry.GetColor("backdrop");
        // A lone backdrop is shaded by itself: a channel of 0.4 gives 0.55 in the middle and 0.3
        // at the edge. With backdrop2 both colours are used as given.
        picture.Backdrop =
            entry.Has("backdrop2") ? backdrop : Lerp(backdrop, Color::White.WithAlpha(backdrop.A), 0.25f);
        picture.Backdrop2 = entry.GetColor("backdrop2", backdrop * Color{0.75f, 0.75f, 0.75f});
    }
    return picture;
}

}  // namespace

bool Pictures::Has(std::string_view key) const {
    return World::Get<ContentLibrary>().Find("Picture", key) != nullptr;
}

const Picture* Pictures::Get(std::string_view key) {
    const Element* entry = World::Get<ContentLibrary>().Find("Picture", key);
    if (!entry) {
        LogError("there is no picture \"{}\"", key);
        return nullptr;
    }
    if (const auto known = _entries.find(entry); known != _entries.end()) return &known->second;
    try {
        // ReadPicture throws before anything is stored, so a faulty entry is read and logged again
        // at each call.
        return &_entries.emplace(entry, ReadPicture(*entry)).first->second;
    } catch (const ContentError& error) {
        LogError("{}: picture \"{}\": {}", entry->Origin, key, error.what());
        return nullptr;
    }
}

const Picture* Pictures::Icon(std::string_view name) {
    if (const auto known = _icons.find(name); known != _icons.end()) return &known->second;
    if (!Guarded("picture", [&] { IconShape(name); })) return nullptr;
    return &_icons.emplace(name, Picture{.Subject = std::string{name}}).first->second;
}

Bitmap Pictures::Paint(const Picture& picture, int width, int height) const {
    if (picture.Type == Picture::Kind::Icon) return PaintIcon(picture.Subject, width, height);
    if (picture.Type == Picture::Kind::File) return Bitmap::LoadPng(ContentFile(picture.Subject));
    if (!_paintFigure) throw ContentError(fmt::format("nothing paints the figure \"{}\"", picture.Subject));
    return _paintFigure(*picture.Source, width, height);
}

}  // namespace engine
