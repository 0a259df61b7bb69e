/*
 * Finds content by tag and key across the built-in catalogue and those added later, and keeps the
 * expanded form of whatever is asked for. Lookups go from the newest catalogue to the built-in
 * one, so the first hit is the entry that counts. Expansions are made on first request and
 * remembered in two maps, by element address and by written-out text, both of which point into
 * `_expanded`.
 */
#include "engine/content/content_library.h"

#include "engine/content/layout_expander.h"
#include "engine/platform/log.h"
#include "engine/scene/instantiate.h"

namespace engine {

Catalogue& ContentLibrary::AddCatalogue() {
    // New content can change any layout or style, so remembered expansions no longer hold.
    // `_expanded` itself is left alone, which keeps references handed out earlier valid.
    _expansionOf.clear();
    _expansionOfText.clear();
    return _added.emplace_front();
}

void ContentLibrary::AddFolder(const std::filesystem::path& folder) {
    AddCatalogue().AddFolder(folder);
}

void ContentLibrary::AddXml(std::string_view text, std::string_view name) {
    AddCatalogue().AddFile(ParseXml(text, name));
}

const Element* ContentLibrary::Find(std::string_view tag, std::string_view key) const {
    for (const Catalogue& catalogue : _added) {
        if (const Element* entry = catalogue.Find(tag, key)) return entry;
    }
    return Catalogue::BuiltIn().Find(tag, key);
}

const Element& ContentLibrary::Get(std::string_view tag, std::string_view key) const {
    const Element* entry = Find(tag, key);
    if (!entry) throw ContentError(fmt::format("there is no {} '{}'", tag, key));
    return *entry;
}

std::vector<const Element*> ContentLibrary::All(std::string_view tag) const {
    std::vector<const Element*> entries = Catalogue::BuiltIn().All(tag);
    for (auto catalogue = _added.rbegin(); catalogue != _added.rend(); ++catalogue) {
        // Goes from oldest to newest, each catalogue first dropping what it hides. With A and B
        // built in, and B and C added, the result is A, the added B, C.
        std::erase_if(entries, [&](const Element* entry) { return catalogue->Find(tag, entry->Text("key")); });
        entries.insert(entries.end(), catalogue->All(tag).begin(), catalogue->All(tag).end());
    }
    return entries;
}

const Element& ContentLibrary::Keep(Element expansion) {
    expansion.ShrinkToFit();
    return _expanded.emplace_back(std::move(expansion));
}

const Element& ContentLibrary::Expand(const Element& element) {
    // If the expansion throws, the slot stays null and the next call tries again. The address is
    // the key, so the element must stay alive and unchanged while the library is in use.
    const Element*& expansion = _expansionOf[&element];
    if (!expansion) expansion = &Keep(ExpandLayout(*this, element));
    return *expansion;
}

const Element& ContentLibrary::ExpandedLayout(std::string_view key) {
    return Expand("Include", {{"key", std::string{key}}});
}

const Element& ContentLibrary::Expand(std::string_view tag, const Attributes& attributes) {
    std::string text{tag};
    // Quoting and escaping the values keeps different attributes from giving the same text, as in
    // `Include key="menu"`. The order of attributes counts.
    for (const auto& entry : attributes.Entries()) text += fmt::format(" {}={:?}", entry.Name, entry.Value);
    const Element*& expansion = _expansionOfText[text];
    if (!expansion) {
        Element element{std::string{tag}, attributes};
        // An element made by code has no file, so messages show this text instead.
        element.Origin = text;
        expansion = &Keep(ExpandLayout(*this, element));
    }
    return *expansion;
}

TaskHandle ContentLibrary::LoadAsync(Component& owner, std::string tag, std::string key,
                                     std::function<void(const Element*)> done) {
    // The lookup waits until the task runs, so content added in the meantime is found too.
    return owner.Invoke(0, [this, tag = std::move(tag), key = std::move(key), done = std::move(done)] {
        const Element* entry = Find(tag, key);
        if (!entry) LogWarning("There is no {} '{}'", tag, key);
        done(entry);
    });
}

TaskHandle ContentLibrary::InstantiateAsync(Component& owner, std::string key, Node& parent,
                                            std::function<void(Node*)> done) {
    return LoadAsync(owner, "Layout", key,
                     [key, parent = Handle{parent}, done = std::move(done)](const Element* entry) {
                         // Stays null if the entry is missing, the parent has gone or building
                         // throws; `done` is called in each case.
                         Node* instance = nullptr;
                         if (entry && parent && !parent->IsDestroyed())
                             Guarded(key, [&] { instance = &Instantiate(key, *parent); });
                         done(instance);
                     });
}

}  // namespace engine
