#pragma once

#include "core/prelude.h"

namespace game {

/// Reads the saved frame rate, performance settings and screen time-out into `Globals`, and applies the last.
void LoadPerformanceSettings();

/// Applies the saved resolution and quality. On the first run, `chooseForDevice` comes first and saves a quality.
void ApplyDisplaySettings(const Action& chooseForDevice);

/// Saves a resolution, a quality and the post-processing switch that suit the device's memory.
void ChooseFirstRunDisplay();

/// Sizes the window, once a run: coming back to the start scene does not undo a size that the player dragged it to.
void SetStartResolution(int width, int height);

}  // namespace game
