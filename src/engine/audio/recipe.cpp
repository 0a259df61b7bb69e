/*
 * Turns a `<Sound>` element into plain numbers: notes with a start, a length and a frequency,
 * grouped in tracks with their instrument. Settings come in layers, the outer one serving as
 * fallback for the inner, and beats become seconds as the notes are read. The total length falls
 * out of the same pass. A value out of range or a malformed note throws, and the outermost call
 * puts the sound's origin and key in front of the message.
 */
#include "engine/audio/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/content/content_library.h"

namespace engine {
namespace {

constexpr float LongestSeconds = 180;
constexpr float ReverbTailSeconds = 2;

float Bounded(const Attributes& attributes, std::string_view name, float fallback, float lowest, float highest) {
    const float value = attributes.Float(name, fallback);
    // NaN fails both comparisons, so it is refused too.
    if (value >= lowest && value <= highest) return value;
    throw ContentError(fmt::format("{} must be from {} to {}", name, lowest, highest));
}

// A field that the element leaves out falls back to `base`. The lowest attack and release lie
// above zero because the synthesiser divides by both.
Instrument ReadInstrument(const Attributes& attributes, Instrument base) {
    return {
        .Shape = attributes.Choice("wave", {"sine", "triangle", "saw", "square", "bell", "noise"}, base.Shape),
        .Attack = Bounded(attributes, "attack", base.Attack, 0.001f, 10),
        .Decay = Bounded(attributes, "decay", base.Decay, 0, 30),
        .Release = Bounded(attributes, "release", base.Release, 0.001f, 10),
        .Cutoff = Bounded(attributes, "cutoff", base.Cutoff, 20, 15000),
        .Slide = Bounded(attributes, "slide", base.Slide, -48, 48),
        .Vibrato = Bounded(attributes, "vibrato", base.Vibrato, 0, 12),
        .Chorus = Bounded(attributes, "chorus", base.Chorus, 0, 1),
        .Gain = Bounded(attributes, "gain", base.Gain, 0, 4),
        .Pan = Bounded(attributes, "pan", base.Pan, -1, 1),
    };
}

/// "A4", "F#3" or "Bb2", in semitones above A4.
int ReadPitch(std::string_view name) {
    // A letter's index is its semitone above C, with dots for the black keys: C is 0, F is 5 and A
    // is 9.
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !isAltered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        throw ContentError(fmt::format("'{}' is not a note", name));
    }
    // "Bb2" gives 11 - 1 = 10 here, then 10 - 9 + 12 * (2 - 4) = -23 semitones from A4.
    const int step = static_cast<int>(scale.find(name[0])) + (!isAltered ? 0 : name[1] == '#' ? 1 : -1);
    return step - static_cast<int>(scale.find('A')) + 12 * (name.back() - '4');
}

/// Adds the notes to the track, and gives the time at which the last of them, or the last rest, ends.
float ReadNotes(const Element& element, float beatSeconds, float transpose, Track& track) {
    const float stepBeats = Bounded(element, "step", 1, 0.01f, 64);
    const int repeats = static_cast<int>(Bounded(element, "repeat", 1, 1, 256));
    const std::vector<std::string> words = SplitWords(element.Text("notes", element.Body));
    transpose += Bounded(element, "transpose", 0, -48, 48);
    double beats = Bounded(element, "at", 0, 0, 1024);
    for (int pass = 0; pass < repeats; ++pass) {
        for (const std::string_view word : words) {
            if (word == "|") continue;
            const size_t colon = word.find(':');
            // With a step of 0.5, "C4:3" lasts 1.5 beats and a bare "C4" half a beat.
            const float length = stepBeats * (colon == std::string_view::npos ? 1 : ParseFloat(word.substr(colon + 1)));
            // Negated so that a NaN length is refused as well. The synthesiser divides by a note's
            // seconds, so zero must not pass.
            if (!(length > 0 && (beats + length) * beatSeconds <= LongestSeconds)) {
                throw ContentError(fmt::format("'{}' has no length, or ends after {} seconds", word, LongestSeconds));
            }
            std::string chord{word.substr(0, colon)};
            std::ranges::replace(chord, '+', ' ');
            // A rest yields no names and just moves the time on; the names in a chord such as
            // "A4+C5" share one start.
            for (const std::string& name : SplitWords(chord == "-" ? "" : chord)) {
                const float hertz = 440 * std::exp2((static_cast<float>(ReadPitch(name)) + transpose) / 12);
                track.Notes.push_back({static_cast<float>(beats * beatSeconds), length * beatSeconds, hertz});
            }
            beats += length;
        }
    }
    return static_cast<float>(beats * beatSeconds);
}

Recipe Read(const Element& sound) {
    const auto& library = World::Get<ContentLibrary>();
    // `like` goes one step deep: the tracks are the model's own children, and a `like` on the
    // model itself is not followed.
    const Element& model = sound.Has("like") ? library.Get("Sound", sound.Text("like")) : sound;
    const auto number = [&](std::string_view name, float fallback, float lowest, float highest) {
        return Bounded(sound, name, model.Float(name, fallback), lowest, highest);
    };
    const float beatSeconds = 60 / number("tempo", 60, 10, 6000);
    const float transpose = number("transpose", 0, -48, 48);

    Recipe recipe{.Reverb = number("reverb", 0, 0, 1), .IsSeamless = model.Bool("seamless")};
    for (const Element& element : model.Children) {
        if (element.Tag != "Track") throw ContentError(fmt::format("<{}> is not a <Track>", element.Tag));
        Track& track = recipe.Tracks.emplace_back();
        if (element.Has("instrument"))
            track.Sound = ReadInstrument(library.Get("Instrument", element.Text("instrument")), {});
        track.Sound = ReadInstrument(element, track.Sound);
        // This gain multiplies the instrument's instead of replacing it: 0.3 with a gain of 2
        // gives 0.6.
        track.Sound.Gain *= number("gain", 1, 0, 4);
        const float end = ReadNotes(element, beatSeconds, transpose, track);
        // A release of 0.08 and a reverb of 0.5 leave 0.08 + 0.5 * 2 = 1.08 seconds to ring out.
        const float tail = track.Sound.Release + recipe.Reverb * ReverbTailSeconds;
        if (!track.Notes.empty()) recipe.Length = std::max(recipe.Length, recipe.IsSeamless ? end : end + tail);
    }
    if (recipe.Length == 0) throw ContentError("it has no notes");
    return recipe;
}

}  // namespace

Recipe ReadRecipe(const Element& sound) {
    try {
        return Read(sound);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: sound '{}': {}", sound.Origin, sound.Text("key"), error.what()));
    }
}

}  // namespace engine
