#include "engine/content/catalogue.h"

#include <algorithm>
#include <future>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

/// A file's root element, or what went wrong with it.
using ParsedFiles = std::vector<std::future<Element>>;

/// Touches neither the log nor the world, so any thread may run it.
ParsedFiles ParseFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ParsedFiles parsed;
    for (const auto& file : files) {
        std::packaged_task<Element()> parse{[&] {
            Element root = ParseXml(ReadFile(file).value_or(""), file.lexically_relative(folder).string());
            root.ShrinkToFit();
            return root;
        }};
        parsed.push_back(parse.get_future());
        parse();
    }
    return parsed;
}

void AddParsed(ParsedFiles files, Catalogue& catalogue) {
    for (auto& file : files) Guarded("content", [&] { catalogue.AddFile(file.get()); });
}

std::future<ParsedFiles>& BuiltInFiles() {
    static auto files = std::async(std::launch::async, ParseFolder, ShareFolder() / "content");
    return files;
}

}  // namespace

void Catalogue::PrepareBuiltIn() {
    BuiltInFiles();
}

const Catalogue& Catalogue::BuiltIn() {
    static const Catalogue builtIn = [] {
        Catalogue catalogue;
        AddParsed(BuiltInFiles().get(), catalogue);
        return catalogue;
    }();
    return builtIn;
}

void Catalogue::AddFolder(const std::filesystem::path& folder) {
    AddParsed(ParseFolder(folder), *this);
}

void Catalogue::AddFile(Element root) {
    const Element& file = _files.emplace_back(std::move(root));
    if (file.Has("key")) return AddEntry(file);
    for (const Element& entry : file.Children) AddEntry(entry);
}

void Catalogue::AddEntry(const Element& entry) {
    Kind& kind = _kinds[entry.Tag];
    if (const std::string* key = entry.Find("key")) {
        const auto [known, isNew] = kind.ByKey.emplace(*key, &entry);
        if (!isNew)
            return LogError("{}: {} '{}' is already in {}", entry.Origin, entry.Tag, *key, known->second->Origin);
    }
    kind.InOrder.push_back(&entry);
}

const Element* Catalogue::Find(std::string_view tag, std::string_view key) const {
    const auto kind = _kinds.find(tag);
    if (kind == _kinds.end()) return nullptr;
    const auto entry = kind->second.ByKey.find(key);
    return entry == kind->second.ByKey.end() ? nullptr : entry->second;
}

const std::vector<const Element*>& Catalogue::All(std::string_view tag) const {
    static const std::vector<const Element*> none;
    const auto kind = _kinds.find(tag);
    return kind == _kinds.end() ? none : kind->second.InOrder;
}

}  // namespace engine
