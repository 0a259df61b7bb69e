/*
 * Splits the `options` attribute at each bar and gives back a name by its index, put through the
 * canvas's translation if the names are captions.
 */
#include "engine/ui/option_list.h"

#include <sstream>

#include "engine/content/element.h"
#include "engine/ui/canvas.h"

namespace engine {

OptionList OptionList::Read(const Attributes& attributes) {
    OptionList options{.AreCaptions = true};
    std::istringstream text{attributes.Text("options")};
    // An empty name between two bars is kept, but a closing bar adds none: "A||B|" gives A, an
    // empty name and B.
    for (std::string name; std::getline(text, name, '|');) options.Names.push_back(name);
    return options;
}

std::string OptionList::TextOf(int index) const {
    if (index < 0 || index >= Count()) return {};
    const std::string& name = Names[static_cast<size_t>(index)];
    return AreCaptions ? World::Get<Canvas>().Translate(name) : name;
}

}  // namespace engine
