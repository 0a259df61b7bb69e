/*
 * Keeps the count of an auto-repeat run in the preferences, because each battle loads the scene
 * anew, and either counts down to the next battle or ends the run.
 */
#include "battle/result/auto_repeat_battle_panel.h"

#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"

namespace game {

void AutoRepeatBattlePanel::Show() {
    SetActive(true);
    _count = Prefs::AutoBattleCount.Get();
    Desc->SetText(fmt::format("{} {}/{}", Translate::String("Battle:"), _count, BattlesInARun));
    EndBtn->SetAction(*this, [this] { EndAutoRepeat(); });
}

void AutoRepeatBattlePanel::TriggerRepeat() {
    // The run is tested first, so a call outside a run does not use up the single start.
    if (!Globals::Get().AutoRepeatBattle || std::exchange(_startRepeat, true)) return;
    // The count starts at 0: at 18 it becomes 19 and the twentieth battle starts, and at 19 the
    // run is over.
    if (_count >= BattlesInARun - 1) return EndAutoRepeat();
    Prefs::AutoBattleCount.Set(++_count);
    StartRoutine(CountDown());
}

Routine AutoRepeatBattlePanel::CountDown() {
    const auto show = [this](int seconds) {
        Desc->SetText(fmt::format("{} {}...", Translate::String("Repeat battle in"), seconds));
    };
    // Shows 4, 3, 2 and 1 for a second each; 0 stays up while the scene loads.
    for (int seconds = 4; seconds > 0; --seconds) {
        show(seconds);
        co_await Seconds(1);
    }
    show(0);
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
}

void AutoRepeatBattlePanel::EndAutoRepeat() {
    Globals::Get().EndAutoRepeatRun();
    _count = 0;
    // Hiding it cancels the countdown.
    SetActive(false);
}

}  // namespace game
