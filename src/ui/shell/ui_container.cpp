#include "ui/shell/ui_container.h"

#include "core/audio/audio_manager.h"
#include "core/home/main_screen_manager.h"
#include "ui/heroes/hero_resource_holder.h"
#include "ui/shell/player_resources.h"

namespace game {

void UiContainer::OnCreate() {
    constexpr float staminaCheckSeconds = 25;
    for (PlayerResources* group : GetNode().FindAll<PlayerResources>(Search::IncludeInactive)) {
        _playerResources.emplace_back(group);
    }
    InvokeRepeating(staminaCheckSeconds, staminaCheckSeconds, [this] { RepeatStaminaCheck(); });
}

void UiContainer::SetPlayer(const Shared<Player>& player, MainScreenManager&) {
    _player = player;
    PlayerName->SetText(player->PlayerName);
    PlayerLevel->SetText(std::to_string(player->Level));
    RepeatStaminaCheck();
    SetExpBar(*player);
    HeroResourceHolder::GetProfileFromId(player->MainHero, *PlayerProfile, true, player->MainHeroCostume);
}

void UiContainer::SetExpBar(const Player& player) const {
    const double fraction = player.ExpToLevel == 0 ? 0 : static_cast<double>(player.Exp) / player.ExpToLevel;
    const int64_t percent = player.ExpToLevel == 0 ? 0 : int64_t{player.Exp} * 100 / player.ExpToLevel;
    ExpPercent->SetText(fmt::format("{}%", percent));
    ExpBar->SetFill(static_cast<float>(fraction));
}

void UiContainer::RepeatStaminaCheck() const {
    if (!_player) return;
    _player->CheckForStaminaRegenerationWithoutSave();
    for (const auto& group : _playerResources) {
        if (group) group->SetResources(*_player);
    }
}

void UiContainer::Sfx(MainScreenManager& manager, int button) {
    if (button == 0) manager.AudioManager->MenuSFX->PlayButton1();
    if (button == 1) manager.AudioManager->MenuSFX->PlayButton2();
}

}  // namespace game
