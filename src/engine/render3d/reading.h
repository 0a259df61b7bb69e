#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/element.h"

namespace engine {

/// Runs `read`, and adds the element's place to what it throws.
template <class Read>
void ReadingAt(const Element& element, Read&& read) {
    try {
        read();
    } catch (const ContentError& error) {
        throw ContentError(element.Origin + ": " + error.what());
    }
}

/// Throws `ContentError` for an attribute that nothing has asked for, which is usually a misspelling.
void RequireAllRead(const Attributes& attributes);

/// The entry and those that its `base` attribute leads to, the remotest first.
std::vector<const Element*> Lineage(std::string_view tag, std::string_view key);

/// The attributes of all the elements; a later element holds over an earlier.
Attributes MergedAttributes(const std::vector<const Element*>& elements);

/// Reads "a=b c=d".
std::vector<std::pair<std::string, std::string>> ReadPairs(const Attributes& attributes, std::string_view name);

}  // namespace engine
