// Who stands where, and the frames and viewers that follow them.

#include <algorithm>

#include "battle/field/floor_block.h"
#include "battle/frames/hero_frames.h"
#include "battle/game_manager.h"
#include "battle/result/end_game_stats.h"
#include "battle/units/base_hero.h"
#include "battle/units/base_player.h"
#include "battle/viewers/hero_viewers.h"
#include "model/records/simple_player.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {

// Puts the model on the block when it arrives and lets setUp turn it into a unit. From the request
// until the end of the callback the load is counted, which holds back the waiting messages.
void GameManager::LoadUnit(int32_t heroId, FloorBlock& block, std::function<void(BaseHero&)> setUp, Action onFailure) {
    HeroResourceHolder::GetModelFromId(heroId, *this, [=, this, block = Handle{block}](Prefab<> model) {
        Node* unit = nullptr;
        const bool isSpawned = Guarded("spawning a unit", [&] {
            unit = &model.Instantiate(block->GetNode());
            setUp(unit->Get<BaseHero>());
        });
        if (!isSpawned) {
            // The pointer is still null if the instantiation itself failed; otherwise the
            // half-prepared node is removed.
            if (unit) unit->Destroy();
            if (onFailure) onFailure();
        }
        // Reached after success and failure alike. A failed load that stayed counted would block
        // the message queue for good.
        --_loadingUnits;
        ReceiveWaiting();
    });
    ++_loadingUnits;
}

void GameManager::SpawnPlayer(const Shared<SimplePlayer>& player, FloorBlock& block) {
    const auto setUp = [this, player, &block](BaseHero& unit) {
        Players.emplace_back(unit.MakeAsPlayer(player, block.SpawnLeft, *this));
        if (player->ShadowPlayerModel) unit.ShowShadowHero(true);
        FloorBlockActive(block, player->Team);
    };
    // There is no failure action because, unlike Spawn, nothing was marked on the block
    // beforehand.
    LoadUnit(player->PlayerModel, block, setUp, nullptr);
}

void GameManager::Spawn(const Shared<Hero>& hero, FloorBlock& block, bool isSummon) {
    // The block is taken before the model has loaded, so it does not count as empty in the
    // meantime. The element id is what lets Vacate find it again.
    block.Empty = false;
    block.HeroElementId = hero->ElementId;
    EndGameStats->Add(hero, isSummon);

    const auto setUp = [this, hero, &block](BaseHero& unit) {
        unit.SetFromHeroModel(hero, *this);
        unit.SetOrientation(hero->Team);
        unit.ClickCallbackMain = [this, &unit] { HeroViewerOf(unit.Team).Show(unit, *this); };
        Heroes.emplace_back(unit);
        FloorBlockActive(block, hero->Team);
        // The unit is already in Heroes here. With its own guard, a failure in the frames does not
        // reach the one in LoadUnit, which would destroy the unit and free its block.
        Guarded("showing a new unit", [&] {
            if (BasePlayer* owner = FindPlayer(hero->PlayerId.Text())) owner->Cast();
            // The player's own heroes get their frames from the hero hand. Summons are left out
            // beforehand, because AssignAdditive gives null for them too and would set off the
            // warning.
            if (hero->Team != MyTeam && !hero->IsSummon && !EnemyTeamHolder->AssignAdditive(hero)) {
                engine::LogWarning("Tried to use more than 9 heroes in additive");
            }
            RefreshHeroPanels();
        });
    };
    // Gives the reserved block back if the unit could not be made.
    LoadUnit(hero->Identifier, block, setUp, [this, hero] { Vacate(hero->ElementId); });
}

void GameManager::FloorBlockActive(FloorBlock& block, Team team) const {
    block.FadeIn(team == MyTeam);
}

// Goes by element id rather than by position, and frees every occupied block that carries the id.
void GameManager::Vacate(int32_t elementId) const {
    for (const Handle<FloorBlock>& block : *Floor) {
        if (block->Empty || block->HeroElementId != elementId) continue;
        block->Empty = true;
        block->HeroElementId = 0;
        block->FadeOut();
    }
}

