/*
 * Turns the action name of a battle tutorial step into a function that finds the node to point at
 * and, for heroes, squares and cards, a second one that performs the press. Both take the battle
 * as an argument and look their target up on each call, because the first hero or card can change
 * during play. The table can therefore be built once and shared by all battles.
 */
#include "battle/frames/hero_frames.h"
#include "battle/game_manager.h"
#include "battle/result/end_game_panel.h"
#include "battle/viewers/in_battle_card_viewer.h"
#include "screens/campaign/tutorial/tutorial_events.h"
#include "ui/cards/card_full.h"

namespace game {
namespace {

/// Takes a copy, because these actions clear themselves as they run.
void RunIfSet(Action action) {
    if (action) action();
}

// Passes a missing component on as a null node, so a step can ask for the first card while the
// hand is empty.
Node* NodeOf(const Component* component) {
    return component ? &component->GetNode() : nullptr;
}

HeroDetailedFrame* FirstHero(GameManager& battle) {
    return battle.PlayerTeamHolder->GetFirstHeroFrame();
}

CardFull* FirstCard(GameManager& battle) {
    return battle.HandHolder->FindInChildren<CardFull>();
}

}  // namespace

// The two button entries give a node only. The press functions of the other three go through
// RunIfSet, so a missing target or an unset action does nothing.
GameManagerTutorialEvent TutorialEventHandler(std::string_view name) {
    static const std::map<std::string_view, GameManagerTutorialEvent> events{
        {"EndTurn", {[](GameManager& battle) { return &battle.EndTurnButton->GetNode(); }}},
        {"TouchHero",
         {[](GameManager& battle) { return NodeOf(FirstHero(battle)); },
          [](GameManager& battle) { RunIfSet(FirstHero(battle) ? FirstHero(battle)->OnClick : nullptr); }}},
        {"TouchSquare",
         {[](GameManager& battle) { return battle.CardViewer->TutorialTarget.Get(); },
          [](GameManager& battle) { RunIfSet(battle.CardViewer->TutorialEvent); }}},
        {"TouchCard",
         {[](GameManager& battle) { return NodeOf(FirstCard(battle)); },
          [](GameManager& battle) { RunIfSet(FirstCard(battle) ? FirstCard(battle)->OnClick : nullptr); }}},
        {"TouchEndGameBackButton", {[](GameManager& battle) { return &battle.EndGamePanel->ExitBtn->GetNode(); }}}};
    // Tested before the lookup so that a misspelt name is quoted in the error, which the exception
    // from at() would not do.
    if (!events.contains(name)) throw ContentError(fmt::format("'{}' is no action of a battle tutorial", name));
    return events.at(name);
}

}  // namespace game
