/*
 * Maps the action names of battle tutorials to functions that find a control and functions that
 * work it. Both kinds search the battle anew at each call, so no view pointer is kept between a
 * step's display and its press. An entry without a press function leaves `TutorialEvent::Run` to
 * click the found control as a button.
 */
#include "battle/frames/hero_frames.h"
#include "battle/game_manager.h"
#include "battle/result/end_game_panel.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "story/tutorial/tutorial_events.h"
#include "ui/cards/card_full.h"

namespace game {
namespace {

/// Takes a copy, because these actions clear themselves as they run.
void RunIfSet(Action action) {
    if (action) action();
}

HeroDetailedFrame* FirstHero(GameManager& battle) {
    return battle.PlayerTeamHolder->GetFirstHeroFrame();
}

HeroDetailedFrame* ReadyHero(GameManager& battle) {
    const auto frames = battle.PlayerTeamHolder->GetNode().FindAll<HeroDetailedFrame>();
    // A hero counts as ready while its `ReadyObject` is active along with all its parents; the
    // first such frame wins, and null means that none is ready.
    const auto ready =
        std::ranges::find_if(frames, [](auto* frame) { return frame->ReadyObject->IsActiveInHierarchy(); });
    return ready == frames.end() ? nullptr : *ready;
}

CardFull* FirstCard(GameManager& battle) {
    return battle.HandHolder->FindInChildren<CardFull>();
}

/// Runs the `OnClick` of the view that `Find` gives, if there is one.
template <auto Find>
GameManagerTutorialEvent Touch() {
    // Either function copes with a missing view: the control is then null, and the press does
    // nothing.
    return {[](GameManager& battle) { return Find(battle) ? &Find(battle)->GetNode() : nullptr; },
            [](GameManager& battle) { RunIfSet(Find(battle) ? Find(battle)->OnClick : nullptr); }, true};
}

}  // namespace

GameManagerTutorialEvent TutorialEventHandler(std::string_view name) {
    // Built once, on the first call. The keys are views of string literals, so they stay valid as
    // long as the map.
    static const std::map<std::string_view, GameManagerTutorialEvent> events{
        {"EndTurn", {[](GameManager& battle) { return &battle.EndTurnButton->GetNode(); }, nullptr, true}},
        {"TouchHero", Touch<FirstHero>()},
        {"TouchReadyHero", Touch<ReadyHero>()},
        {"TouchSquare",
         {[](GameManager& battle) { return battle.CardViewer->TutorialTarget.Get(); },
          [](GameManager& battle) { RunIfSet(battle.CardViewer->TutorialEvent); }, true}},
        {"TouchCard", Touch<FirstCard>()},
        {"TouchEndGameBackButton", {[](GameManager& battle) { return &battle.EndGamePanel->ExitBtn->GetNode(); }}}};
    if (!events.contains(name)) throw ContentError(fmt::format("'{}' is no action of a battle tutorial", name));
    return events.at(name);
}

}  // namespace game
