#pragma once

#include "core/prelude.h"
#include "engine/ui/slider.h"

namespace game {

class AudioManager;

/// The display and sound controls of the settings panel. Only the music follows them before they are saved.
class QualitySection : public Component {
public:
    /// Sets the controls from the settings store.
    void Show(AudioManager& audio);
    /// Stores what the controls say, and applies it.
    void Save(AudioManager& audio) const;

    static bool GetLowQuality();

    Handle<Toggle> Low, Medium, High, SuperHigh, LowQualityToggle, CameraAccelerometer, PostProcessing, BlockScreenDim;
    Handle<Toggle> MuteBGMusic, MuteMenuSfx, MuteBattleSfx;
    Handle<Slider> BGMusicVolume, MenuSfxVolume, BattleSfxVolume, Resolution;
    Handle<Label> ResolutionText;
    WIRED(Low, Medium, High, SuperHigh, LowQualityToggle, CameraAccelerometer, PostProcessing, BlockScreenDim,
          MuteBGMusic, MuteMenuSfx, MuteBattleSfx, BGMusicVolume, MenuSfxVolume, BattleSfxVolume, Resolution,
          ResolutionText)

private:
    std::array<Toggle*, 4> QualityLevels() const { return {&*Low, &*Medium, &*High, &*SuperHigh}; }
    void ShowResolution();

    /// Unset while the window has a size that is not on offer and the player has chosen none.
    std::optional<glm::ivec2> _resolution;
};

}  // namespace game
