/*
 * Runs sound recipes from XML through synthesis and playback to the mixer. The fixture adds a
 * one-second clip to a fresh world and gives it to a source. Some tests count or measure
 * synthesised samples directly, while others step the world and watch the source or SDL_mixer's
 * channel 0. Device tests set the SDL driver hint before they create the Audio service.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/recipe.h"
#include "engine/audio/synthesiser.h"
#include "engine/content/content_library.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Sounds : testing::Test {
    Sounds() {
        // The 0.9 second note and its 0.1 second release give a length of 1, which the length and
        // playback tests rely on.
        Add(R"(<Sound key="second"><Track notes="A4:0.9" release="0.1"/></Sound>)");
        Source.Clip = AudioClip::Get("second");
    }

    static void Add(std::string_view xml) { World::Get<ContentLibrary>().AddXml(xml, "test.xml"); }

    template <class Condition>
    bool RunUntil(Condition condition) {
        // The deadline is in real time, not world time. If the condition never holds, the loop
        // ends after 30 seconds and the result is false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        while (!condition() && std::chrono::steady_clock::now() < deadline) TheWorld.Step(0.01f);
        return condition();
    }

    // Must stay above Source, whose initialiser uses it.
    World TheWorld;
    AudioSource& Source = TheWorld.Root().AddChild("Source").Add<AudioSource>();
};

TEST_F(Sounds, NotesAreInTune) {
    for (const auto& [attributes, hertz] : std::map<std::string, int>{{R"(notes="A4")", 440},
                                                                      {R"(notes="C4" wave="triangle")", 262},
                                                                      {R"(notes="F#5" wave="saw")", 740},
                                                                      {R"(notes="Bb2" transpose="12")", 233}}) {
        Add(R"(<Sound key="note"><Track release="0.001" )" + attributes + "/></Sound>");
        const auto samples = Synthesise(ReadRecipe(*AudioClip::Get("note").Recipe()));
        int cycles = 0;
        // Stepping by two stays on one of two interleaved channels. Each rise through zero counts
        // one cycle, so a note of about a second gives its pitch in hertz, such as 440 for A4.
        for (size_t i = 2; i < samples.size(); i += 2) cycles += samples[i - 2] < 0 && samples[i] >= 0;
        EXPECT_NEAR(cycles, hertz, 2) << attributes;
    }
}

TEST_F(Sounds, LengthFollowsTheScore) {
    // A pass takes 1 + 2 + 1 steps of half a beat, so 2 beats. Two passes after the 2 beats of
    // "at" make 6 beats, or 3 seconds at tempo 120 and 1.5 at 240.
    Add(R"(<Sounds>
      <Sound key="loop" tempo="120" seamless="true"><Track at="2" step="0.5" repeat="2">C4+E4 | G4:2 -</Track></Sound>
      <Sound key="quick" like="loop" tempo="240"/>
    </Sounds>)");
    EXPECT_FLOAT_EQ(AudioClip::Get("loop").Length(), 3);
    EXPECT_FLOAT_EQ(AudioClip::Get("quick").Length(), 1.5f);
    EXPECT_FLOAT_EQ(AudioClip::Get("second").Length(), 1);
}

TEST_F(Sounds, ABadRecipeNamesItsFile) {
    for (const std::string track : {R"(notes="H4")", R"(notes="A")", R"(notes="A4:0")", R"(notes="A4:1e9")",
                                    R"(notes="-")", R"(notes="A4" attack="0")", R"(notes="A4" instrument="kazoo")"}) {
        Add(R"(<Sound key="bad"><Track )" + track + "/></Sound>");
        // The error is expected when the clip is fetched, not when its XML is added.
        EXPECT_THAT([] { AudioClip::Get("bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr("test.xml")))
            << track;
    }
}

TEST_F(Sounds, EveryShippedSoundIsAudibleAndSoft) {
    for (const Element* sound : Catalogue::BuiltIn().All("Sound")) {
        const auto samples = Synthesise(ReadRecipe(*sound));
        const double peak = *std::ranges::max_element(samples) / double{INT16_MAX};
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.03), testing::Lt(0.8))) << sound->Text("key");
    }
}

TEST_F(Sounds, ASourcePlaysForTheClipsRealLengthAndOnlyWhileOn) {
    // Were playback scaled, the first step would count as 3.6 seconds and end the clip.
    TheWorld.TimeScale = 4;
    Source.Play();
    TheWorld.Step(0.9f);
    EXPECT_TRUE(Source.IsPlaying());
    TheWorld.Step(0.2f);
    EXPECT_FALSE(Source.IsPlaying());

    Source.Loop = Source.PlayOnEnable = true;
    Source.Play();
    TheWorld.Step(5);
    EXPECT_TRUE(Source.IsPlaying());
    Source.SetEnabled(false);
    Source.Play();
    EXPECT_FALSE(Source.IsPlaying());
    Source.SetEnabled(true);
    EXPECT_TRUE(Source.IsPlaying());
}

TEST_F(Sounds, TheDeviceFollowsTheSource) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    World::Provide(std::make_unique<Audio>(true));
    Source.Loop = true;
    Source.SetVolume(0.5f);
    Source.Play();
    // An argument of -1 asks for the channel count without changing it.
    ASSERT_TRUE(RunUntil([] { return Mix_AllocateChannels(-1) > MIX_CHANNELS && Mix_Playing(0); }));
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    Source.SetMute(true);
    TheWorld.Step(0.01f);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    Source.DestroyNode();
    EXPECT_TRUE(RunUntil([] { return !Mix_Playing(0); }));
}

TEST_F(Sounds, WithNoDeviceItPlaysSilently) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    std::vector<LogType> logged;
    const LogHook hook{[&](LogType type, const std::string&) { logged.push_back(type); }};
    World::Provide(std::make_unique<Audio>(true));
    Source.Loop = true;
    Source.Play();
    // The result can be ignored, as the next check fails on an empty log.
    RunUntil([&] { return !logged.empty(); });
    EXPECT_THAT(logged, testing::ElementsAre(LogType::Log));
    EXPECT_TRUE(Source.IsPlaying());
}

}  // namespace
}  // namespace engine
