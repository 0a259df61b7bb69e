/*
 * Registers the component types for dialogues, the intro and the tutorial; unlike the quest and
 * campaign registrations, it adds no event handlers.
 */
#include "core/registrar.h"
#include "screens/campaign/dialogue/dialog_animator.h"
#include "screens/campaign/dialogue/dialog_modeler.h"
#include "screens/campaign/intro/intro_dialog.h"
#include "screens/campaign/tutorial/tutorial_bubble.h"
#include "screens/campaign/tutorial/tutorial_manager.h"

namespace game {

void RegisterStory(Registrar& add) {
    add.Components.Add<DialogAnimator, DialogModeler, IntroDialog, IntroManager, TouchHolder>();
    add.Components.Add<TutorialManager, TutorialBubbleHolder, TutorialBubble, TutorialButton>();
}

}  // namespace game
