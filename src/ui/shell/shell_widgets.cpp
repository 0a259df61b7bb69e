/*
 * Gives the home screen's buttons their behaviour: opening panels, showing badges, explaining
 * level locks and passing a panel header's taps on to the shell. Attach calls bind buttons to the
 * scene's manager, and the handlers then run on taps. A lock is held by two things together, the
 * control's interactable state and its active blocker, and the blocker carries the explanation.
 * The remaining code fades a scene in and hides decorations.
 */
#include "ui/shell/shell_widgets.h"

#include "core/home/main_screen_manager.h"
#include "engine/scene/left_out.h"
#include "ui/shell/ui_container.h"

namespace game {

NotificationButton& GetNotificationButton(const Component& button) {
    return button.GetNode().Get<NotificationButton>();
}

void PanelOpener::Attach(MainScreenManager& manager) {
    if (opens.empty()) return;
    std::vector<std::string> ids;
    PanelBase* target = nullptr;
    // Closed panels are inactive, so the search must include them. The ids gathered on the way
    // serve the error message alone.
    for (PanelBase* panel : World::Current().Root().FindAll<PanelBase>(Search::IncludeInactive)) {
        if (panel->GetNode().IsDestroyed()) continue;
        if (panel->GetNode().Name == opens) {
            target = panel;
            break;
        }
        ids.push_back(panel->GetNode().Name);
    }
    const auto isLeftOut = [this](const std::string& fault) {
        // The leading slash makes the whole id match: with opens="Panel", a fault about
        // "/MailPanel is left out" does not count.
        return fault.find(fmt::format("/{} is left out", opens)) != fault.npos;
    };
    // A panel that was left out has told its fault, and its button does nothing.
    if (!target && std::ranges::any_of(World::Get<LeftOut>().Faults, isLeftOut)) return;
    if (!target) {
        throw ContentError(fmt::format("{}: opens=\"{}\" names no panel of the scene; the nearest id is '{}'",
                                       GetNode().Source()->Origin, opens, NearestName(opens, ids)));
    }
    const Backdrop dims = backdrop == "dimmed" ? Backdrop::Dimmed : Backdrop::Unchanged;
    // The backdrop is settled here, while page, clickSound and clearsBadge are read at each tap.
    // The manager is captured by reference and must outlive the action.
    GetNode().Get<Button>().SetAction(manager, [this, &manager, target = Handle<PanelBase>{target}, dims] {
        UiContainer::Sfx(manager, clickSound);
        if (clearsBadge) GetNotificationButton(*this).HideNotification();
        target->Open(manager, dims, page);
    });
}

const LevelLock& LevelLockOf(std::string_view buttonId) {
    const auto found = std::ranges::find(LevelLocks, buttonId, &LevelLock::ButtonId);
    if (found == LevelLocks.end()) throw std::logic_error(fmt::format("{} has no level lock", buttonId));
    return *found;
}

void PanelHeader::Attach(const Component& panel, MainScreenManager* manager) {
    if (manager && MailBtn) GetNotificationButton(*MailBtn).SetNotification(!manager->Player->MailList.empty());
    _home = manager;
    // Skips a button that the layout lacks, and calls the handler through a member pointer so that
    // one lambda serves all three.
    const auto wire = [&panel, this](const OptionalHandle<Button>& button, void (PanelHeader::*action)() const) {
        if (button) button->SetAction(panel, [this, action] { (this->*action)(); });
    };
    wire(MailBtn, &PanelHeader::OnMail);
    wire(InventoryBtn, &PanelHeader::OnInventory);
    wire(NavigationBtn, &PanelHeader::OnNavigation);
}

void PanelHeader::OnMail() const {
    PressShellButton(&UiContainer::MailBtn);
}

void PanelHeader::OnInventory() const {
    PressShellButton(&UiContainer::InventoryBtn);
}

void PanelHeader::OnNavigation() const {
    PressShellButton(&UiContainer::NavigatorBtn);
}

void PanelHeader::PressShellButton(Handle<Button> UiContainer::*button) const {
    // Clicking the shell's own button runs whatever action that button has, so the header needs no
    // copy of it. _home is null when Attach got no manager.
    if (_home) ((*_home->UiContainer).*button)->Click();
}

void LockBlocker::OnPointerClick(const Press&) {
    Click();
}

void LockBlocker::Click() const {
    // Runs a copy, so the action may call SetOnClick on this blocker without destroying itself
    // midway.
    if (const Action click = _onClick) click();
}

void LockableElement::OnPointerClick(const Press&) {
    // The blocker's active state doubles as the record of the lock, so an unlocked control ignores
    // this tap.
    if (Blocker->IsActive()) Blocker->Click();
}

void LockableElement::Lock(bool lockMe) {
    GetNode().Get<Control>().SetInteractable(!lockMe);
    Blocker->SetActive(lockMe);
}

void LockableToggle::SetUnlockedClick(std::function<void(bool)> changed) {
    // Without the clearing, a second call would add a listener beside the first and one change
    // would run both. It removes listeners added elsewhere too.
    Element().OnValueChanged.Clear();
    Element().OnValueChanged.Add(*this, std::move(changed));
}

void SceneFadeOut::OnCreate() {
    GetNode().Get<Box>().SetBackground(Color::Black);
}

void SceneFadeOut::OnFrame() {
    Box& cover = GetNode().Get<Box>();
    const float alpha = cover.Opacity();
    // Opacity falls by the seconds passed, so from 1 it takes about 0.95 seconds to reach 0.05.
    // The max stops a long frame from going below zero.
    cover.SetOpacity(alpha > 0.05f ? std::max(alpha - DeltaTime(), 0.0f) : 0);
    // This tests the opacity from before the step, so the cover switches off one frame after it
    // drops to 0.05 or less.
    if (alpha <= 0.05f) SetActive(false);
}

void FlexibleButton::SetLowQuality() const {
    for (Fluff* decoration : GetNode().FindAll<Fluff>()) decoration->SetActive(false);
}

}  // namespace game
