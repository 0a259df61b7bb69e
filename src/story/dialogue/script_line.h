#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class PortraitSide { Left, Right, Center };

enum class ScriptEvent { Fail, Clear, Victory, PhysicalAttack, MagicAttack, Buff, TakeDmg, Shadow, Vanish };

/// One speaker's turn in a conversation. docs/content.md describes the text that it is read from.
struct ScriptLine {
    /// Something that the speaker does once the typing has reached a byte of `Text`.
    struct Cue {
        size_t Position = 0;
        ScriptEvent Event = ScriptEvent::Fail;
    };

    /// `Fail` for a word that names no cue.
    static ScriptEvent GetEvent(std::string_view word);
    bool Has(ScriptEvent event) const;
    bool HeroNeedsParticles() const { return Has(ScriptEvent::Shadow) || Has(ScriptEvent::Vanish); }

    int32_t HeroId = 0;
    PortraitSide Side = PortraitSide::Center;
    /// As it is shown: names are filled in, and cues taken out.
    std::string Text;
    std::vector<Cue> Events;
    bool NameUnknown = false;
    /// The player owns none of the heroes who could speak it.
    bool Skip = false;
};

/// Malformed lines are left out. Nothing in the player's name is read as a cue.
std::vector<ScriptLine> ParseScript(std::string_view script, std::string_view playerName,
                                    std::span<const int32_t> collectedHeroes);

}  // namespace game
