#include "story/dialogue/battle_story.h"

#include "battle/field/floor_block.h"
#include "battle/game_manager.h"
#include "battle/result/end_game_panel.h"
#include "core/state/prefs.h"
#include "model/messages/battle_messages.h"
#include "story/dialogue/dialog_animator.h"
#include "story/dialogue/dialog_scripts.h"
#include "story/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// Its two cutscenes have keys of their own, and count as seen from the moment that they begin.
constexpr std::string_view firstStage = "1-1";

/// Returns false, and does nothing, if there is no script or the player has seen it.
bool PlayOnce(const std::optional<std::string>& script, const std::string& cutscene, GameManager& manager,
              Action then) {
    if (!script || manager.Player->GetCutsceneComplete(cutscene)) return false;
    const bool savesFirst = manager.BattleKey == firstStage;
    if (savesFirst) manager.SaveCutscene(cutscene);
    manager.DialogAnimator->BattleFloor = manager.Floor->GetNode();
    manager.DialogAnimator->Show(*script, manager, [&manager, cutscene, savesFirst, then = std::move(then)] {
        if (!savesFirst) manager.SaveCutscene(cutscene);
        then();
    });
    return true;
}

void TeachFirstBattle(GameManager& manager) {
    if (manager.Player->GetTutorialComplete(EnumName(TutorialType::FirstBattle))) return;
    manager.SaveTutorial(TutorialType::FirstBattle);
    manager.TutorialManager->Show(TutorialType::FirstBattle, manager);
}

}  // namespace

void PlayOpeningDialogue(GameManager& manager) {
    const std::string& key = manager.BattleKey;
    const bool isFirst = key == firstStage;
    manager.IsStartDelayed = true;
    const bool plays = PlayOnce(DialogScriptsV3::Opening(key), isFirst ? "1-1.1" : key, manager, [&manager, isFirst] {
        if (isFirst) TeachFirstBattle(manager);
        manager.EndStartDelay();
    });
    if (!plays) return manager.EndStartDelay();
    Prefs::AutoBattle.Set(0);
}

void ShowBattleEnding(const GameEndModel& result, GameManager& manager) {
    const std::string& key = manager.BattleKey;
    const bool isFirst = key == firstStage;
    GameEndModel afterDialogue = result;
    // A new player goes home next, to choose a name.
    if (isFirst) afterDialogue.NextBattle = "";
    const auto script = result.Win ? DialogScriptsV3::Closing(key) : std::nullopt;
    const bool plays = PlayOnce(script, isFirst ? "1-1.2" : key + ".1", manager,
                                [&manager, afterDialogue] { manager.EndGamePanel->Show(afterDialogue, manager); });
    if (!plays) manager.EndGamePanel->Show(result, manager);
}

}  // namespace game
