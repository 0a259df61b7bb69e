/*
 * Plays the intro scene: prologue sentences in turn, then the chapter title, then the battle
 * scene. SetChapter leaves its choice in a service that OnStart and ShowChapter read. During the
 * prologue the animator's events drive the text, each starting a NextSentence, until the script
 * runs out or a tap skips ahead. Both ways end in ShowChapter.
 */
#include "screens/campaign/intro/intro_dialog.h"

#include "core/helpers/text.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"
#include "engine/render3d/figure/animator.h"
#include "engine/render3d/particles/particles.h"
#include "story/dialogue/dialog_scripts.h"

namespace game {
namespace {

struct Chapter {
    std::string_view Number, Name;
};

constexpr std::array<Chapter, 5> chapters{{{"Chapter i", "Dazur's Forest"},
                                           {"Chapter ii", "Tanria Marshes"},
                                           {"Chapter iii", "Sangril Desert"},
                                           {"Chapter iv", "Transient Forest"},
                                           {"Chapter v", "Diduro Castle"}}};

struct IntroChoice : Service {
    Chapter Title = chapters.front();
    bool ShowsPrologue = true;
};

}  // namespace

void IntroManager::OnCreate() {
    World::Current().TimeScale = 0.3f;
    // The loading scene, which may have come before, runs at a low rate.
    World::Current().TargetFrameRate = Globals::Get().TargetFramerate;
}

void TouchHolder::OnPointerClick(const Press&) {
    // No action is set when the prologue is left out, so a tap on the title does nothing.
    if (Click) Click();
}

void IntroDialog::SetChapter(int chapter) {
    auto& choice = World::Get<IntroChoice>();
    choice.ShowsPrologue = chapter == 1;
    // Chapter 2 takes index 1. A number outside 1 to 5 keeps the earlier title, but still turns
    // the prologue off.
    if (chapter >= 1 && chapter <= std::ssize(chapters)) choice.Title = chapters.at(static_cast<size_t>(chapter - 1));
}

void IntroDialog::WireFields(Wirer& wirer) {
    WIRE(AnimatedText, ChapterText, ChapterParticles, Backdrop, AnimatedPlayer, SceneBlack, ChapterTitle, TouchHolder);
}

void IntroDialog::OnStart() {
    const bool showsPrologue = World::Get<IntroChoice>().ShowsPrologue;
    SceneBlack->SetActive(!showsPrologue);
    if (!showsPrologue) {
        StartRoutine(ShowChapter());
        return;
    }
    TouchHolder->Click = [this] {
        // A NextSentence that is still waiting must end here, or it would go on changing the text
        // and could start the title a second time.
        StopAllRoutines();
        StartRoutine(ShowChapter());
    };
    _script = Split(DialogScriptsV3::Get("Prologue"), '\n');
    // `_count` is the index of the next sentence, so it is 1 once the first is on screen.
    AnimatedText->SetText(_script.at(_count++));
    AnimatedPlayer->EventFired.Add(*this, [this](const std::string&) { TriggerTextShown(); });
}

void IntroDialog::TriggerTextShown() {
    StartRoutine(NextSentence());
}

Routine IntroDialog::NextSentence() {
    co_await Seconds(2);
    AnimatedPlayer->SetTrigger("trigger");
    co_await Seconds(3);
    // With three sentences, the first two events bring up indexes 1 and 2, and the third finds
    // `_count` at 3 and moves on to the title.
    if (_count < _script.size()) {
        AnimatedPlayer->SetTrigger("triggerback");
        AnimatedText->SetText(_script[_count++]);
    } else {
        co_await ShowChapter();
    }
}

Routine IntroDialog::ShowChapter() {
    // Turned off first, so that another tap cannot restart the title while it is showing.
    TouchHolder->SetActive(false);
    AnimatedPlayer->SetActive(false);
    Backdrop->SetBool("black", true);
    co_await Seconds(1);
    const Chapter title = World::Get<IntroChoice>().Title;
    ChapterText->SetText(Translate::String(title.Number) + "\n" + Translate::String(title.Name));
    ChapterTitle->SetActive(true);
    ChapterParticles->Play();
    co_await Seconds(6);
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
}

}  // namespace game
