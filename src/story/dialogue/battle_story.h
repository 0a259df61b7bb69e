#pragma once

namespace model {
struct GameEndModel;
}

namespace game {

class GameManager;

/// Plays the stage's opening dialogue if the player has not seen it, and holds the first turn back until it ends. The
/// very first battle's is followed by its tutorial.
void PlayOpeningDialogue(GameManager& manager);

/// Shows the result screen; after a win, the stage's closing dialogue comes first if the player has not seen it.
void ShowBattleEnding(const model::GameEndModel& result, GameManager& manager);

}  // namespace game
