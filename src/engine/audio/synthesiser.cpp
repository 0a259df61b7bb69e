/*
 * Renders a recipe to 16-bit stereo. `AddNote` mixes each note into a left and a right buffer of
 * floats, shaping it by pitch, filter and envelope; each side then gets its reverb, is brought to
 * its exact length by `EndAt`, and is squeezed into the integer range. A seamless recipe is
 * rendered into a longer buffer, whose surplus is folded back onto the start. No state outlives a
 * call, and the noise is seeded from the note's position, so a recipe gives the same samples each
 * time.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/recipe.h"

namespace engine {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float SampleSeconds = 1.0f / SampleRate;
constexpr float VibratoHertz = 5.2f;
constexpr float Inaudible = 1e-4f;
constexpr float FadeOutSeconds = 0.05f;
/// Pitch follows slides and vibrato this often, in samples.
constexpr size_t PitchInterval = 32;
/// How much of a seamless recipe's ringing is folded back.
constexpr float FoldedSeconds = 4;

using Channel = std::vector<float>;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

/// A wave whose phase runs from 0 to 1.
class Oscillator {
public:
    Oscillator(Wave shape, unsigned seed) : _shape(shape), _random(seed) {}

    /// `step` is the phase that one sample covers; `level` dulls a bell as it dies away.
    float Next(float step, float level) {
        _phase += step;
        _phase -= std::floor(_phase);
        switch (_shape) {
            case Wave::Sine: return std::sin(Turn * _phase);
            // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
            case Wave::Triangle: return 1 - 4 * std::abs(_phase - 0.5f);
            case Wave::Saw: return Saw(_phase, step);
            // Two saws half a turn apart differ by a constant: at phase 0.25 this is 0.7 * (-0.5 -
            // 0.5) = -0.7, and at 0.75 it is 0.7. Both jumps inherit the rounding of `Saw`.
            case Wave::Square: return 0.7f * (Saw(_phase, step) - Saw(_phase + (_phase < 0.5f ? 0.5f : -0.5f), step));
            // The modulation weakens with the square of the level, so the overtones die before the
            // tone itself does.
            case Wave::Bell: return std::sin(Turn * _phase + 1.2f * level * level * std::sin(3 * Turn * _phase));
            case Wave::Noise: return Noise(step);
        }
        return 0;
    }

private:
    /// With its jump rounded off, which keeps high notes from aliasing out of tune.
    static float Saw(float phase, float step) {
        // Both terms are zero except within one step of the jump, where they pull the wave to 0
        // from either side. They divide by `step`, which must be above zero.
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        const float after = std::max(0.0f, 1 - phase / step);
        return 2 * phase - 1 - before * before + after * after;
    }

    /// White noise through a band filter at the note's pitch: low notes rumble and high ones hiss.
    float Noise(float step) {
        // The cap keeps the filter stable at high notes, where the uncapped value could reach 2.8.
        const float tuning = std::min(Turn * step, 0.9f);
        _low += tuning * _band;
        _band += tuning * (std::uniform_real_distribution<float>{-1, 1}(_random)-_low - _band);
        // A lower tuning lets a narrower band through; dividing by the root evens out the
        // loudness.
        return _band / std::sqrt(tuning);
    }

    Wave _shape;
    std::minstd_rand _random;
    float _phase = 0;
    float _low = 0;
    float _band = 0;
};

void AddNote(const Instrument& sound, const Note& note, Channel& left, Channel& right) {
    // Both clamps keep the writes inside the buffers: a note that starts or rings past the end is
    // cut there.
    const size_t first = std::min(SampleCount(note.Start), left.size());
    const size_t count = std::min(SampleCount(note.Seconds + sound.Release), left.size() - first);
    // The level falls to exp(-3), about 5%, in `Decay` seconds. Without a decay it stays at 1 and
    // the release ends the note.
    const float fading = sound.Decay > 0 ? std::exp(-3 * SampleSeconds / sound.Decay) : 1;
    const float smoothing = 1 - std::exp(-Turn * sound.Cutoff * SampleSeconds);
    // A full chorus of 1 moves the two oscillators half a semitone each, up and down.
    const float detuning = std::exp2(sound.Chorus / 24);
    // Keeps the power equal across the pan: the centre gives both sides 0.71 of the gain, and -1
    // gives it all to the left.
    const float leftGain = sound.Gain * std::cos((sound.Pan + 1) * Turn / 8);
    const float rightGain = sound.Gain * std::sin((sound.Pan + 1) * Turn / 8);

    Oscillator upper{sound.Shape, static_cast<unsigned>(first) + 1};
    Oscillator lower{sound.Shape, static_cast<unsigned>(first) + 2};
    float level = 1;
    float step = 0;
    float once = 0;
    float twice = 0;
    for (size_t i = 0; i < count && level > Inaudible; ++i) {
        const float time = static_cast<float>(i) * SampleSeconds;
        if (i % PitchInterval == 0) {
            // The slide arrives as the release begins and then holds; the vibrato swells in over
            // the first third of a second.
            const float bend = sound.Slide * std::min(time / note.Seconds, 1.0f) +
                               sound.Vibrato * std::min(time * 3, 1.0f) * std::sin(Turn * VibratoHertz * time);
            // The cap of 0.45 is 14400 Hz, short of the half sample rate at which a wave would
            // fold back.
            step = std::min(note.Hertz * std::exp2(bend / 12) * SampleSeconds, 0.45f);
        }
        float wave = upper.Next(step * detuning, level);
        if (sound.Chorus > 0) wave = 0.6f * (wave + 0.7f * lower.Next(step / detuning, level));
        // Two equal low-pass stages in a row cut twice as steeply as one.
        once += smoothing * (wave - once);
        twice += smoothing * (once - twice);

        // Stays at 1 until the note's seconds are up. Halfway through the release the square makes
        // it 0.25.
        const float release = std::clamp(1 - (time - note.Seconds) / sound.Release, 0.0f, 1.0f);
        const float sample = twice * level * std::min(time / sound.Attack, 1.0f) * release * release;
        if (time > sound.Attack) level *= fading;
        left[first + i] += sample * leftGain;
        right[first + i] += sample * rightGain;
    }
}

/// Damped echoes side by side, then smeared. Each side takes its own `spread`, which gives the room its width.
void AddReverb(Channel& channel, float amount, size_t spread) {
    Channel wet(channel.size());
    for (const size_t delay : {907, 1051, 1187, 1327, 1471, 1601}) {
        Channel line(delay + spread);
        float damped = 0;
        for (size_t i = 0, at = 0; i < channel.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            // Only the damped echo is fed back, so high tones die sooner, and a factor below 1
            // makes the whole fade.
            damped += 0.55f * (line[at] - damped);
            // The offset keeps a dying echo out of the subnormal numbers, which are slow.
            line[at] = channel[i] + 0.84f * damped + 1e-9f;
        }
    }
    for (const size_t delay : {401, 241, 113}) {
        Channel line(delay + spread);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            // An all-pass stage: it spreads echoes in time without favouring a pitch. The line
            // must be written first, since the output uses its new value.
            line[at] = wet[i] + 0.5f * delayed;
            wet[i] = delayed - 0.5f * line[at];
        }
    }
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += 0.2f * amount * wet[i];
}

void EndAt(Channel& channel, size_t length, bool isSeamless) {
    // `length` must not be zero. The remainder lets a loop shorter than the surplus take several
    // layers of it; without a surplus nothing happens here.
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
    // A quarter of the length at most, so that a very short sound is not all fade. The last sample
    // ends up at exactly 0.
    const size_t fade = isSeamless ? 0 : std::min(SampleCount(FadeOutSeconds), length / 4);
    for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::vector<int16_t> Synthesise(const Recipe& recipe, std::stop_token stop) {
    const size_t length = std::max<size_t>(SampleCount(recipe.Length), 1);
    std::array<Channel, 2> sides;
    sides.fill(Channel(length + (recipe.IsSeamless ? SampleCount(FoldedSeconds) : 0)));
    for (const Track& track : recipe.Tracks) {
        for (const Note& note : track.Notes) {
            if (stop.stop_requested()) return {};
            AddNote(track.Sound, note, sides[0], sides[1]);
        }
    }

    std::vector<int16_t> samples(length * sides.size());
    for (size_t side = 0; side < sides.size(); ++side) {
        // Reverb comes before `EndAt`, so that its tail is folded or faded along with the notes.
        if (recipe.Reverb > 0) AddReverb(sides[side], recipe.Reverb, side * 19);
        EndAt(sides[side], length, recipe.IsSeamless);
        for (size_t i = 0; i < length; ++i) {
            // `tanh` stays within -1 and 1 however many notes add up, so the cast cannot overflow:
            // a sum of 1 becomes 24955.
            samples[i * sides.size() + side] = static_cast<int16_t>(std::tanh(sides[side][i]) * INT16_MAX);
        }
    }
    return samples;
}

}  // namespace engine
