#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class IManager;
class MainScreenManager;
class RewardHolder;

/// The toast of one completed quest. It goes by itself, or at a tap, which at home opens the quests.
class QuestNotificationObject : public Component, public PointerHandler {
public:
    void Show(const std::string& questName, std::string questDescription, QuestType questType,
              const List<Shared<Reward>>& rewards, IManager& manager);

    Handle<Label> Title, Description;
    Handle<game::RewardHolder> RewardHolder;
    void WireFields(Wirer& wirer);

private:
    void OnPointerClick(const Press&) override;
    void AutoHide();
    void AutoDestroy();

    /// Unset in battle.
    Handle<MainScreenManager> _manager{SetInCode};
};

/// A scene's toasts, which stay above its other popups. Layout: `QuestToasts`. A toast that finds the pane full is
/// left out, and each frame logs those in one line.
class QuestNotificationPane : public Component {
public:
    /// As many as stand in a column down the smallest screen.
    static constexpr int MostToasts = 8;

    void Show(const std::string& questName, std::string questDescription, QuestType questType,
              const List<Shared<Reward>>& rewards, IManager& manager);

    Prefab<QuestNotificationObject> Template;
    Handle<Node> Content;
    WIRED(Template, Content)

private:
    void OnFrame() override;

    /// Since the last frame.
    size_t _offered = 0, _leftOut = 0;
};

}  // namespace game
