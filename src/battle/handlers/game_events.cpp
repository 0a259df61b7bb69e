/*
 * Opens a battle and closes it. The opening handler copies the message into the GameManager, shows
 * the terrain, builds the floor under the terrain's node and then stands the commanders on their
 * blocks. The floor also marks the battle as begun, so a second opening message is refused. The
 * ending handler picks the music, hides the end-turn button and hands the result on.
 */
#include <algorithm>

#include "battle/field/floor_block.h"
#include "battle/field/terrain_builder.h"
#include "battle/frames/hero_frames.h"
#include "battle/game_manager.h"
#include "battle/handlers/battle_events.h"
#include "battle/viewers/hero_viewers.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "core/audio/audio_manager.h"
#include "core/helpers/shown.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "model/records/simple_player.h"
#include "story/dialogue/battle_story.h"

namespace game {
namespace {

/// Fought with or against other players, so they never start on auto-play.
constexpr std::array<std::string_view, 7> manualBattles{"1-15", "2-15", "3-15", "4-15", "5-15", "999-1", "200-1"};
/// Commanders stand at the two ends of a lane, and a field has up to four lanes.
constexpr size_t mostCommanders = 8;

// The two-lane floor is also the fallback: a key that matches none of the three names tested gets
// it without an error.
const Prefab<FloorBlockHolder>& FloorTemplate(const GameManager& manager) {
    const std::string key = FloorBlockHolder::TemplateFor(manager.BattleKey);
    if (key == "Floor1LaneTemplate") return manager.Floor1LaneTemplate;
    if (key == "Floor3LaneTemplate") return manager.Floor3LaneTemplate;
    return key == "Floor4LaneTemplate" ? manager.Floor4LaneTemplate : manager.Floor2LaneTemplate;
}

/// For a player on the right: their frames and colour go over their own side, and the card viewer over the enemy's.
void MirrorScreen(const GameManager& manager) {
    const auto place = [](const Component& view, Anchor anchor) { view.GetNode().Get<Box>().PlaceAt(anchor, 0, 0); };
    place(*manager.PlayerTeamHolder, Anchor::TopRight);
    place(*manager.EnemyTeamHolder, Anchor::TopLeft);
    place(*manager.CardViewer, Anchor::TopLeft);
    FillBar& left = *manager.PlayerLeftViewer->HeroHp;
    FillBar& right = *manager.PlayerRightViewer->HeroHp;
    // The colour is kept first, since the next line overwrites it. Otherwise both bars would end
    // up with the right one's colour.
    const Color own = left.GetColor();
    left.SetColor(right.GetColor());
    right.SetColor(own);
}

}  // namespace

void GameCreatedEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    // A floor that is already set stops a repeated message here, before it can overwrite the hands
    // or place the commanders twice.
    if (manager.Floor) return engine::LogWarning("The battle has already begun");
    manager.GameId = message.GameId;
    manager.MyTeam = message.MyTeam;
    manager.Player = message.Player;
    manager.Hand = message.Hand;
    manager.HeroHand = manager.UsedHeroCollection = message.HeroHand;
    manager.GameStartTime = DateTime::Now();
    if (message.MyTeam != Team::Left) MirrorScreen(manager);

    manager.TerrainBuilder->Show(manager, *Globals::Get().GameModel);
    manager.Floor = FloorTemplate(manager).Instantiate(manager.TerrainBuilder->GetNode());
    for (const Shared<SimplePlayer>& player : Shown(message.Players, mostCommanders, "commanders of the battle")) {
        Guarded("placing a commander", [&] {
            // The name is set before BlockAt is called, so it is kept even when the coordinates
            // are off the grid.
            if (player->PlayerId == manager.PlayerId) manager.PlayerName = player->PlayerName;
            manager.SpawnPlayer(player, manager.BlockAt(player->X, player->Y));
        });
    }
    // The setting is written only for an exact match: "1-15" turns auto-play off, while "1-1"
    // leaves the player's choice alone.
    if (std::ranges::count(manualBattles, manager.BattleKey) > 0) Prefs::AutoBattle.Set(0);
    PlayOpeningDialogue(manager);
}

void GameEndEvent::OnBattle(const Model& message, const Sender&, GameManager& manager) {
    BackgroundSfx& music = *manager.AudioManager->BackgroundMusic;
    message.Win ? music.PlayWin() : music.PlayLose();
    manager.ToggleEndTurnButtonVisibility(false);
    ShowBattleEnding(message, manager);
}

}  // namespace game
