/*
 * Turns a script's text into lines for the dialogue, in two passes. The first splits each source
 * line at its colons, reads the head and leaves out what is malformed. The second fills in names
 * and takes out cues; it has to wait for all the heads, because "{DOWN}" names the speaker of the
 * line that follows. `lines` and `texts` grow together, so one index serves both.
 */
#include "story/dialogue/script_line.h"

#include <algorithm>

#include "core/helpers/text.h"
#include "core/translation/translate.h"
#include "ui/heroes/hero_resource_holder.h"

namespace game {
namespace {

/// What the placeholders of a line stand for.
using Names = std::array<std::pair<std::string_view, std::string>, 3>;

// Reads side and speakers: "L/3,7?" stands on the left with the name hidden, and hero 7 speaks it
// if the player owns 7 but not 3. Any other word for the side leaves it at Center.
std::optional<ScriptLine> ParseHead(std::string_view head, std::span<const int32_t> collectedHeroes) {
    const std::vector<std::string> parts = Split(head, '/');
    if (parts.size() < 2) return std::nullopt;
    ScriptLine line;
    if (parts[0] == "L" || parts[0] == "l") line.Side = PortraitSide::Left;
    if (parts[0] == "R" || parts[0] == "r") line.Side = PortraitSide::Right;
    line.NameUnknown = Contains(parts[1], "?");

    const std::vector<std::string> speakers = Split(ReplaceAll(parts[1], "?", ""), ',');
    for (const std::string& speaker : speakers) {
        const std::optional<int32_t> id = ParseInt(speaker);
        if (!id) return std::nullopt;
        // A lone speaker is taken whether owned or not. Among several, the first owned one speaks,
        // and 0 is passed over.
        if (speakers.size() > 1 && (*id == 0 || std::ranges::count(collectedHeroes, *id) == 0)) continue;
        line.HeroId = *id;
        return line;
    }
    // The line is kept but marked, and `PlayLine` steps over it.
    line.Skip = true;
    return line;
}

// Takes a name, a cue or a single byte off the front in each round. "Hi [BUFF]you" gives the text
// "Hi you" with a Buff at 3.
void ParseText(std::string_view text, const Names& names, ScriptLine& line) {
    while (!text.empty()) {
        // Names are tried before cues, since "[NAME]" would otherwise be read as an unknown cue.
        // What is put in goes straight to `Text` and is not scanned again.
        const auto name = std::ranges::find_if(names, [&](const auto& each) { return text.starts_with(each.first); });
        // Looks for the nearest bracket of either kind, so in "[a[BUFF]" the first one opens no
        // cue: it is dropped, "a" stays as text, and the Buff is still read.
        const size_t nextBracket = text.find_first_of("[]", 1);
        size_t taken = 1;
        if (name != names.end()) {
            line.Text += name->second;
            taken = name->first.size();
        } else if (text.front() == '[' && nextBracket != std::string_view::npos && text[nextBracket] == ']') {
            line.Events.push_back({line.Text.size(), ScriptLine::GetEvent(text.substr(1, nextBracket - 1))});
            taken = nextBracket + 1;
        } else if (!Contains("[]\r", text.substr(0, 1))) {
            // Copying single bytes keeps UTF-8 intact, as the bytes of a longer character never
            // equal a bracket or a carriage return.
            line.Text += text.front();
        }
        text.remove_prefix(taken);
    }
}

}  // namespace

ScriptEvent ScriptLine::GetEvent(std::string_view word) {
    static const std::map<std::string_view, ScriptEvent> events{
        {"CLEAR", ScriptEvent::Clear},      {"VICTORY", ScriptEvent::Victory}, {"PATK", ScriptEvent::PhysicalAttack},
        {"MATK", ScriptEvent::MagicAttack}, {"BUFF", ScriptEvent::Buff},       {"DMG", ScriptEvent::TakeDmg},
        {"SHADOW", ScriptEvent::Shadow},    {"VANISH", ScriptEvent::Vanish}};
    const auto event = events.find(word);
    return event == events.end() ? ScriptEvent::Fail : event->second;
}

bool ScriptLine::Has(ScriptEvent event) const {
    return std::ranges::count(Events, event, &Cue::Event) > 0;
}

std::vector<ScriptLine> ParseScript(std::string_view script, std::string_view playerName,
                                    std::span<const int32_t> collectedHeroes) {
    std::vector<ScriptLine> lines;
    std::vector<std::string> texts;
    for (const std::string& source : Split(script, '\n')) {
        const std::vector<std::string> parts = Split(source, ':');
        if (const auto line = parts.size() > 1 ? ParseHead(parts[0], collectedHeroes) : std::nullopt) {
            lines.push_back(*line);
            texts.push_back(parts[1]);
        }
    }

    const std::string player = playerName.empty() ? Translate::String("Traveler") : std::string{playerName};
    // The index before the first line wraps round, and so is past the end too.
    const auto speakerOf = [&](size_t index) {
        // Neighbours are those among the lines that were kept. A skipped neighbour, or none at
        // either end, gives an empty name.
        return index < lines.size() && !lines[index].Skip ? HeroResourceHolder::GetNameFromId(lines[index].HeroId) : "";
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        ParseText(texts[i], {{{"[NAME]", player}, {"{UP}", speakerOf(i - 1)}, {"{DOWN}", speakerOf(i + 1)}}}, lines[i]);
    }
    return lines;
}

}  // namespace game
