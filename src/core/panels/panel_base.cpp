/*
 * Opens and closes panels, handling the header buttons, the dimmed backdrop and the back sound in
 * one place. The manager given on opening is remembered, and closing uses it for sound and
 * backdrop; a panel that never got one skips both. The loading screen adds an animated caption and
 * a countdown that closes it and then runs a callback.
 */
#include "core/panels/panel_base.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"

namespace game {

void PanelBase::WireFields(Wirer& wirer) {
    WIRE(Header);
}

void PanelBase::Show() {
    GetNode().SetAsLastSibling();
    if (Header) {
        Header->Attach(*this, _manager.Get());
        const auto wire = [this](const Handle<Button>& button, void (PanelBase::*action)()) {
            if (button) button->SetAction(*this, [this, action] { (this->*action)(); });
        };
        wire(Header->ExitBtn, &PanelBase::Close);
        wire(Header->HelpBtn, &PanelBase::OnHelp);
    }
    SetActive(true);
}

void PanelBase::Show(MainScreenManager& manager) {
    // Set before Show, which hands the manager to the header.
    _manager = manager;
    Show();
}

void PanelBase::Open(MainScreenManager& manager, Backdrop backdrop, std::string_view page) {
    if (backdrop == Backdrop::Dimmed) manager.DimBehind(*this);
    ShowPage(manager, page);
}

void PanelBase::ShowPage(MainScreenManager& manager, std::string_view page) {
    if (!page.empty()) LogError("{} has no page '{}'; it opens at its first", GetNode().Path(), page);
    Show(manager);
}

void PanelBase::Close() {
    if (_manager) _manager->AudioManager->MenuSFX->PlayBackButton();
    CloseQuietly();
}

void PanelBase::CloseQuietly() {
    // A close step that fails must not leave the player shut inside the panel.
    Guarded("closing a panel", [this] { OnClose(); });
    if (_manager) _manager->Undim(*this);
    SetActive(false);
}

void PanelBase::ClearBackdrop() const {
    if (_manager) _manager->ClearBackdrop();
}

void LoadingScreen::Show(float seconds, Action onTimeout) {
    LoadingTimeout = seconds;
    _onTimeout = std::move(onTimeout);
    PanelBase::Show();
    IsEnabled = true;
}

void LoadingScreen::OnFrame() {
    static constexpr std::array captions{"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    constexpr int framesEach = 10;
    if (!IsEnabled) return;
    if (++_loadingTimeKeeper > 4 * framesEach) _loadingTimeKeeper = 0;
    if (_loadingTimeKeeper == 0 || _loadingTimeKeeper > framesEach) {
        // The count runs from 0 to 40. At 11 the index is (11 - 1) / 10 = 1, giving "LOADING."; at
        // 0 it is 0, and that caption stands through counts 1 to 10, when no text is set.
        LoadingText->SetText(Translate::String(captions.at(std::max(_loadingTimeKeeper - 1, 0) / framesEach)));
    }
    LoadingTimeout -= DeltaTime();
    if (LoadingTimeout > 0) return;
    Close();
    // Closing and emptying the field come first, so a callback may show the screen again with a
    // new timeout and keep it.
    if (const Action onTimeout = std::exchange(_onTimeout, nullptr)) onTimeout();
}

}  // namespace game
