#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/element.h"

namespace engine {

/// The entries of some content files, found by tag and `key`. An entry is a file's root element if that has a key, and
/// otherwise each of its children; file names mean nothing, and a key is never a path.
class Catalogue {
public:
    /// What ships with the game; read once.
    static const Catalogue& BuiltIn();
    /// Starts reading that in the background, so that it overlaps with opening the window.
    static void PrepareBuiltIn();

    /// Reads every XML file under the folder. A file that does not parse, or a key given twice, is logged and skipped.
    void AddFolder(const std::filesystem::path& folder);
    void AddFile(Element root);

    const Element* Find(std::string_view tag, std::string_view key) const;
    /// Every entry with the tag, keyed or not, in the order read.
    const std::vector<const Element*>& All(std::string_view tag) const;

private:
    struct Kind {
        std::vector<const Element*> InOrder;
        std::map<std::string, const Element*, std::less<>> ByKey;
    };

    void AddEntry(const Element& entry);

    std::deque<Element> _files;
    std::map<std::string, Kind, std::less<>> _kinds;
};

}  // namespace engine
