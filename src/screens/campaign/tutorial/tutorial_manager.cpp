/*
 * Runs one tutorial at a time as a list of bubbles shown in turn. Show keeps the screen the
 * tutorial belongs to, Start collects the bubbles of the wanted type, and ShowStep and Next then
 * move _index along until no step is left. Finish, reached at the end of the list or through the
 * skip button, brings the chat button back and runs the caller's callback.
 */
#include "screens/campaign/tutorial/tutorial_manager.h"

#include "battle/game_manager.h"
#include "core/home/main_screen_manager.h"
#include "screens/campaign/chat_button.h"
#include "screens/campaign/tutorial/tutorial_bubble.h"
#include "ui/touch/btn_toggle.h"

namespace game {

void TutorialManager::Show(TutorialType type, MainScreenManager& manager, Action finish) {
    Home = manager;
    Start(type, manager, std::move(finish));
}

void TutorialManager::Show(TutorialType type, GameManager& manager, Action finish) {
    Battle = manager;
    manager.AutoPlayToggle->SetActive(false);
    Start(type, manager, std::move(finish));
}

void TutorialManager::Start(TutorialType type, ConnectedManager& manager, Action finish) {
    const auto holders = GetNode().FindAll<TutorialBubbleHolder>(Search::IncludeInactive);
    const auto holder = std::ranges::find(holders, type, &TutorialBubbleHolder::Type);
    if (holder == holders.end()) throw ContentError(fmt::format("The scene has no tutorial {}", EnumName(type)));

    // Has to run while _list still holds the former tutorial's steps, so that an interrupted one
    // leaves no bubble or highlight behind.
    HideSteps();
    const auto steps = (*holder)->GetNode().FindAll<TutorialBubble>(Search::IncludeInactive);
    _list.assign(steps.begin(), steps.end());
    _index = 0;
    _manager = manager;
    _finishCallback = std::move(finish);
    IsOn = true;
    (*holder)->SetActive(true);
    SetActive(true);
    GetNode().SetAsLastSibling();
    SkipBtn->SetAction(*this, [this] { Finish(); });
    ShowOpenChatButton(manager, false);
    // Comes last because a holder without bubbles finishes at once, and Finish needs _manager and
    // the callback in place.
    ShowStep();
}

TutorialBubble* TutorialManager::Current() const {
    // With three steps, indexes 0 to 2 give a step and 3 gives null, which ShowStep takes as the
    // end of the tutorial.
    return IsOn && _index < _list.size() ? _list[_index].Get() : nullptr;
}

void TutorialManager::ShowStep() {
    TutorialBubble* step = Current();
    if (!step) return Finish();
    step->IsReady = false;
    step->SetActive(true);
    step->SetHighlight(true);
    TapToContinue->SetActive(step->Flag == ManagerFlag::None);
    GetNode().Get<Box>().SetEnabled(!step->ClearOnly);
}

void TutorialManager::ClearFlag() {
    TutorialBubble* step = Current();
    if (!step) return;
    // A square or a unit hears a press through the overlay, and before the step's own button can.
    if (step->PointsIntoWorld()) step->IsReady = true;
    Next();
}

void TutorialManager::Next() {
    TutorialBubble& step = *_list.at(_index);
    step.SetHighlight(false);
    // While the step refuses to be cleared, the index stays where it is and the bubble stays
    // active, so a later call tries the same step again.
    if (!step.PrepareClear()) return;
    step.SetActive(false);
    ++_index;
    ShowStep();
}

void TutorialManager::HideSteps() {
    for (const Handle<TutorialBubble>& step : _list) {
        step->SetHighlight(false);
        step->SetActive(false);
    }
}

void TutorialManager::Finish() {
    IsOn = false;
    HideSteps();
    SetActive(false);
    ShowOpenChatButton(*_manager, true);
    // Last, because it may start another tutorial.
    if (const Action finish = std::exchange(_finishCallback, nullptr)) finish();
}

}  // namespace game
