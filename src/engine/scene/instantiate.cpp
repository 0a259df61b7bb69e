#include "engine/scene/instantiate.h"

#include "engine/content/content_library.h"
#include "engine/content/layout_expander.h"
#include "engine/platform/log.h"
#include "engine/scene/registry.h"

namespace engine {

/// Builds one expanded element. The new tree stays inactive until every component is configured, wired and created.
class LayoutBuilder {
public:
    Node& Build(const Element& element, Node& parent) {
        Node& root = MakeNode(element, parent);
        root._isActiveInHierarchy = false;
        try {
            Populate(root, element);
            for (Node* node : _nodes) Wire(*node);
        } catch (...) {
            root.Destroy();
            throw;
        }
        for (const Node* node : _nodes) ReportUnreadAttributes(*node->_source);
        CreateTree(root);
        root.UpdateActivity();
        if (root._parent) root._parent->NotifyChildrenChanged();
        return root;
    }

private:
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

    void Populate(Node& node, const Element& element) {
        NamingOrigin(element, [&] { Configure(node, element); });
        if (element.Tag == "Template") return;
        for (const Element& child : element.Children) {
            if (IsNodeTag(child.Tag)) Populate(MakeNode(child, node), child);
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

    void Wire(Node& node) {
        NamingOrigin(*node._source, [&] {
            for (const auto& component : node._components) _registry.WireFields(*component, *node._source);
        });
    }

    static void ReportUnreadAttributes(const Element& element) {
        for (const auto& entry : element.Entries()) {
            if (std::exchange(entry.WasRead, true) || entry.Name == "class" || element.Tag == "Scene") continue;
            LogError("{}: nothing on this {} reads the attribute '{}'", element.Origin, element.Tag, entry.Name);
        }
    }

    static void CreateTree(Node& node) {
        for (Node* child : std::vector{node._children}) CreateTree(*child);
        for (size_t i = 0; i < node._components.size(); ++i) {
            node._components[i]->Create();
            // Only a node that has moved itself out of the new tree can be active yet.
            node._components[i]->UpdateLiveness();
        }
    }

    Registry& _registry = World::Get<Registry>();
    std::vector<Node*> _nodes;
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
