/*
 * Loads a scene's audio from markup and checks that saved preferences reach the sources, that the
 * music moves from a jingle to the next track and that battle sounds are limited. Preferences are
 * set before Load, while later changes go through the managers' own methods.
 */
#include "core/audio/audio_manager.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "tests/fixtures/game_test.h"

namespace game {
namespace {

class SceneAudioTest : public InstalledGameTest {
protected:
    AudioManager& Load() {
        auto& audio = Show(R"(<SceneAudio music="music-battle"><BattleSounds/></SceneAudio>)").Get<AudioManager>();
        audio.Load("BattleScene");
        return audio;
    }
};

TEST_F(SceneAudioTest, AppliesTheSavedVolumesAndTheSettingsScreensChanges) {
    Prefs::MusicVolume.Set(0.25f);
    Prefs::MusicMute.Set(true);
    Prefs::MenuSfxMute.Set(true);
    AudioManager& audio = Load();
    const AudioSource& music = *audio.BackgroundMusic->Source;
    // Music muted by the preference still runs silently, whereas muting it through
    // BackgroundChange below stops it and unmuting starts it again.
    EXPECT_TRUE(music.IsPlaying() && music.IsMuted());
    EXPECT_EQ(music.Volume(), 0.25f);
    audio.MenuSFX->PlayCardPack();
    EXPECT_FALSE(audio.MenuSFX->cardPack->IsPlaying());

    audio.BackgroundChange(true, 1);
    EXPECT_FALSE(music.IsPlaying());
    audio.BackgroundChange(false, 1);
    EXPECT_TRUE(music.IsPlaying() && !music.IsMuted());
    audio.MenuSFX->Change(false, 1);
    audio.MenuSFX->PlayCardPack();
    EXPECT_TRUE(audio.MenuSFX->cardPack->IsPlaying());
}

TEST_F(SceneAudioTest, AJingleIsFollowedOnceByTheAfterBattleTrack) {
    BackgroundSfx& music = *Load().BackgroundMusic;
    music.PlayWin();
    // Stops 0.2 seconds before the jingle's end; the next 0.4 cross it, so the switch is seen from
    // both sides.
    Run(music.WinClip.Length() - 0.2f);
    EXPECT_EQ(music.Source->Clip.Name(), "music-victory");
    Run(0.4f);
    EXPECT_EQ(music.Source->Clip.Name(), "music-after-battle");
    // The second track does not loop: after its own length nothing plays.
    Run(music.PostBattle.Length());
    EXPECT_FALSE(music.Source->IsPlaying());
}

TEST_F(SceneAudioTest, BattleSoundsAreCappedAndEndWithTheirClips) {
    const AudioClip clip = AudioClip::Get("notification");
    BattleSFX& sounds = *Load().BattleSFX;
    // Far more than the cap admits; the surplus must add no nodes.
    for (int i = 0; i < 20; ++i) sounds.Play(clip);
    EXPECT_EQ(sounds.GetNode().ChildCount(), Globals::Get().BattleVoiceCap + 1);
    EXPECT_TRUE(sounds.GetNode().FindNamed("notification")->Get<AudioSource>().IsPlaying());
    Run(clip.Length() + 0.2f);
    EXPECT_EQ(sounds.GetNode().ChildCount(), 0);

    Prefs::BattleSfxVolume.Set(0);
    // Loaded again after the volume was saved, so the count starts from a fresh node.
    BattleSFX& quiet = *Load().BattleSFX;
    quiet.Play(clip);
    quiet.PlayVoice(clip, "voice");
    EXPECT_EQ(quiet.GetNode().ChildCount(), 1) << "only a voice plays at volume 0";
}

}  // namespace
}  // namespace game
