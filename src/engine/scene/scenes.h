#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace engine {

enum class LoadMode { Replace, Additive };

/// The progress of one scene load.
struct SceneLoad {
    std::string Key;
    LoadMode Mode = LoadMode::Replace;
    /// 0 to 1.
    float Progress = 0;
    bool IsDone = false;
    /// The loaded scene. Unset when the load failed, which is logged, or a later one replaced it.
    Handle<Node> Root;
};

/// Loads `<Scene key="..." index="...">` entries. A scene changes only at the end of a frame: the old scenes are
/// destroyed, then the new one is built. A replacing load cancels every load that is still under way.
class Scenes : public Service {
public:
    /// At the end of this frame.
    std::shared_ptr<const SceneLoad> Load(std::string key, LoadMode mode = LoadMode::Replace);
    std::shared_ptr<const SceneLoad> Load(int index);
    /// Spread over frames.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string key, LoadMode mode = LoadMode::Replace);

    /// Drops a load that is still under way.
    void Cancel(const SceneLoad& load);

    /// Takes the node out of its scene, so that it lives until it is destroyed itself.
    void KeepAcrossLoads(Node& node);

    /// The scene of the last replacing load; throws before the first.
    Node& Active() const { return *_active; }
    /// Empty before the first load.
    std::string ActiveKey() const { return _active ? _active->Name : ""; }

    /// After each load, with the scene's root.
    Event<Node&> Loaded;

    void OnFrameEnd() override;

private:
    std::shared_ptr<const SceneLoad> Begin(std::string key, LoadMode mode, float progress);
    void Advance(SceneLoad& load);
    void UnloadAll();

    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<Handle<Node>> _kept;
    Handle<Node> _active;
};

}  // namespace engine
