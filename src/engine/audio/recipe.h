#pragma once

#include <vector>

namespace engine {

struct Element;

enum class Wave { Sine, Triangle, Saw, Square, Bell, Noise };

/// How a track's notes sound. docs/content.md explains each field.
struct Instrument {
    Wave Shape = Wave::Sine;
    float Attack = 0.005f;
    float Decay = 0;
    float Release = 0.08f;
    float Cutoff = 4000;
    float Slide = 0;
    float Vibrato = 0;
    float Chorus = 0;
    float Gain = 0.3f;
    float Pan = 0;
};

struct Note {
    float Start = 0;
    /// Until its release begins.
    float Seconds = 0;
    float Hertz = 0;
};

struct Track {
    Instrument Sound;
    std::vector<Note> Notes;
};

/// A `<Sound>` entry, understood. It holds nothing of the world, so any thread may synthesise it.
struct Recipe {
    std::vector<Track> Tracks;
    float Reverb = 0;
    /// What rings on past the end is folded into the beginning, so that a loop has no seam.
    bool IsSeamless = false;
    /// In seconds.
    float Length = 0;
};

/// Throws `ContentError`.
Recipe ReadRecipe(const Element& sound);

}  // namespace engine
