/*
 * Builds the final form of an element: layouts are put in place of their uses, styles fill in
 * attributes, and children whose condition is false are dropped. `Expander` walks down the tree
 * and, at each node, lets `LayoutUse` replace the element until its tag no longer names a layout,
 * then applies the theme, then the conditions, and only then goes on to the children. The library
 * is only read, and the work is done on a copy.
 */
#include "engine/content/layout_expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/content/content_library.h"

namespace engine {
namespace {

// Nesting and layout replacements count together towards this limit, which ends the expansion of a
// layout that leads back to itself.
constexpr int MaxDepth = 100;

[[noreturn]] void Fail(const Element& element, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", element.Origin, problem));
}

/// Replaces each "$name" that is a parameter. Any other dollar sign stays.
std::string Substitute(std::string_view text, const Attributes& parameters) {
    // A name is a run of letters and digits. With count as 3, "$count for $5" gives "3 for $5",
    // since 5 is no parameter. Inserted values are not searched again, so a dollar sign in them
    // stays.
    std::string result;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        size_t end = dollar + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string* value = parameters.Find(text.substr(dollar + 1, end - dollar - 1));
        result += value ? std::string{text.substr(0, dollar)} + *value : std::string{text.substr(0, end)};
        text.remove_prefix(end);
    }
    return result += text;
}

/// One use of a layout: `<Dialog title="...">children</Dialog>` or `<Include key="..."/>`.
class LayoutUse {
public:
    // Every attribute of the layout except its key declares a parameter with its default:
    // title="Hello" on the layout gives "Hello" unless the use has a title of its own. The
    // children are copied, because filling the slots moves them away.
    LayoutUse(const Element& layout, const Element& use) : _layout(layout), _use(use), _unplaced(use.Children) {
        for (const auto& declared : layout.Entries()) {
            if (declared.Name != "key") _parameters.Set(declared.Name, use.Text(declared.Name, declared.Value));
        }
    }

    Element Result() {
        if (_layout.Children.size() != 1) Fail(_layout, "a layout holds exactly one element");
        // Filling comes first, since it takes the children that have a slot; those left over go to
        // the end of the root below.
        Element root = Fill(_layout.Children.front());
        // From the use to the layout, so that a mistake in what the use gives names the use's file too.
        if (!_use.Origin.empty()) root.Origin = fmt::format("{} > {}", _use.Origin, root.Origin);
        for (const auto& given : _use.Entries()) {
            // Parameters have already been substituted, and the key of an `Include` only selects
            // the layout. All else the use gives is passed on to the root.
            if (_parameters.Has(given.Name) || (given.Name == "key" && _use.Tag == "Include")) continue;
            // Classes and components add up: "panel" on the root and "wide" on the use give "panel
            // wide". Other attributes of the use replace the root's.
            const bool addsUp = (given.Name == "class" || given.Name == "component") && root.Has(given.Name);
            root.Set(given.Name, addsUp ? root.Text(given.Name) + ' ' + given.Value : given.Value);
        }
        for (Element& child : _unplaced) root.Children.push_back(std::move(child));
        return root;
    }

private:
    Element Fill(const Element& source) {
        Element filled{source.Tag, {}};
        filled.Origin = source.Origin;
        filled.Body = Substitute(source.Body, _parameters);
        for (const auto& entry : source.Entries()) {
            // An attribute written as empty is kept. So is an `if` that became empty, because
            // without it the child would count as wanted.
            std::string value = Substitute(entry.Value, _parameters);
            // An empty parameter leaves the attribute out, so that the theme or the component's default holds.
            if (!value.empty() || entry.Value.empty() || entry.Name == "if") filled.Set(entry.Name, std::move(value));
        }
        for (const Element& child : source.Children) {
            if (child.Tag == "Slot") {
                FillSlot(child.Text("name"), filled.Children);
            } else {
                filled.Children.push_back(Fill(child));
            }
        }
        return filled;
    }

