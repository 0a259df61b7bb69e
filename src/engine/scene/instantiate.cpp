#include "engine/scene/instantiate.h"

#include <algorithm>
#include <unordered_map>

#include "engine/content/content_library.h"
#include "engine/content/layout_expander.h"
#include "engine/platform/log.h"
#include "engine/scene/left_out.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// The parts left out of the layouts being built, innermost build last.
thread_local std::vector<const std::vector<Node*>*> leftOutParts;

}  // namespace

const Node* FindLeftOut(std::string_view id) {
    for (const auto* parts : leftOutParts) {
        for (const Node* part : *parts) {
            if (part->Name == id) return part;
            if (const Node* inside = part->FindNamed(id)) return inside;
        }
    }
    return nullptr;
}

/// Builds one expanded element. The new tree stays inactive until every component is configured, wired and created.
class LayoutBuilder {
public:
    Node& Build(const Element& element, Node& parent) {
        Node& root = MakeNode(element, parent);
        root._isActiveInHierarchy = false;
        leftOutParts.push_back(&_failed);
        try {
            Populate(root, element);
            // A part's own fields first, so that what refers to a part that is left out knows it.
            for (Node* node : _nodes) {
                if (Node* part = PartOf(*node); part && !IsLeftOut(*part)) WirePart(*node, *part);
            }
            for (Node* node : _nodes) {
                if (!PartOf(*node)) Wire(*node);
            }
        } catch (...) {
            leftOutParts.pop_back();
            root.Destroy();
            throw;
        }
        leftOutParts.pop_back();
        std::erase_if(_nodes, [this](const Node* node) { return IsLeftOut(node); });
        for (Node* part : _failed) {
            part->_isActive = false;
            part->Destroy();
        }
        for (const Node* node : _nodes) ReportUnreadAttributes(*node->_source);
        CreateTree(root);
        root.UpdateActivity();
        if (root._parent) root._parent->NotifyChildrenChanged();
        return root;
    }

private:
    /// The part, a child of an `isolates` node, that the node lies in; null if none.
    Node* PartOf(const Node& node) const {
        const auto found = _partOf.find(&node);
        return found == _partOf.end() ? nullptr : found->second;
    }

    bool IsLeftOut(const Node* node) const {
        const Node* part = PartOf(*node);
        return part && std::ranges::count(_failed, part) > 0;
    }
    bool IsLeftOut(const Node& part) const { return std::ranges::count(_failed, &part) > 0; }

    void LeaveOut(Node& part, const std::exception& error) {
        Tell(fmt::format("{} is left out: {}", part.Path(), error.what()));
        _failed.push_back(&part);
    }

    static void Tell(const std::string& fault) {
        LogError("{}", fault);
        auto& leftOut = World::Get<LeftOut>();
        leftOut.Faults.push_back(fault);
        leftOut.Added(fault);
    }

    void WirePart(Node& node, Node& part) {
        try {
            Wire(node);
        } catch (const std::exception& error) {
            LeaveOut(part, error);
        }
    }

    template <class Work>
    static void NamingOrigin(const Element& element, Work work) {
        try {
            work();
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", element.Origin, error.what()));
        }
    }

    Node& MakeNode(const Element& element, Node& parent) {
        Node& node = parent.AddChild(element.Text("id"));
        node._source = &element;
        _nodes.push_back(&node);
        return node;
    }

    void Populate(Node& node, const Element& element, Node* part = nullptr) {
        if (part) _partOf[&node] = part;
        NamingOrigin(element, [&] { Configure(node, element); });
        if (element.Tag == "Template") return;
        const bool isolates = element.Bool("isolates");
        for (const Element& child : element.Children) {
            if (!IsNodeTag(child.Tag)) continue;
            Node& made = MakeNode(child, node);
            if (!isolates) {
                Populate(made, child, part);
                continue;
            }
            try {
                Populate(made, child, &made);
            } catch (const std::exception& error) {
                // A use of a layout that did not load has no id of its own: it goes by its tag, as the layout's root
                // would have, so that the fault names it and what is wired to it is left unset with it.
                if (made.Name.empty()) made.Name = child.Tag;
                LeaveOut(made, error);
            }
        }
    }

    void Configure(Node& node, const Element& element) {
        node._isActive = element.Tag != "Template" && element.Bool("active", true);
        node.Layer = element.Int("layer", node.Layer);
        node.LocalPosition = element.GetVec3("position");
        if (element.Has("rotation")) node.LocalRotation = FromEuler(element.GetVec3("rotation"));
        node.LocalScale = element.GetVec3("scale", Vec3{1});
        for (const std::string& name : _registry.ComponentsOfTag(element.Tag)) node.Attach(_registry.Make(name));
        for (const std::string& name : element.Words("component")) node.Attach(_registry.Make(name));
        for (size_t i = 0, count = node._components.size(); i < count; ++i) {
            _registry.ConfigureFields(*node._components[i], element);
            node._components[i]->Configure(element);
        }
    }

    /// A forgotten field is told and left unset, and the rest is built: it is no reason to lose the scene.
    void Wire(Node& node) {
        NamingOrigin(*node._source, [&] {
            for (const auto& component : node._components) {
                const std::string forgotten = _registry.WireFields(*component, *node._source);
                if (!forgotten.empty()) Tell(fmt::format("{}: {}", node._source->Origin, forgotten));
            }
        });
    }

    static void ReportUnreadAttributes(const Element& element) {
        for (const auto& entry : element.Entries()) {
            if (std::exchange(entry.WasRead, true) || entry.Name == "class" || element.Tag == "Scene") continue;
            LogError("{}: nothing on this {} reads the attribute '{}'", element.Origin, element.Tag, entry.Name);
        }
    }

    void CreateTree(Node& node) {
        for (Node* child : std::vector{node._children}) {
            if (!IsLeftOut(*child)) CreateTree(*child);
        }
        for (size_t i = 0; i < node._components.size(); ++i) {
            node._components[i]->Create();
            // Only a node that has moved itself out of the new tree can be active yet.
            node._components[i]->UpdateLiveness();
        }
    }

    Registry& _registry = World::Get<Registry>();
    std::vector<Node*> _nodes;
    std::unordered_map<const Node*, Node*> _partOf;
    std::vector<Node*> _failed;
};

Node& Instantiate(const Element& expanded, Node& parent) {
    return LayoutBuilder{}.Build(expanded, parent);
}

Node& Instantiate(std::string_view key, Node& parent) {
    return Instantiate(World::Get<ContentLibrary>().ExpandedLayout(key), parent);
}

Node& Instantiate(std::string_view tag, const Attributes& attributes, Node& parent) {
    return Instantiate(World::Get<ContentLibrary>().Expand(tag, attributes), parent);
}

}  // namespace engine
