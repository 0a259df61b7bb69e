/*
 * Collects named colour texts and resolves them only on use, following names that refer to other
 * names until a plain colour is left.
 */
#include "engine/render3d/mesh/palette.h"

#include <fmt/format.h>

namespace engine {

void Palette::AddFrom(const Element& holder) {
    for (const Element& child : holder.Children) {
        if (child.Tag != "palette") continue;
        for (const auto& entry : child.Entries()) Set(entry.Name, entry.Value);
    }
}

void Palette::AddDefaultsFrom(const Element& holder) {
    Palette defaults;
    defaults.AddFrom(holder);
    // Merging moves over only the names that are missing, so known ones win.
    _values.merge(defaults._values);
}

Color Palette::Resolve(std::string_view text, int depth) const {
    constexpr int MaxDepth = 16;
    if (depth > MaxDepth) throw ContentError(fmt::format("the colour '{}' is defined by itself", text));
    // The slash is cut first, so skin*1.1/0.5 brightens skin and then sets its opacity.
    if (const size_t slash = text.find('/'); slash != text.npos) {
        return Resolve(text.substr(0, slash), depth).WithAlpha(ParseFloat(text.substr(slash + 1)));
    }
    if (const size_t star = text.find('*'); star != text.npos) {
        const float brightness = ParseFloat(text.substr(star + 1));
        return Resolve(text.substr(0, star), depth) * Color{brightness, brightness, brightness};
    }
    const auto entry = _values.find(text);
    // Only following a name adds depth, so a loop of names ends in the error above.
    return entry == _values.end() ? ParseColor(text) : Resolve(entry->second, depth + 1);
}

}  // namespace engine