    // Moves the matching children to the place of the slot, in their order. An empty name matches
    // children without a `slot` attribute. A second slot of the same name finds none left.
    void FillSlot(const std::string& name, std::vector<Element>& siblings) {
        std::vector<Element> others;
        for (Element& child : _unplaced) {
            const bool belongsHere = child.Text("slot") == name;
            if (belongsHere) child.Remove("slot");
            (belongsHere ? siblings : others).push_back(std::move(child));
        }
        _unplaced = std::move(others);
    }

    const Element& _layout;
    const Element& _use;
    Attributes _parameters;
    std::vector<Element> _unplaced;
};

class Expander {
public:
    // Indexes styles by tag and class, with an empty string for whichever is absent, so that each
    // lookup needs no search through them all.
    explicit Expander(const ContentLibrary& library) : _library(library) {
        for (const Element* style : library.All("Style"))
            _styles[{style->Text("tag"), style->Text("class")}].push_back(style);
    }

    void Expand(Element& element, int depth) const {
        // Elements that are not nodes stay as written, together with everything below them.
        if (!IsNodeTag(element.Tag)) return;
        // A loop, because the root of a layout can be a use of another layout.
        while (const Element* layout = LayoutUsedBy(element)) {
            if (++depth > MaxDepth) Fail(element, "a layout includes itself");
            element = LayoutUse{*layout, element}.Result();
        }
        // Waits for the layouts, so that classes from the use and from the layout's root are both
        // present.
        ApplyTheme(element);
        // Children dropped here are never expanded, so a condition can end a recursion of layouts.
        // Only an empty text and "false" drop a child; any other value keeps it.
        std::erase_if(element.Children, [](const Element& child) {
            const std::string condition = child.Text("if", "true");
            return condition.empty() || condition == "false";
        });
        for (Element& child : element.Children) {
            // Has done its work, and would otherwise be passed on to the root if the child is a
            // use of a layout.
            child.Remove("if");
            Expand(child, depth + 1);
        }
    }

private:
    const Element* LayoutUsedBy(const Element& element) const {
        if (element.Tag != "Include") return _library.Find("Layout", element.Tag);
        const Element* layout = _library.Find("Layout", element.Text("key"));
        if (!layout) Fail(element, fmt::format("there is no Layout '{}'", element.Text("key")));
        return layout;
    }

    /// The element's own attributes hold over its classes, a later class over an earlier, and any over the tag's style.
    void ApplyTheme(Element& element) const {
        const std::vector<std::string> classes = element.Words("class");
        // Goes backwards because the first to set an attribute wins: with "panel wide", wide is
        // applied before panel.
        for (auto name = classes.rbegin(); name != classes.rend(); ++name) {
            // The style for this tag and class goes before the one for the class alone. A class
            // has to exist in at least one of the two forms.
            const bool isForTag = ApplyStyles(element, element.Tag, *name);
            if (!ApplyStyles(element, "", *name) && !isForTag)
                Fail(element, fmt::format("there is no class '{}'", *name));
        }
        ApplyStyles(element, element.Tag, "");
    }

    // Tells whether such a style exists, even if it had nothing to add.
    bool ApplyStyles(Element& element, const std::string& tag, const std::string& className) const {
        const auto styles = _styles.find({tag, className});
        if (styles == _styles.end()) return false;
        for (const Element* style : styles->second) {
            for (const auto& entry : style->Entries()) {
                // Looks through the entries directly, as `Has` would mark the attribute as read.
                // Those set from a style are marked on purpose, so that one the component does not
                // use is not reported.
                const bool isSet = std::ranges::count(element.Entries(), entry.Name, &Attributes::Entry::Name) > 0;
                if (!isSet && entry.Name != "tag" && entry.Name != "class")
                    element.Set(entry.Name, entry.Value).WasRead = true;
            }
        }
        return true;
    }

    const ContentLibrary& _library;
    std::map<std::pair<std::string, std::string>, std::vector<const Element*>> _styles;
};

}  // namespace

bool IsNodeTag(std::string_view tag) {
    return !tag.empty() && std::isupper(static_cast<unsigned char>(tag.front()));
}

Element ExpandLayout(const ContentLibrary& library, const Element& element) {
    // The copy leaves the catalogue's element as it was, ready for other expansions.
    Element expanded = element;
    Expander{library}.Expand(expanded, 0);
    return expanded;
}

}  // namespace engine
