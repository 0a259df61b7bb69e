/*
 * Shows short-lived toasts for quests. The pane instantiates a toast from its template unless its
 * content is full, and counts what it was offered and what it left out until the next frame. A
 * toast stays for four seconds, fades for two and then destroys its node; a tap skips this wait.
 */
#include "screens/campaign/quests/quest_notification.h"

#include "core/helpers/shown.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "engine/render3d/figure/animator.h"
#include "screens/campaign/quests/quest_panel.h"
#include "ui/rewards/reward_holder.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

constexpr float secondsShown = 4;
constexpr float secondsFading = 2;

}  // namespace

void QuestNotificationObject::WireFields(Wirer& wirer) {
    WIRE(Title, Description, RewardHolder);
}

void QuestNotificationObject::Show(const std::string& questName, std::string questDescription, QuestType questType,
                                   const List<Shared<Reward>>& rewards, IManager& manager) {
    // The cast gives null for a manager of another kind, and OnPointerClick then stops after
    // removing the toast.
    _manager = dynamic_cast<MainScreenManager*>(&manager);
    Title->SetText(questType == QuestType::Daily ? Translate::Format("Daily - {0}", questName) : questName);
    Description->SetText(std::move(questDescription));
    Invoke(secondsShown, [this] { AutoHide(); });
    RewardHolder->Show(rewards, manager);
}

void QuestNotificationObject::AutoHide() {
    // The removal runs on its own timer and does not wait for the animation, so a longer FadeOut
    // would be cut off after secondsFading.
    Invoke(secondsFading, [this] { AutoDestroy(); });
    GetNode().Get<Animator>().SetTrigger("FadeOut");
}

void QuestNotificationObject::AutoDestroy() {
    RewardHolder->Empty();
    DestroyNode();
}

void QuestNotificationObject::OnPointerClick(const Press&) {
    AutoDestroy();
    if (!_manager) return;
    _manager->UiContainer->HideAllPanels();
    _manager->UiContainer->QuestPanel->Show(*_manager);
}

void QuestNotificationPane::Show(const std::string& questName, std::string questDescription, QuestType questType,
                                 const List<Shared<Reward>>& rewards, IManager& manager) {
    // Counts refused toasts as well: ten offered to an empty pane in one frame give 10 offered and
    // 2 left out.
    ++_offered;
    if (Content->ChildCount() >= MostToasts) {
        ++_leftOut;
        return;
    }
    Template.Instantiate(*Content).Show(questName, std::move(questDescription), questType, rewards, manager);
}

void QuestNotificationPane::OnFrame() {
    if (_leftOut > 0) LogLeftOut(_leftOut, _offered, "quest toasts");
    _offered = _leftOut = 0;
    Node& node = GetNode();
    // Moves the pane to the end of its siblings when toasts are present and another node has taken
    // that place.
    if (Content->ChildCount() > 0 && node.Parent()->Children().back() != &node) node.SetAsLastSibling();
}

}  // namespace game
