#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/catalogue.h"
#include "engine/scene/world.h"

namespace engine {

/// A world's content: the built-in catalogue, and over it whatever was downloaded.
class ContentLibrary : public Service {
public:
    /// Adds content whose keys hide those known so far.
    void AddFolder(const std::filesystem::path& folder);
    void AddXml(std::string_view text, std::string_view name);

    /// Elements stay valid for as long as the world.
    const Element* Find(std::string_view tag, std::string_view key) const;
    /// Throws `ContentError` for an unknown key.
    const Element& Get(std::string_view tag, std::string_view key) const;
    std::vector<const Element*> All(std::string_view tag) const;

    /// The element as it will be built: layouts put in place of their uses, and the theme applied.
    const Element& Expand(const Element& element);
    /// The expanded `<Layout>` of the key.
    const Element& ExpandedLayout(std::string_view key);
    /// The expanded form of an element made by code, such as `<Label class="title"/>`.
    const Element& Expand(std::string_view tag, const Attributes& attributes);

    /// Calls back in a later frame with the entry, or with null if there is none. Stop the task to drop the load; it
    /// also ends with its owner.
    TaskHandle LoadAsync(Component& owner, std::string tag, std::string key, std::function<void(const Element*)> done);
    /// The same for building a `<Layout>` under `parent`: null if that fails or the parent has gone. To release the
    /// instance, destroy its node.
    TaskHandle InstantiateAsync(Component& owner, std::string key, Node& parent, std::function<void(Node*)> done);

private:
    Catalogue& AddCatalogue();
    const Element& Keep(Element expansion);

    std::deque<Catalogue> _added;  // newest first
    std::deque<Element> _expanded;
    std::map<const Element*, const Element*> _expansionOf;
    std::map<std::string, const Element*, std::less<>> _expansionOfText;
};

}  // namespace engine
