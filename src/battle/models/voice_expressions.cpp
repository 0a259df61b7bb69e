/*
 * Looks up a voice's clips by name once, in the constructor, and plays them through the manager's
 * battle sounds, with hits and attacks drawn at random from numbered lists.
 */
#include "battle/models/voice_expressions.h"

#include "core/audio/audio_manager.h"
#include "core/scenes/manager.h"
#include "engine/content/content_library.h"
#include "model/values/strong_random.h"

namespace game {
namespace {

AudioClip FindLine(std::string_view voice, std::string_view line) {
    return AudioClip{World::Get<ContentLibrary>().Find("Sound", fmt::format("Voice/{}/{}", voice, line))};
}

std::vector<AudioClip> FindNumberedLines(std::string_view voice, std::string_view line) {
    // The count so far gives the next number, so the search ends at the first gap: with Hit1, Hit2
    // and Hit4, only the first two are kept.
    std::vector<AudioClip> clips;
    while (const AudioClip clip = FindLine(voice, fmt::format("{}{}", line, clips.size() + 1))) clips.push_back(clip);
    return clips;
}

}  // namespace

VoiceExpressions::VoiceExpressions(std::string_view name)
    : IsEnabled(!name.empty()),
      Spawn(FindLine(name, "Spawn")),
      Die(FindLine(name, "Die")),
      Card1(FindLine(name, "Card1")),
      Card2(FindLine(name, "Card2")),
      Hit(FindNumberedLines(name, "Hit")),
      Attack(FindNumberedLines(name, "Attack")) {}

void VoiceExpressions::Play(const IManager* manager, const AudioClip& clip) const {
    if (IsEnabled && manager && manager->AudioManager->BattleSFX) manager->AudioManager->BattleSFX->PlayVoice(clip);
}

void VoiceExpressions::PlayOneOf(const IManager* manager, const std::vector<AudioClip>& clips) const {
    // An empty list has no valid index to draw.
    if (clips.empty()) return;
    Play(manager, clips[static_cast<size_t>(StrongRandom::Next(0, static_cast<int32_t>(clips.size())))]);
}

}  // namespace game
