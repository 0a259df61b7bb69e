#include "ui/shell/shell_widgets.h"

#include "core/home/main_screen_manager.h"
#include "ui/shell/ui_container.h"

namespace game {

NotificationButton& GetNotificationButton(const Component& button) {
    return button.GetNode().Get<NotificationButton>();
}

void PanelHeader::Attach(const Component& panel, MainScreenManager* manager) {
    if (manager && MailBtn) GetNotificationButton(*MailBtn).SetNotification(!manager->Player->MailList.empty());
    const Handle<MainScreenManager> home = manager;
    const auto tap = [&panel, home](const OptionalHandle<Button>& button, Handle<Button> UiContainer::*target) {
        if (!button) return;
        button->SetAction(panel, [home, target] {
            if (home) ((*home->UiContainer).*target)->Click();
        });
    };
    tap(MailBtn, &UiContainer::MailBtn);
    tap(InventoryBtn, &UiContainer::InventoryBtn);
    tap(NavigationBtn, &UiContainer::NavigatorBtn);
}

void LockBlocker::OnPointerClick(const Press&) {
    Click();
}

void LockBlocker::Click() const {
    if (const Action click = _onClick) click();
}

void LockableElement::OnPointerClick(const Press&) {
    if (Blocker->IsActive()) Blocker->Click();
}

void LockableElement::Lock(bool lockMe) {
    GetNode().Get<Control>().SetInteractable(!lockMe);
    Blocker->SetActive(lockMe);
}

void LockableToggle::SetUnlockedClick(std::function<void(bool)> changed) {
    Element().OnValueChanged.Clear();
    Element().OnValueChanged.Add(*this, std::move(changed));
}

void SceneFadeOut::OnCreate() {
    GetNode().Get<Box>().SetBackground(Color::Black);
}

void SceneFadeOut::OnFrame() {
    Box& cover = GetNode().Get<Box>();
    const float alpha = cover.Opacity();
    cover.SetOpacity(alpha > 0.05f ? std::max(alpha - DeltaTime(), 0.0f) : 0);
    if (alpha <= 0.05f) SetActive(false);
}

void FlexibleButton::SetLowQuality() const {
    for (Fluff* decoration : GetNode().FindAll<Fluff>()) decoration->SetActive(false);
}

}  // namespace game
