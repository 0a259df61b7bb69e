#pragma once

#include "core/audio/battle_sfx.h"
#include "core/audio/menu_sfx.h"

namespace game {

/// A scene's music. It plays on through the loading scene, until the next scene loads its own.
class BackgroundSfx : public Component {
public:
    /// Each plays its jingle, and then the after-battle track.
    void PlayWin() { PlayResult(WinClip); }
    void PlayLose() { PlayResult(LoseClip); }
    void PlayPostBattle() { PlayOnce(PostBattle); }

    Handle<AudioSource> Source;
    WIRED(Source)
    AudioClip WinClip, LoseClip, PostBattle;
    CONFIGURED(WinClip, LoseClip, PostBattle)
    /// The scene whose music it is.
    std::string Id;

private:
    void OnStart() override;
    void PlayResult(const AudioClip& clip);
    void PlayOnce(const AudioClip& clip);
};

/// A scene's music, interface sounds and battle sounds, at the saved volumes.
class AudioManager : public Component {
public:
    /// Ends the music of every earlier scene, then starts this one's.
    void Load(std::string scene);
    /// Applies the saved volumes, and starts the music if it is not playing.
    void Load();
    void BackgroundChange(bool mute, float volume);

    Handle<BackgroundSfx> BackgroundMusic;
    OptionalHandle<game::MenuSFX> MenuSFX;
    OptionalHandle<game::BattleSFX> BattleSFX;
    WIRED(BackgroundMusic, MenuSFX, BattleSFX)
};

}  // namespace game
