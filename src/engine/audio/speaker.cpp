/*
 * Plays voices through SDL2_mixer, which is loaded at run time, so that a machine without it just
 * stays silent. `Update` first settles whether the device is open, then has `Follow` move each
 * voice along: wait for its samples, take a free channel, keep its volume in step with its gain,
 * and fade it if it is cut short. Opening and synthesis run as async tasks whose futures are
 * polled, so that a frame need not wait for them.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/recipe.h"
#include "engine/audio/synthesiser.h"
#include "engine/platform/log.h"
#include "engine/platform/shared_library.h"

namespace engine {
namespace {

constexpr int ChannelCount = 48;
constexpr int MostFramesOverdue = 2;
constexpr int BufferSamples = 768;
/// Long enough to take the click out of a cut.
constexpr int FadeMilliseconds = 40;

/// What is used of SDL2_mixer.
struct MixerLibrary : SharedLibrary {
    MixerLibrary() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

    IMPORTED(Mix_AllocateChannels);
    IMPORTED(Mix_CloseAudio);
    IMPORTED(Mix_FadeOutChannel);
    IMPORTED(Mix_HaltChannel);
    IMPORTED(Mix_OpenAudioDevice);
    IMPORTED(Mix_PlayChannel);
    IMPORTED(Mix_Playing);
    IMPORTED(Mix_Quit);
    IMPORTED(Mix_Volume);
};

const MixerLibrary& Mixer() {
    static const MixerLibrary library;
    return library;
}

template <class T>
bool IsReady(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

bool OpenDevice() {
    try {
        Mixer();
    } catch (const std::runtime_error&) {
        return false;
    }
    // SDL frees a thread's error text only for the threads that it started itself.
    const ScopeExit cleanUp{SDL_TLSCleanup};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No change of format is allowed, so chunks can be handed over just as `Synthesise` lays them
    // out: 16-bit, left and right in turn.
    if (Mixer().Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer().Mix_AllocateChannels(ChannelCount);
    return true;
}

}  // namespace

/// A clip's samples, kept from its first playing on.
struct Speaker::Sound {
    std::future<std::vector<int16_t>> Making;
    std::vector<int16_t> Samples;
    // Points into `Samples`, which must stay put for as long as the device may play them.
    Mix_Chunk Chunk{};
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
    // Synthesis under way gives up at its next note, and the futures in `_sounds` block on
    // destruction until it has. The device closes in this body, before the members, and with them
    // the samples it plays, are destroyed.
    _stop.request_stop();
    // An opening still under way is waited for, since it may yet succeed and need closing.
    if (_opening.valid() ? _opening.get() : _isOpen.value_or(false)) {
        Mixer().Mix_CloseAudio();
        Mixer().Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Speaker::Add(std::shared_ptr<const Voice> voice) {
    // Voices queue up until the device has answered; once it has failed they are dropped.
    if (_isOpen.value_or(true)) _playing.push_back({std::move(voice)});
}

void Speaker::Update() {
    if (!_isOpen) {
        if (!_opening.valid() && !_playing.empty()) _opening = std::async(std::launch::async, OpenDevice);
        if (!IsReady(_opening)) return;
        _isOpen = _opening.get();
        if (!*_isOpen) {
            LogInfo("There is no sound device: playing silently");
            _playing.clear();
        }
    }
    for (Playing& playing : _playing) {
        bool goesOn = false;
        Guarded("sound", [&] { goesOn = Follow(playing); });
        if (!goesOn) playing = {};
    }
    std::erase_if(_playing, [](const Playing& playing) { return !playing.Source; });
}

Speaker::Sound& Speaker::Prepare(const Element& recipe) {
    auto& sound = _sounds[&recipe];
    if (!sound) {
        sound = std::make_unique<Sound>();
        // The recipe is read on the calling thread, because that consults the world; the task gets
        // its own copy.
        sound->Making = std::async(std::launch::async, Synthesise, ReadRecipe(recipe), _stop.get_token());
    }
    // `get` leaves the future invalid, so this runs once per sound.
    if (IsReady(sound->Making)) {
        sound->Samples = sound->Making.get();
        sound->Chunk = {.abuf = reinterpret_cast<Uint8*>(sound->Samples.data()),
                        .alen = static_cast<Uint32>(sound->Samples.size() * sizeof(int16_t)),
                        .volume = MIX_MAX_VOLUME};
    }
    return *sound;
}

bool Speaker::Follow(Playing& playing) {
    const Voice& voice = *playing.Source;
    // A gain of 0.5 gives 64 of the mixer's 128.
    const int volume = static_cast<int>(std::lround(voice.Gain * MIX_MAX_VOLUME));
    if (playing.Channel >= 0) {
        if (!voice.IsOver) {
            Mixer().Mix_Volume(playing.Channel, volume);
        } else if (!voice.HasRunOut && Mixer().Mix_FadeOutChannel(playing.Channel, FadeMilliseconds) == 0) {
            // The mixer refuses to fade a channel that is already silent.
            Mixer().Mix_HaltChannel(playing.Channel);
        }
        return !voice.IsOver;
    }

    // A click can run out within one slow frame, before its samples are ready; it is still worth hearing.
    if (voice.IsOver && (!voice.HasRunOut || ++playing.FramesOverdue > MostFramesOverdue)) return false;
    Sound& sound = Prepare(*voice.Clip.Recipe());
    if (sound.Samples.empty()) return true;
    playing.Channel = FreeChannel();
    // With no channel free, the voice stays listed and tries again at the next update.
    if (playing.Channel < 0) return true;
    Mixer().Mix_Volume(playing.Channel, volume);
    Mixer().Mix_PlayChannel(playing.Channel, &sound.Chunk, voice.Loops ? -1 : 0);
    return true;
}

// A voice can hold a channel whose samples have already ended. Lending that channel out would let
// two voices set one volume, so `_playing` is checked as well as the mixer.
int Speaker::FreeChannel() const {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (!Mixer().Mix_Playing(channel) && std::ranges::count(_playing, channel, &Playing::Channel) == 0)
            return channel;
    }
    return -1;
}

}  // namespace engine
