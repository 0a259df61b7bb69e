#pragma once

#include <string>
#include <vector>

namespace engine {

class Attributes;

/// The named choices of a slider or a drop-down. Those of a layout are translated; those of code are shown as given.
struct OptionList {
    /// From `options="Low|High"`.
    static OptionList Read(const Attributes& attributes);

    int Count() const { return static_cast<int>(Names.size()); }
    /// Empty for an index outside the list.
    std::string TextOf(int index) const;

    std::vector<std::string> Names;
    bool AreCaptions = false;
};

}  // namespace engine
