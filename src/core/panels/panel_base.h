#pragma once

#include "core/prelude.h"

namespace game {

class MainScreenManager;

/// A panel's header bar. The panel wires the two buttons that act on itself; the bar gives the others, which lead out
/// of the panel into the home screen, their actions.
class PanelHeaderBase : public Component {
public:
    /// Wires the buttons that lead out; with no manager, outside the home scene, they do nothing.
    virtual void Attach(const Component& panel, MainScreenManager* manager) = 0;

    OptionalHandle<Button> ExitBtn, HelpBtn;
};

/// Whether the home screen is dimmed behind a panel while it is open.
enum class Backdrop { Unchanged, Dimmed };

/// A screen that is shown on top of its siblings and hidden when closed. A panel that declares a `Show` of its own
/// calls one of these from it.
class PanelBase : public Component {
public:
    /// Brings it to the front, wires its header and activates it.
    virtual void Show();
    /// Keeps the manager, then runs `Show()`.
    virtual void Show(MainScreenManager& manager);
    /// How a home button opens it: dims the home screen behind it if asked, until its `Close`, then shows the page
    /// (its first when empty).
    void Open(MainScreenManager& manager, Backdrop backdrop, std::string_view page = {});
    /// Plays the back sound, then shuts it as `CloseQuietly` does.
    void Close();
    /// Runs `OnClose`, takes away the dimming that its opening put on, and deactivates it; for closing several panels
    /// with one sound.
    void CloseQuietly();

    OptionalHandle<PanelHeaderBase> Header;
    void WireFields(Wirer& wirer);

    bool EnableFramerateOverride = false;

protected:
    virtual void OnClose() {}
    virtual void OnHelp() {}
    /// The show for a page that a home button names; a panel without pages shows itself and logs any other page.
    virtual void ShowPage(MainScreenManager& manager, std::string_view page);
    /// For a panel with a stage of its own: takes away the dimming of every panel under it.
    void ClearBackdrop() const;

    /// Unset in the battle scene, and until a show gives one.
    Handle<MainScreenManager> _manager{SetInCode};
};

/// Covers the screen while a request is on its way.
class LoadingScreen : public PanelBase {
public:
    /// Runs its scene's time-out action once `seconds` have passed without a `Close`.
    void Show(float seconds, Action onTimeout);

    Handle<Label> LoadingText;
    WIRED(LoadingText)

    /// From its show until its close.
    bool IsEnabled = false;
    /// The seconds left.
    float LoadingTimeout = 0;

private:
    void OnClose() override { IsEnabled = false; }
    void OnFrame() override;

    Action _onTimeout;
    int _loadingTimeKeeper = 0;
};

}  // namespace game
