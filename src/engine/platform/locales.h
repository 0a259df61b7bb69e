#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace engine {

struct Element;

/// A language on offer: a `<Locale key="en" name="English" .../>` entry of the content.
struct Locale {
    std::string Code;
    std::string Name;
    const Element* Source = nullptr;
};

/// The languages on offer, and which is selected: at first, the first.
class Locales : public Service {
public:
    Locales();

    const std::vector<Locale>& Available() const { return _available; }
    const Locale& Selected() const { return _available.at(_selected); }
    /// An index that no locale has selects the first.
    void Select(int index);
    /// What the selected locale uses for an asset such as "titleFont": the attribute of that name, or empty.
    std::string Asset(std::string_view name) const;

    /// After another locale was selected.
    Event<const Locale&> Changed;

private:
    std::vector<Locale> _available;
    size_t _selected = 0;
};

}  // namespace engine
