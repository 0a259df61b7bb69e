#pragma once

#include "core/panels/announcement_panel.h"

namespace engine {
struct SceneLoad;
}

namespace game {

class NetworkPersistor;

enum class SceneEndpoint { Main, Battle, Intro, Start };

/// The way into every scene, and the loading scene that waits for the server on the way home or into a battle.
class SceneLoader : public Component {
public:
    /// Leaves the current scene at the end of the frame, closing its connection and restoring normal speed.
    static void LoadEndpoint(SceneEndpoint endpoint);
    /// The target of the last `LoadEndpoint`.
    static SceneEndpoint Endpoint();

    /// Stops loading and offers the way back to the start scene.
    void Fail(ConnectionFault fault);
    void Stop();

    Handle<game::NetworkPersistor> NetworkPersistor;
    Handle<Node> Background;
    Handle<FillBar> ProgressBar;
    Handle<game::AnnouncementPanel> AnnouncementPanel;
    Handle<Label> LoadingTip;
    void WireFields(Wirer& wirer);
    /// Layout keys; one is built under `Background`.
    std::vector<std::string> Backgrounds;
    CONFIGURED(Backgrounds)

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Load();

    TaskHandle _loading;
    std::shared_ptr<const SceneLoad> _nextScene;
};

}  // namespace game
