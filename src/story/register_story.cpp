/*
 * Adds the components of dialogues, the intro and tutorials to the registrar that the caller
 * passes in, each named as a template argument; no event handlers are among them.
 */
#include "core/registrar.h"
#include "screens/campaign/intro/intro_dialog.h"
#include "story/dialogue/dialog_animator.h"
#include "story/dialogue/dialog_modeler.h"
#include "story/tutorial/tutorial_bubble.h"
#include "story/tutorial/tutorial_manager.h"

namespace game {

void RegisterStory(Registrar& add) {
    add.Components.Add<DialogAnimator, DialogModeler, IntroDialog, IntroManager, TouchHolder>();
    add.Components.Add<TutorialManager, TutorialBubbleHolder, TutorialBubble, TutorialButton>();
}

}  // namespace game
