/*
 * Looks typed text up in a table of commands and runs the first that matches. Each command saves
 * its setting through Globals and returns a translated reply; text that matches none gives
 * nullopt, which lets the caller tell the two apart.
 */
#include "social/chat/chat_commands.h"

#include "core/helpers/text.h"
#include "core/state/globals.h"
#include "core/translation/translate.h"

namespace game {
namespace {

enum class Match { Whole, Anywhere };

struct Command {
    std::string_view Text;
    Match Matches;
    std::string (*Run)(const std::string& text);
};

using Save = Globals::Methods;

std::string SetVoiceCap(const std::string& text) {
    // The match ensures a colon, and the value is what follows the first one:
    // "--battle-voice-cap:8" gives "8". Text that is no number is returned in the reply and
    // nothing is saved.
    const auto cap = ParseInt(Split(text, ':').at(1));
    if (!cap) return Translate::String("Couldn't parse string ") + text;
    Save::SaveBattleVoiceCap(*cap);
    return Translate::Format("Voice cap set to {0}", *cap);
}

// A template argument in place of a parameter lets both forms fit the Run pointer.
template <bool isOn>
std::string SetAdjuster(const std::string&) {
    Save::SaveAutoPerformanceAdjuster(isOn);
    return Translate::String(isOn ? "Auto Performance Adjuster set to true" : "Auto Performance Adjuster set to false");
}

template <bool isOn>
std::string SetParticles(const std::string&) {
    Save::SaveEnableParticles(isOn);
    return Translate::String(isOn ? "Particles enabled" : "Particles disabled");
}

std::string ResetGuest(const std::string&) {
    Save::ResetGuest();
    return Translate::String("Guest status is reset.");
}

// Order matters, as the first match ends the search: text holding both particle commands disables
// them.
constexpr Command Commands[] = {{"--auto-perf:true", Match::Whole, SetAdjuster<true>},
                                {"--auto-perf:false", Match::Whole, SetAdjuster<false>},
                                {"--battle-voice-cap:", Match::Anywhere, SetVoiceCap},
                                {"--disable-particles", Match::Anywhere, SetParticles<false>},
                                {"--enable-particles", Match::Anywhere, SetParticles<true>},
                                {"--reset-guest", Match::Anywhere, ResetGuest}};

}  // namespace

std::optional<std::string> RunSettingCommand(const std::string& text) {
    for (const Command& command : Commands) {
        if (command.Matches == Match::Whole ? text == command.Text : Contains(text, command.Text)) {
            return command.Run(text);
        }
    }
    return std::nullopt;
}

}  // namespace game