void GameManager::MoveHero(BaseHero& unit, FloorBlock& target, bool isPushback) {
    // Must come before the target is marked. The other way round, Vacate would find the unit's id
    // on both blocks and free the new one as well.
    Vacate(unit.ElementId);
    isPushback ? unit.PushbackTo(target) : unit.MoveTo(target);
    target.Empty = false;
    target.HeroElementId = unit.ElementId;
    FloorBlockActive(target, unit.Team);
}

void GameManager::KillHero(BaseHero& unit, bool despawn) {
    // This changes Heroes, so it must not be called from inside a loop over that list.
    std::erase(Heroes, Handle{unit});
    Vacate(unit.ElementId);
    unit.ClickCallback = nullptr;
    unit.Die();
    HeroDetailedFrame* frame = GetHeroFrame(unit.ElementId, unit.Team);
    // A unit without a frame is already off the field at this point, so there is nothing left to
    // mark.
    if (!frame) return;
    if (despawn) {
        frame->RequiresReassign = true;
    } else {
        frame->Died();
    }
}

void GameManager::KillPlayer(BasePlayer& player) {
    std::erase(Players, Handle{player});
    // Done after the removal, so the fallen commander's health no longer counts towards the side's
    // total.
    RefreshPlayerFrames();
}

BaseHero* GameManager::FindHero(int32_t elementId) const {
    const auto unit = std::ranges::find(Heroes, elementId, [](const auto& each) { return each->ElementId; });
    return unit == Heroes.end() ? nullptr : unit->Get();
}

BasePlayer* GameManager::FindPlayer(std::string_view playerId) const {
    const auto player =
        std::ranges::find_if(Players, [&](const auto& each) { return each->PlayerId.Text() == playerId; });
    return player == Players.end() ? nullptr : player->Get();
}

FloorBlock& GameManager::BlockAt(int32_t x, int32_t y) const {
    FloorBlock* block = Floor->FirstOrDefault([&](const FloorBlock& each) { return each.X == x && each.Y == y; });
    if (!block) throw std::out_of_range(fmt::format("The grid has no block at {}, {}", x, y));
    return *block;
}

HeroDetailedFrame* GameManager::GetHeroFrame(int32_t elementId, Team team) const {
    // Frames are split into own and enemy, while HeroViewerOf splits by left and right. For a
    // local player on the right, own units have frames in PlayerTeamHolder but open in
    // RightHeroViewer.
    return (team == MyTeam ? PlayerTeamHolder : EnemyTeamHolder)->GetHeroFrame(elementId);
}

HeroViewerComplex& GameManager::HeroViewerOf(Team team) const {
    return team == Team::Left ? *LeftHeroViewer : *RightHeroViewer;
}

void GameManager::RefreshHeroPanels() {
    PlayerTeamHolder->RefreshHeroPanels(*this, Heroes);
    EnemyTeamHolder->RefreshHeroPanels(*this, Heroes);
}

void GameManager::RefreshPlayerFrames() {
    for (const bool isLeft : {true, false}) {
        // Adds up the commanders of a side before dividing, so larger health pools weigh more: 50
        // of 100 and 100 of 300 give 150 of 400, or 0.375. A side without commanders shows 0.
        float health = 0;
        float baseHealth = 0;
        for (const Handle<BasePlayer>& player : Players) {
            if ((player->Team == Team::Left) != isLeft) continue;
            health += static_cast<float>(player->Health);
            baseHealth += static_cast<float>(player->BaseHp);
        }
        (isLeft ? PlayerLeftViewer : PlayerRightViewer)->Show(GetHpPercent(health, baseHealth));
    }
}

void GameManager::UpdateHeroViewer(BaseHero* unit) {
    if (unit) HeroViewerOf(unit->Team).Refresh(*unit, *this);
}

}  // namespace game
