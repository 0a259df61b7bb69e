/*
 * Builds components by class name and runs the configure and wire functions of their classes,
 * keeping for each built class a lineage: its registered classes and the offsets of its handles
 * and wired fields. Make records the handle offsets from the first instance, WireFields records
 * the wired offsets from the first one wired, and Check compares the two once to report handles
 * that the wiring leaves out. Registering a class discards the lineages, so both are learned again
 * from the next instances. Messages turn offsets back into field names.
 */
#include "engine/scene/registry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/paths.h"

namespace engine {

namespace {

/// "src/app/home_shell.cpp" for the whole path of a source file.
std::string RelativeToProject(std::string_view file) {
    // The last match counts, so a project below another `src` folder still works:
    // "/home/src/game/src/app/a.cpp" gives "src/app/a.cpp". The `+ 1` below drops the leading
    // slash.
    for (const std::string_view top : {"/src/", "/tests/", "/tools/", "/standin/"}) {
        if (const size_t at = file.rfind(top); at != file.npos) return std::string{file.substr(at + 1)};
    }
    return std::string{file};
}

/// The word at `at`, if it is one.
std::string_view WordAt(std::string_view text, size_t at) {
    // The result is empty when `at` points at punctuation or the end. The cast matters:
    // std::isalnum is undefined for a negative char.
    size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    return text.substr(at, end - at);
}

bool IsWordStart(std::string_view text, size_t at) {
    return at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
}

/// Where the body of `class Name` or `struct Name` begins in the text, or npos.
size_t ClassBody(std::string_view text, std::string_view name) {
    for (const std::string_view keyword : {"class ", "struct "}) {
        const std::string head = std::string{keyword} + std::string{name};
        for (size_t at = text.find(head); at != text.npos; at = text.find(head, at + 1)) {
            const size_t after = at + head.size();
            const size_t open = text.find('{', after);
            // A brace must open before the next semicolon, which passes over forward declarations
            // such as `class Node;`. The character after the name must end it, so a search for
            // `Node` does not stop at `class NodeList {`.
            if (IsWordStart(text, at) && after < text.size() &&
                std::string_view{" :{\n"}.find(text[after]) != text.npos && open != text.npos &&
                text.find(';', after) > open) {
                return open;
            }
        }
    }
    return std::string_view::npos;
}

/// The name of the handle field declared next after `field`, seeking from `from`; empty if there is none.
std::string HandleAfterIn(std::string_view text, size_t from, std::string_view field) {
    // The field within the class's body; the next declaration may be in the class after it, which derives from it.
    const size_t end = text.find("\n};", from);
    for (size_t at = text.find(field, from); at < end; at = text.find(field, at + 1)) {
        if (!IsWordStart(text, at) || WordAt(text, at) != field) continue;
        // The head is the start of the field's statement. It must mention `Handle<` and hold no
        // parenthesis, which rules out parameters and calls. If nothing precedes the statement,
        // npos + 1 wraps to 0 and the head starts with the text.
        const size_t statement = text.find_last_of(";{}", at);
        const std::string_view head = text.substr(statement + 1, at - statement - 1);
        if (head.find("Handle<") == head.npos || head.find('(') != head.npos) continue;
        // For `Handle<Node> A, B;` and field A, the comma leads straight to B. For B the semicolon
        // comes first, so the search moves on to the next `Handle<`.
        size_t next = text.find_first_of(",;", at);
        if (next == text.npos) return {};
        if (text[next] == ';') {
            // The first name of the next handle declaration.
            next = text.find("Handle<", next);
            if (next == text.npos) return {};
            next = text.find('>', next);
        }
        next = text.find_first_not_of(" \t\n>", next + 1);
        return next == text.npos ? std::string{} : std::string{WordAt(text, next)};
    }
    return {};
}

/// In a development tree: the name of the handle field declared next after `field` in one of the classes, in the file
/// or in the header beside it. Empty when the sources are not there or the declarations are not plain
/// `Handle<T> A, B;` lines.
std::string HandleDeclaredAfter(const std::string& file, const std::vector<std::string>& classes,
                                std::string_view field) {
    std::error_code missing;
    const std::filesystem::path content = std::filesystem::canonical(ShareFolder() / "content", missing);
    if (missing) return {};
    const std::filesystem::path source = content.parent_path() / file;
    // A file that cannot be opened reads as empty text, in which no class is found, so the loop
    // just goes on.
    for (const std::filesystem::path& candidate : {source, std::filesystem::path{source}.replace_extension(".h")}) {
        std::ifstream stream{candidate};
        const std::string text{std::istreambuf_iterator<char>{stream}, {}};
        for (const std::string& owner : classes) {
            const size_t body = ClassBody(text, owner);
            if (body == std::string_view::npos) continue;
            if (std::string named = HandleAfterIn(text, body, field); !named.empty()) return named;
        }
    }
    return {};
}

}  // namespace

// These tags bring no components but must be present: ComponentsOfTag throws for a tag it cannot
// find and returns an empty list for these.
Registry::Registry() : _tags{{"Node", {}}, {"Scene", {}}, {"Template", {}}} {}

void Registry::AddClass(const Class& described) {
    // emplace keeps an existing entry, so adding a class again is harmless, as when two tags share
    // a component. The key lacks the namespace, so two types that differ only in that collide and
    // throw.
    const auto [known, isNew] = _classes.emplace(ClassName(*described.Type), described);
    if (!isNew && *known->second.Type != *described.Type) {
        throw std::logic_error(fmt::format("two components are called {}", known->first));
    }
    // The new class may be a base of one already built, whose list of classes would then lack it.
    _lineages.clear();
}

const std::vector<std::string>& Registry::ComponentsOfTag(std::string_view tag) const {
    const auto known = _tags.find(tag);
    if (known == _tags.end()) throw ContentError(fmt::format("<{}> is neither a tag nor a layout", tag));
    return known->second;
}

// The pointer has been adjusted to the named class, so turn it back into exactly that class. An
// unknown name gives null too.
void* Registry::Cast(Component& component, std::string_view className) const {
    const auto known = _classes.find(className);
    return known == _classes.end() ? nullptr : known->second.Cast(component);
}

namespace {

// dynamic_cast to void gives the start of the complete object, wherever its Component base lies in
// it, so offsets agree between instances of a class.
const std::byte* StartOf(const Component& component) {
    return static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
}

}  // namespace

std::unique_ptr<Component> Registry::Make(std::string_view name) {
    const auto known = _classes.find(name);
    // Make is null for a class that cannot be default-constructed; it can be registered as a base
    // but not built by name.
    if (known == _classes.end() || !known->second.Make) {
        throw ContentError(fmt::format("no component '{}' is registered", name));
    }
    const Class& described = known->second;
    if (const auto lineage = _lineages.find(*described.Type);
        lineage != _lineages.end() && lineage->second.AreHandlesKnown) {
        return std::unique_ptr<Component>{described.Make()};
    }
    // The first of its class tells where the class's handle fields are.
    std::vector<const void*> handles;
    std::unique_ptr<Component> made;
    {
        // The block limits the recording to the constructor.
        const HandleFieldRecording recording{handles};
        made.reset(described.Make());
    }
    Lineage& lineage = LineageOf(*made);
    for (const void* handle : handles) {
        const ptrdiff_t offset = static_cast<const std::byte*>(handle) - StartOf(*made);
        // Handles may also be created outside the object, such as in a vector's storage. With a
        // size of 200, offset 192 is kept, while 200 and -16 are dropped.
        if (offset >= 0 && offset < static_cast<ptrdiff_t>(described.Size)) lineage.HandlesAt.push_back(offset);
    }
    // Set even if no handle was found, so that later instances skip the recording.
    lineage.AreHandlesKnown = true;
    return made;
}

void Registry::ConfigureFields(Component& component, const Attributes& attributes) {
    Wirer wirer{component.GetNode(), attributes};
    Visit(&Class::Configure, component, wirer);
}

std::string Registry::WireFields(Component& component, const Attributes& attributes) {
    Lineage& lineage = LineageOf(component);
    Wirer::Wired wired;
    // Only the first instance wired collects names; the offsets hold for the others.
    Wirer wirer{component.GetNode(), attributes, lineage.IsWired ? nullptr : &wired};
    wirer.SetOwner(ClassName(typeid(component)));
    Visit(&Class::Wire, component, wirer);
    if (!lineage.IsWired && wirer.WiredIn()) lineage.WiredIn = RelativeToProject(wirer.WiredIn());
    for (const auto& [name, field] : wired) {
        lineage.FieldsAt[static_cast<const std::byte*>(field) - StartOf(component)] = name;
    }
    lineage.IsWired = true;
    // A component that did not come from Make may have no known handle offsets; the check then
    // waits for a later instance. Once checked, the class returns empty, so its fault is told
    // once.
    if (lineage.IsChecked || !lineage.AreHandlesKnown) return {};
    Check(component, lineage);
    return lineage.Forgotten;
}

/// A class that wires no field is left alone: its handles are all its own business.
void Registry::Check(const Component& component, Lineage& lineage) const {
    lineage.IsChecked = true;
    if (std::ranges::none_of(lineage.Classes, [](const Class* described) { return described->Wire; })) return;
    static constexpr std::array<std::string_view, 3> ordinals{"", "second ", "third "};
    std::map<std::string, size_t> ahead;
    std::vector<std::string> forgotten;
    std::vector<std::string> classes;
    for (const Class* described : lineage.Classes) classes.push_back(ClassName(*described->Type));
    // The class itself first, then its bases.
    // Not the ranges form, which clang 14 cannot compile with this standard library.
    std::stable_partition(classes.begin(), classes.end(),
                          [&](const std::string& name) { return name == ClassName(typeid(component)); });
    std::string named;
    for (const ptrdiff_t offset : lineage.HandlesAt) {
        if (lineage.FieldsAt.contains(offset)) continue;
        const std::string place = lineage.Place(offset);
        // Counts the missing handles that share a place. With A wired at 64 and handles left out
        // at 80 and 96, both lie after A, and the latter is called the "second handle field".
        const size_t count = ahead[place]++;
        // Where the sources are at hand, the field's name: the next handle declared after the one before it.
        const auto after = lineage.FieldsAt.upper_bound(offset);
        // A new place starts from its wired field again; within one place, each search continues
        // from the name found last.
        if (count == 0) named.clear();
        if (after != lineage.FieldsAt.begin() && !lineage.WiredIn.empty()) {
            named = HandleDeclaredAfter(lineage.WiredIn, classes, named.empty() ? std::prev(after)->second : named);
        }
        forgotten.push_back(fmt::format(
            "the {}handle field {}{}", count < ordinals.size() ? ordinals[count] : fmt::format("{}th ", count + 1),
            named.empty() ? "" : named + ", ", place.empty() ? "of a class that wires no field" : place));
    }
    if (forgotten.empty()) return;
    lineage.Forgotten = fmt::format(
        "{}: the WIRE or WIRED lines{} lack {}; name it there, or give it {{SetInCode}} if the code sets it",
        ClassName(typeid(component)), lineage.WiredIn.empty() ? "" : " of " + lineage.WiredIn,
        fmt::join(forgotten, " and "));
}

std::string Registry::Lineage::Place(ptrdiff_t offset) const {
    // With A wired at 64 and B at 96, offset 80 is "after A" and 40 is "before A".
    const auto after = FieldsAt.upper_bound(offset);
    if (after != FieldsAt.begin()) return fmt::format("after its wired field {}", std::prev(after)->second);
    if (after != FieldsAt.end()) return fmt::format("before its wired field {}", after->second);
    return {};
}

Registry::Lineage& Registry::LineageOf(const Component& component) {
    const auto [lineage, isNew] = _lineages.try_emplace(typeid(component));
    if (isNew) {
        for (const auto& [name, described] : _classes) {
            if (!described.IsBaseOf(component)) continue;
            // The pointers stay valid because map entries do not move, and AddClass clears the
            // lineages. The order is that of the class names, so a derived class may come before
            // its base.
            lineage->second.Classes.push_back(&described);
            lineage->second.Size = std::max(lineage->second.Size, described.Size);
        }
    }
    return lineage->second;
}

// The member pointer selects Configure or Wire; classes without that function are skipped.
void Registry::Visit(FieldVisitor Class::*visitor, Component& component, Wirer& wirer) {
    for (const Class* described : LineageOf(component).Classes) {
        if (described->*visitor) (described->*visitor)(component, wirer);
    }
}

std::string Registry::DescribeField(const void* handle) const {
    return DescribeIn(World::Current().Root(), handle);
}

// Searches depth first, a node's own components before its children. The handle is only compared
// by address and not read.
std::string Registry::DescribeIn(const Node& node, const void* handle) const {
    for (const auto& owned : node.Components()) {
        const Component& component = *owned;
        const auto lineage = _lineages.find(typeid(component));
        // An unwired class has no field names to describe a place with.
        if (lineage == _lineages.end() || !lineage->second.IsWired) continue;
        const ptrdiff_t offset = static_cast<const std::byte*>(handle) - StartOf(component);
        if (offset < 0 || offset >= static_cast<ptrdiff_t>(lineage->second.Size)) continue;
        const std::string place = lineage->second.Place(offset);
        return fmt::format("{}, {}", ClassName(typeid(component)), place.empty() ? "which wires no field" : place);
    }
    for (const Node* child : node.Children()) {
        if (std::string found = DescribeIn(*child, handle); !found.empty()) return found;
    }
    return {};
}

}  // namespace engine
