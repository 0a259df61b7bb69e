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

/// A scene's toasts, which stay above its other popups. Layout: `QuestToasts`.
class QuestNotificationPane : public Component {
public:
    void Show(const std::string& questName, std::string questDescription, QuestType questType,
              const List<Shared<Reward>>& rewards, IManager& manager) const;

    Prefab<QuestNotificationObject> Template;
    Handle<Node> Content;
    WIRED(Template, Content)

private:
    void OnFrame() override;
};

}  // namespace game
