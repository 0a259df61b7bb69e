/*
 * Runs the frame of the home screen: it shows the player's header, keeps the counters current, and
 * connects the main buttons to panels and lock explanations. OnCreate collects the counter groups
 * and starts a timer; SetPlayer supplies the shared player that the timer then works on. Init
 * binds the buttons, while LockByLevel decides which of them are locked.
 */
#include "ui/shell/ui_container.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/shell/player_resources.h"
#include "ui/shell/shell_widgets.h"

namespace game {

void UiContainer::OnCreate() {
    constexpr float staminaCheckSeconds = 25;
    // Groups are collected once, inactive ones included, so that counters in closed panels are
    // current when they open. A group added later is not updated.
    for (PlayerResources* group : GetNode().FindAll<PlayerResources>(Search::IncludeInactive)) {
        _playerResources.emplace_back(group);
    }
    InvokeRepeating(staminaCheckSeconds, staminaCheckSeconds, [this] { RepeatStaminaCheck(); });
}

void UiContainer::SetPlayer(const Shared<Player>& player, MainScreenManager&) {
    // Must be set before RepeatStaminaCheck, which does nothing without a player.
    _player = player;
    PlayerName->SetText(player->PlayerName);
    PlayerLevel->SetText(std::to_string(player->Level));
    RepeatStaminaCheck();
    SetExpBar(*player);
    HeroResourceHolder::GetProfileFromId(player->MainHero, *PlayerProfile, true, player->MainHeroCostume);
}

void UiContainer::SetExpBar(const Player& player) const {
    const double fraction = player.ExpToLevel == 0 ? 0 : static_cast<double>(player.Exp) / player.ExpToLevel;
    // Zero experience to the next level would divide by zero, so it shows 0%. The product needs 64
    // bits: 30,000,000 * 100 passes the signed 32-bit limit. Division rounds down, so 199 of 200
    // shows 99%.
    const int64_t percent = player.ExpToLevel == 0 ? 0 : int64_t{player.Exp} * 100 / player.ExpToLevel;
    ExpPercent->SetText(fmt::format("{}%", percent));
    ExpBar->SetFill(static_cast<float>(fraction));
}

void UiContainer::RepeatStaminaCheck() const {
    if (!_player) return;
    // Comes before the redraw, so that the counters include the stamina just regenerated.
    _player->CheckForStaminaRegenerationWithoutSave();
    for (const auto& group : _playerResources) {
        if (group) group->SetResources(*_player);
    }
}

void UiContainer::Init(MainScreenManager& manager) {
    // A button that names no panel, or one that was left out, fails alone.
    for (PanelOpener* opener : GetNode().FindAll<PanelOpener>(Search::IncludeInactive)) {
        Guarded("a home button", [&] { opener->Attach(manager); });
    }
    for (const LevelLock& lock : LevelLocks) {
        // Set for every lock whatever the level, as the explanation is reached only through an
        // active blocker. The text views a constant of the program, so the stored action can keep
        // it.
        GetNode().FindNamed(lock.ButtonId)->Get<LockableButton>().SetLockClick([&manager, text = lock.Explanation] {
            Sfx(manager, "Button1");
            manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"), Translate::String(text));
        });
    }
    ConnectFeatures(manager);
}

void UiContainer::LockByLevel(int32_t level) const {
    for (const LevelLock& lock : LevelLocks) {
        // Reaching the level is enough: level 10 locks GuildButton alone, and level 4 locks all
        // four. Nothing is unlocked here.
        if (level < lock.UnlockLevel) GetNode().FindNamed(lock.ButtonId)->Get<LockableButton>().Lock(true);
    }
}

void UiContainer::HideAllPanels() const {
    // One back sound, however many close.
    bool isFirst = true;
    for (PanelBase* panel : Panels->FindAll<PanelBase>()) {
        if (!panel->IsActiveAndEnabled()) continue;
        // exchange yields true once, for the first open panel. Closed panels are skipped above and
        // do not use up the sound.
        std::exchange(isFirst, false) ? panel->Close() : panel->CloseQuietly();
    }
}

void UiContainer::Sfx(MainScreenManager& manager, std::string_view sound) {
    manager.AudioManager->MenuSFX->Play(sound);
}

}  // namespace game
