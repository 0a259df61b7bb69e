/*
 * Indexes XML content by tag and key. Files are parsed into `_files`, which owns the elements, and
 * `_kinds` points into them. The built-in catalogue is put together once by an async task, which
 * gathers its problems in a list; whoever first asks for the catalogue waits for the task and
 * writes those to the log. Folders added later take the same path on the calling thread.
 */
#include "engine/content/catalogue.h"

#include <algorithm>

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
    // With the error code, a folder that cannot be opened gives an empty range instead of
    // throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes the order of entries and which of two equal
    // keys comes first and wins.
    std::sort(files.begin(), files.end());
    ParsedFiles parsed;
    for (const auto& file : files) {
        // The task runs at once, in this loop, so its references stay valid. It serves to catch
        // what parsing throws in the future, where `get` rethrows it to the caller for that file
        // alone.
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

}  // namespace

/// The built-in catalogue, all but told: it is put together on the thread that parses its files.
struct Catalogue::Read {
    Catalogue Built;
    Problems Found;
};

Catalogue::Read Catalogue::ReadBuiltIn(std::filesystem::path share) {
    Read read;
    // The layouts that live beside their feature's code, and all the rest.
    for (const char* folder : {"content", "features"}) {
        for (auto& file : ParseFolder(share / folder)) {
            try {
                read.Built.AddFile(file.get(), read.Found);
            } catch (const std::exception& error) {
                read.Found.push_back({LogType::Exception, fmt::format("content: {}", error.what())});
            }
        }
    }
    return read;
}

std::future<Catalogue::Read>& Catalogue::BuiltInRead() {
    // `ShareFolder` is evaluated on the calling thread, and the static makes later calls return
    // the same future.
    static auto read = std::async(std::launch::async, &Catalogue::ReadBuiltIn, ShareFolder());
    return read;
}

void Catalogue::Tell(const Problems& problems) {
    for (const auto& [type, text] : problems) WriteLog(type, text);
}

void Catalogue::PrepareBuiltIn() {
    BuiltInRead();
}

const Catalogue& Catalogue::BuiltIn() {
    // A future can be emptied just once, which the static guarantees. Moving the catalogue out
    // keeps its pointers good, as a moved deque hands over its elements where they are.
    static const Catalogue builtIn = [] {
        Read read = BuiltInRead().get();
        Tell(read.Found);
        return std::move(read.Built);
    }();
    return builtIn;
}

void Catalogue::AddFolder(const std::filesystem::path& folder) {
    Problems problems;
    for (auto& file : ParseFolder(folder)) {
        Guarded("content", [&] { AddFile(file.get(), problems); });
    }
    Tell(problems);
}

void Catalogue::AddFile(Element root) {
    Problems problems;
    AddFile(std::move(root), problems);
    Tell(problems);
}

void Catalogue::AddFile(Element root, Problems& problems) {
    // A deque does not move its elements when it grows at the end, so the pointers kept in
    // `_kinds` stay valid. A vector would break them.
    const Element& file = _files.emplace_back(std::move(root));
    if (file.Has("key")) return AddEntry(file, problems);
    for (const Element& entry : file.Children) AddEntry(entry, problems);
}

void Catalogue::AddEntry(const Element& entry, Problems& problems) {
    Kind& kind = _kinds[entry.Tag];
    if (const std::string* key = entry.Find("key")) {
        // The first entry with a key wins. A later one returns before it reaches `InOrder`, so
        // `All` leaves it out just as `Find` does.
        const auto [known, isNew] = kind.ByKey.emplace(*key, &entry);
        if (!isNew) {
            const std::string text =
                fmt::format("{}: {} '{}' is already in {}", entry.Origin, entry.Tag, *key, known->second->Origin);
            return problems.push_back({LogType::Error, text});
        }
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
    // A static, so that the reference returned for an unknown tag outlives the call.
    static const std::vector<const Element*> none;
    const auto kind = _kinds.find(tag);
    return kind == _kinds.end() ? none : kind->second.InOrder;
}

}  // namespace engine
