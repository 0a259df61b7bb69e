/*
 * Tells taps from long presses: pressing starts a timer, and whichever comes first, release or
 * timer, decides. Leaving the widget or disabling it cancels both.
 */
#include "ui/touch/ui_event_handler.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/manager.h"

namespace game {

void UIEventHandler::Init() {
    if (!_manager) _manager = FindInWorld<IManager>();
}

void UIEventHandler::PlayDropCard(IManager& manager) {
    if (const auto& sounds = manager.AudioManager->MenuSFX) sounds->PlayDropCard();
}

void UIEventHandler::OnPointerDown(const Press&) {
    // Stops a timer left from an earlier press, which could otherwise fire during this one.
    EndPress();
    if (_manager && PlaySound) PlaySound(*_manager);
    _mayTap = true;
    _longClick = Invoke(LongClickTimer, [this] { OnLongClickTrigger(); });
}

void UIEventHandler::OnPointerExit(const Press&) {
    EndPress();
}

void UIEventHandler::OnPointerUp(const Press&) {
    // Read before EndPress, which clears _mayTap.
    const bool isTap = _mayTap && IsInteractable;
    EndPress();
    if (isTap) OnTouch();
}

void UIEventHandler::OnDisable() {
    EndPress();
}

void UIEventHandler::OnLongClickTrigger() {
    // Cleared even when not interactable, so the release after a long press is never a tap.
    _mayTap = false;
    if (IsInteractable) OnLongTouch();
}

void UIEventHandler::EndPress() {
    _longClick.Stop();
    _mayTap = false;
}

void ClickableObject::OnPointerClick(const Press&) {
    if (const Action action = OnClick) action();
}

}  // namespace game
