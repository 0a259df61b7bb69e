/*
 * Follows `base` attributes from entry to entry and flattens the chain into one set of attributes.
 * Lineage puts the remotest base first because MergedAttributes lets later elements overwrite
 * earlier ones. RequireAllRead belongs after the last read of a set, or it throws for attributes
 * that are about to be used.
 */
#include "engine/render3d/reading.h"

#include <fmt/format.h>

#include "engine/content/content_library.h"

namespace engine {

void RequireAllRead(const Attributes& attributes) {
    for (const auto& entry : attributes.Entries()) {
        if (!entry.WasRead) throw ContentError(fmt::format("the attribute '{}' means nothing here", entry.Name));
    }
}

std::vector<const Element*> Lineage(std::string_view tag, std::string_view key) {
    const auto& library = World::Get<ContentLibrary>();
    std::vector<const Element*> lineage{&library.Get(tag, key)};
    while (const std::string* baseKey = lineage.front()->Find("base")) {
        const Element* base = &library.Get(tag, *baseKey);
        // Checked before the insert, so a chain a, b, a throws instead of growing for ever. The
        // message names the key asked for, which may itself stand outside the loop.
        if (std::ranges::count(lineage, base) > 0) throw ContentError(fmt::format("{} '{}' is its own base", tag, key));
        lineage.insert(lineage.begin(), base);
    }
    return lineage;
}

Attributes MergedAttributes(const std::vector<const Element*>& elements) {
    Attributes merged;
    for (const Element* element : elements) {
        for (const auto& entry : element->Entries()) {
            if (entry.Name != "key" && entry.Name != "base") merged.Set(entry.Name, entry.Value);
        }
    }
    return merged;
}

std::vector<std::pair<std::string, std::string>> ReadPairs(const Attributes& attributes, std::string_view name) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& word : attributes.Words(name)) {
        const size_t equals = word.find('=');
        // The first '=' splits, so a=b=c gives a and b=c.
        if (equals == word.npos) throw ContentError(fmt::format("'{}' takes pairs such as a=b", name));
        pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return pairs;
}

}  // namespace engine
