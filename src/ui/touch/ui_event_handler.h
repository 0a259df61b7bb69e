#pragma once

#include "core/prelude.h"

namespace game {

class IManager;

/// The base of widgets that tell a tap from a long press. A swipe that starts on one scrolls the list around it, and
/// is neither.
class UIEventHandler : public Component, public PointerHandler {
public:
    static constexpr float LongClickTimer = 0.8f;

    /// Finds the scene's manager; a subclass calls it when it is filled.
    void Init();

    virtual void OnTouch() {}
    virtual void OnLongTouch() {}

    void OnPointerDown(const Press&) override;
    void OnPointerExit(const Press&) override;
    void OnPointerUp(const Press&) override;

    /// Run at the start of every press.
    std::function<void(IManager&)> PlaySound = PlayDropCard;
    /// While false, presses still sound but do nothing.
    bool IsInteractable = true;

protected:
    void OnDisable() override;

    /// Unset until `Init`.
    Handle<IManager> _manager{SetInCode};

private:
    static void PlayDropCard(IManager& manager);
    void OnLongClickTrigger();
    void EndPress();

    TaskHandle _longClick;
    /// While a release would be a tap.
    bool _mayTap = false;
};

/// A bare tap target.
class ClickableObject : public Component, public PointerHandler {
public:
    void OnPointerClick(const Press&) override;

    Action OnClick;
};

}  // namespace game
