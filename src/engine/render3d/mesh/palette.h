#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/element.h"

namespace engine {

/// Names for colours, so that one shape or effect can be painted many ways.
class Palette {
public:
    /// The value may itself name an entry, which is then looked up when the colour is used.
    void Set(std::string name, std::string value) { _values[std::move(name)] = std::move(value); }
    /// Takes the entries of each `<palette>` child, over those known so far.
    void AddFrom(const Element& holder);
    /// The same, but only for names that are not known yet.
    void AddDefaultsFrom(const Element& holder);

    /// An entry or any colour of the theme, optionally brightened ("skin*1.1") and given an opacity ("skin/0.5").
    Color Resolve(std::string_view text) const { return Resolve(text, 0); }

private:
    Color Resolve(std::string_view text, int depth) const;

    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
