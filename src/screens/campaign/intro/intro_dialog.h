#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

namespace game {

/// Runs the intro scene in slow motion. Leaving the scene restores normal speed.
class IntroManager : public Component {
    void OnCreate() override;
};

/// Takes the taps on its box.
class TouchHolder : public Component, public PointerHandler {
public:
    Action Click;

private:
    void OnPointerClick(const Press&) override;
};

/// The intro scene: the prologue, for the first chapter, then the chapter's title, and then the pending battle.
class IntroDialog : public Component {
public:
    /// Chooses what the next intro scenes show. Until it is called that is chapter 1.
    static void SetChapter(int chapter);

    Handle<Label> AnimatedText, ChapterText;
    Handle<Particles> ChapterParticles;
    Handle<Animator> Backdrop, AnimatedPlayer;
    Handle<Node> SceneBlack, ChapterTitle;
    Handle<game::TouchHolder> TouchHolder;
    void WireFields(Wirer& wirer);

private:
    void OnStart() override;
    void TriggerTextShown();
    Routine NextSentence();
    Routine ShowChapter();

    std::vector<std::string> _script;
    size_t _count = 0;
};

}  // namespace game
