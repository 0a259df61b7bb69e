/*
 * Runs a scripted conversation: `Show` parses the script, covers the scene and plays the first
 * line. Each line names its speaker, has `DialogModeler` stand the model, and is typed out by a
 * coroutine that fires the line's cues on the way. A tap finishes the typing or moves on, and the
 * run ends in `Complete`, after the last line or by the skip button. `_index` and `_typing` carry
 * the state from tap to tap, and `_manager` must be set before `CoverScene`, which uses it.
 */
#include "story/dialogue/dialog_animator.h"

#include "battle/effects/hero_particle_manager_v2.h"
#include "battle/units/base_hero.h"
#include "story/chat_button.h"
#include "story/dialogue/dialog_modeler.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

/// Where the UTF-8 character that starts at `at` ends.
size_t CharacterEnd(std::string_view text, size_t at) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them. In "é",
    // the bytes C3 A9, a start at 0 passes over A9 and gives 2. The search begins one byte past
    // `at`, which must therefore be less than the text's size.
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    return static_cast<size_t>(std::find_if_not(text.begin() + at + 1, text.end(), continues) - text.begin());
}

void PlayVanish(BaseHero& speaker) {
    constexpr int32_t vanishingCard = 46;
    Card card;
    card.Identifier = vanishingCard;
    HeroParticleManagerV2::ActivateParticle(card, speaker);
}

}  // namespace

void DialogAnimator::WireFields(Wirer& wirer) {
    WIRE(TextBox, LeftSideName, DialogModeler, SkipBtn);
}

void DialogAnimator::Show(std::string_view script, IManager& manager, Action finished) {
    std::vector<int32_t> owned;
    for (const Shared<Hero>& hero : manager.Player->HeroCollection) owned.push_back(hero->Identifier);
    _lines = ParseScript(script, manager.PlayerName.Text(), owned);
    _index = 0;
    _manager = manager;
    _finished = std::move(finished);
    DialogModeler->Refresh();
    CoverScene(true);
    SkipBtn->SetAction(*this, [this] { Complete(); });
    PlayLine();
}

void DialogAnimator::CoverScene(bool isCovered) {
    // The floor is null unless a caller has set it, as the battle's dialogues do.
    if (BattleFloor) BattleFloor->SetActive(!isCovered);
    SetActive(isCovered);
    _manager->DialogActivation(isCovered);
    ShowOpenChatButton(*_manager, !isCovered);
}

void DialogAnimator::OnPointerClick(const Press&) {
    IsTyping() ? SkipText() : NextLine();
}

void DialogAnimator::PlayLine() {
    // The old typing stops first, or it would go on writing to `TextBox` under the next speaker.
    // If no line is left that can be spoken, `Complete` runs at once, even from within `Show`.
    _typing.Stop();
    while (_index < _lines.size() && _lines[_index].Skip) ++_index;
    if (_index >= _lines.size()) return Complete();
    const ScriptLine& line = _lines[_index];
    LeftSideName->SetText(line.NameUnknown ? "???" : HeroResourceHolder::GetNameFromId(line.HeroId));
    DialogModeler->Show(line.Side, line.HeroId, line.HeroNeedsParticles());
    _typing = StartRoutine(Type(line));
}

// The line is taken by value, so the coroutine keeps its own copy across frames and does not
// depend on `_lines`.
Routine DialogAnimator::Type(ScriptLine line) {
    TextBox->SetText("");
    auto cue = line.Events.begin();
    for (size_t typed = 0, characters = 0;; ++characters) {
        // Cues are fired before the check for the end, so that one behind the last character still
        // runs: in "Hi" with a cue at 2, `typed` goes 0, 1, 2, and the cue fires just before the
        // loop breaks.
        for (; cue != line.Events.end() && cue->Position <= typed; ++cue) FireEvent(cue->Event, line.Side);
        if (typed == line.Text.size()) break;
        typed = CharacterEnd(line.Text, typed);
        TextBox->SetText(line.Text.substr(0, typed));
        // Waits after characters 0, 2, 4 and so on: the first appears alone, and from then on two
        // a frame.
        if (characters % 2 == 0) co_await NextFrame();
    }
}

void DialogAnimator::SkipText() {
    _typing.Stop();
    const ScriptLine& line = _lines.at(_index);
    TextBox->SetText(line.Text);
    // Of the cues, only the vanishing is played on a skip; poses that the typing had not reached
    // are dropped.
    if (line.Has(ScriptEvent::Vanish)) FireEvent(ScriptEvent::Vanish, line.Side);
}

void DialogAnimator::NextLine() {
    ++_index;
    PlayLine();
}

void DialogAnimator::Complete() {
    CoverScene(false);
    // The callback is taken out before it runs, so it cannot run twice, and one that starts
    // another conversation does not have its new `_finished` wiped afterwards.
    if (const Action finished = std::exchange(_finished, nullptr)) finished();
}

void DialogAnimator::FireEvent(ScriptEvent event, PortraitSide side) const {
    BaseHero* speaker = DialogModeler->HeroAt(side);
    // Nobody stands there while the model is still loading or once the place was cleared, and the
    // cue is then dropped.
    if (!speaker) return;
    IHeroAnimator& animator = *speaker->Model->HeroAnimator;
    switch (event) {
        case ScriptEvent::Clear: return DialogModeler->Clear(side);
        case ScriptEvent::Victory: return animator.Victory();
        case ScriptEvent::PhysicalAttack: return animator.MeleeAttack();
        case ScriptEvent::MagicAttack: return animator.MagicAttack();
        case ScriptEvent::Buff: return animator.Buff();
        case ScriptEvent::TakeDmg: return animator.TakeHit();
        case ScriptEvent::Shadow: return speaker->ShowShadowHero(false);
        case ScriptEvent::Vanish: return PlayVanish(*speaker);
        case ScriptEvent::Fail: return;
    }
}

}  // namespace game
