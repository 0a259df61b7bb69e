#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/element.h"
#include "engine/platform/log.h"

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
    /// What was wrong with the files, for the log, which only the main thread may write.
    struct Problem {
        LogType Type;
        std::string Text;
    };
    using Problems = std::vector<Problem>;
    struct Read;

    /// Takes the share folder by value, since the read may outlast the program's statics.
    static Read ReadBuiltIn(std::filesystem::path share);
    static std::future<Read>& BuiltInRead();
    static void Tell(const Problems& problems);
    /// Any thread may add files this way.
    void AddFile(Element root, Problems& problems);
    void AddEntry(const Element& entry, Problems& problems);

    std::deque<Element> _files;
    std::map<std::string, Kind, std::less<>> _kinds;
};

}  // namespace engine
