/*
 * Queues scene loads and advances them at the end of each frame. Load enters the queue ready to
 * build, while LoadAsync spends one pass on expanding the layout first. A replacing load flushes
 * the old nodes before it builds the new scene.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/scene/instantiate.h"

namespace engine {
namespace {

/// The progress of a load whose layout is expanded, and that is built at the next frame's end.
constexpr float ReadyToBuild = 0.9f;

}  // namespace

std::shared_ptr<const SceneLoad> Scenes::Load(std::string key, LoadMode mode) {
    return Begin(std::move(key), mode, ReadyToBuild);
}

std::shared_ptr<const SceneLoad> Scenes::Load(int index) {
    for (const Element* scene : World::Get<ContentLibrary>().All("Scene")) {
        if (scene->Int("index", -1) == index) return Load(scene->Text("key"));
    }
    throw ContentError(fmt::format("no scene has the index {}", index));
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string key, LoadMode mode) {
    return Begin(std::move(key), mode, 0);
}

std::shared_ptr<const SceneLoad> Scenes::Begin(std::string key, LoadMode mode, float progress) {
    if (mode == LoadMode::Replace) {
        // Cancelled loads are only marked here; OnFrameEnd removes them from the list.
        for (const auto& earlier : _loads) earlier->IsDone = true;
    }
    return _loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(key), mode, progress}));
}

void Scenes::Cancel(const SceneLoad& load) {
    for (const auto& pending : _loads) pending->IsDone |= pending.get() == &load;
}

void Scenes::KeepAcrossLoads(Node& node) {
    std::erase_if(_kept, [](const auto& kept) { return !kept; });
    _kept.emplace_back(node);
    node.SetParent(World::Current().Root());
}

void Scenes::OnFrameEnd() {
    // A copy, because a handler of Loaded may begin another load and so change the list. That load
    // waits for the next frame's end.
    for (const auto& load : std::vector{_loads}) {
        // IsDone is tested at each turn, since a replacing load may cancel those after it.
        if (!load->IsDone && !Guarded(load->Key, [&] { Advance(*load); })) load->IsDone = true;
    }
    std::erase_if(_loads, [](const auto& load) { return load->IsDone; });
}

void Scenes::Advance(SceneLoad& load) {
    auto& library = World::Get<ContentLibrary>();
    const Element& scene = library.Expand(library.Get("Scene", load.Key));
    // From 0, the first pass stores 0.9 and returns, and the second builds. Load starts at 0.9 and
    // builds in its first pass.
    if (std::exchange(load.Progress, ReadyToBuild) < ReadyToBuild) return;

    if (load.Mode == LoadMode::Replace) UnloadAll();
    Node& root = World::Current().Root().AddChild(load.Key);
    if (load.Mode == LoadMode::Replace) _active = root;
    Instantiate(scene, root);
    load.Progress = 1;
    load.IsDone = true;
    load.Root = root;
    Loaded(root);
}

void Scenes::UnloadAll() {
    // Whatever else the old scene was loading belongs to it.
    for (const auto& other : _loads) other->IsDone |= other->Mode == LoadMode::Additive;
    // Destroy removes the node from the root's children at once, so the loop needs a copy.
    for (Node* node : std::vector{World::Current().Root().Children()}) {
        if (std::ranges::count(_kept, node, &Handle<Node>::Get) == 0) node->Destroy();
    }
    World::Current().FlushDestroyed();
}

}  // namespace engine
