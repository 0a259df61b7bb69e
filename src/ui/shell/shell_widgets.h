#pragma once

#include "core/panels/panel_base.h"

namespace game {

class MainScreenManager;
class UiContainer;

/// A button's red dot, and the highlight with which a tutorial points at it.
class NotificationButton : public Component {
public:
    void SetNotification(bool isShown) { Notification->SetActive(isShown); }
    void ShowNotification() { SetNotification(true); }
    void HideNotification() { SetNotification(false); }
    void ShowFire() { Fire->SetActive(true); }
    void HideFire() { Fire->SetActive(false); }

    Handle<Node> Notification, Fire;
    WIRED(Notification, Fire)
};

/// The badge on the control's own node; throws if it has none.
NotificationButton& GetNotificationButton(const Component& button);

/// What a home button opens, as its layout names it: `opens` is the id of a panel of the scene, `page` the page to
/// open it at, `backdrop="dimmed"` dims the home screen behind it until it closes, `clickSound` names the menu sound
/// that the tap plays, and `clearsBadge` hides the button's badge. Without `opens` it does nothing.
class PanelOpener : public Component {
public:
    /// Gives its button the action; throws, naming the nearest id, if the scene has no such panel.
    void Attach(MainScreenManager& manager);

    std::string opens, page, backdrop, clickSound = "Button1";
    bool clearsBadge = false;
    CONFIGURED(opens, page, backdrop, clickSound, clearsBadge)
};

/// A home button that the player's level must reach before it opens, and the text that explains it until then.
struct LevelLock {
    std::string_view ButtonId;
    int32_t UnlockLevel;
    std::string_view Explanation;
};

/// Every level lock of the home screen; the navigation panel applies the guild's to its own entry.
inline constexpr std::array<LevelLock, 4> LevelLocks{{{"FuseBtn", 5, "Card Fusion unlocks at level 5"},
                                                      {"EquipFuseBtn", 5, "Gear Fusion unlocks at level 5"},
                                                      {"SkillTreeBtn", 10, "Gem Inscription unlocks at level 10"},
                                                      {"GuildButton", 15, "Guild unlocks at level 15"}}};

/// The lock of that button; throws if it has none.
const LevelLock& LevelLockOf(std::string_view buttonId);

/// The buttons of a panel's header bar, any of which may be absent. Its mail, inventory and navigation buttons tap
/// the home screen's own.
class PanelHeader : public PanelHeaderBase {
public:
    /// Also shows the mail badge while the player has any mail.
    void Attach(const Component& panel, MainScreenManager* manager) override;

    /// Press the home shell's mail, inventory or navigation button; outside the home scene they do nothing.
    void OnMail() const;
    void OnInventory() const;
    void OnNavigation() const;

    OptionalHandle<Button> MailBtn, InventoryBtn, NavigationBtn;
    WIRED(ExitBtn, HelpBtn, MailBtn, InventoryBtn, NavigationBtn)

private:
    void PressShellButton(Handle<Button> UiContainer::*button) const;

    Handle<MainScreenManager> _home{SetInCode};
};

/// Lies over a locked control, and takes its taps.
class LockBlocker : public Component, public PointerHandler {
public:
    void SetOnClick(Action click) { _onClick = std::move(click); }
    /// As a tap on the blocker.
    void Click() const;

private:
    void OnPointerClick(const Press&) override;

    Action _onClick;
};

/// Keeps the control of its own node unusable, while a tap still gets an explanation.
class LockableElement : public Component, public PointerHandler {
public:
    void Lock(bool lockMe);
    void SetLockClick(Action click) { Blocker->SetOnClick(std::move(click)); }

    Handle<LockBlocker> Blocker;
    WIRED(Blocker)

private:
    /// The blocker covers the picture of the control but not all of it: a tap on the rest of a locked control, its
    /// caption say, explains the lock too.
    void OnPointerClick(const Press&) override;
};

/// A button with a level lock.
class LockableButton : public LockableElement {
public:
    void SetUnlockedClick(Action click) { Element().SetAction(*this, std::move(click)); }
    Button& Element() const { return GetNode().Get<Button>(); }
};

/// A toggle with a level lock.
class LockableToggle : public LockableElement {
public:
    void SetUnlockedClick(std::function<void(bool)> changed);
    bool IsOn() const { return Element().IsOn(); }
    void SetOn(bool isOn) const { Element().SetOn(isOn); }
    Toggle& Element() const { return GetNode().Get<Toggle>(); }
};

/// Covers a new scene in black, fades in about a second and switches itself off.
class SceneFadeOut : public Component {
    void OnCreate() override;
    void OnFrame() override;
};

/// Marks a node as decoration.
class Fluff : public Component {};

/// A button whose decorations can be switched off.
class FlexibleButton : public Component {
public:
    void SetLowQuality() const;

    OptionalHandle<Label> Text;
    WIRED(Text)
    std::string Data;
    CONFIGURED(Data)
};

/// Lists a scene's decorations by kind, for those who tune its quality.
class QualityManager : public Component {
public:
    std::vector<Handle<Node>> Canvas, Fluff3D, Fluff3D_LoadWhenLowQuality;
    std::vector<Handle<FlexibleButton>> Buttons;
    std::vector<Handle<game::Fluff>> Fluff;
    WIRED(Canvas, Fluff3D, Fluff3D_LoadWhenLowQuality, Buttons, Fluff)
};

}  // namespace game
