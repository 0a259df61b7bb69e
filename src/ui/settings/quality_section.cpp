/*
 * Moves display and sound settings between the controls and the preferences. Show fills the
 * controls and attaches the listeners; Save writes the preferences first and then applies them to
 * the frame rate, renderer, audio and window. Both walk the same two tables of control and
 * preference pairs, so a plain switch or volume needs only one row to be shown and saved.
 */
#include "ui/settings/quality_section.h"

#include "core/audio/audio_manager.h"
#include "core/start/display_settings.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "engine/platform/window.h"
#include "engine/render3d/world_renderer.h"

namespace game {
namespace {

constexpr int LowFramerate = 20;
constexpr int FullFramerate = 30;
constexpr int NeverDims = -1;
constexpr int DimsAsTheSystemSays = -2;

// The position in this array is the slider stop, so stop 1 is 1280x720.
const std::array<glm::ivec2, 3> Resolutions{{{800, 480}, {1280, 720}, {1920, 1080}}};

constexpr std::pair<Handle<Toggle> QualitySection::*, Pref<bool>> Switches[] = {
    {&QualitySection::PostProcessing, Prefs::PostProcessing},
    {&QualitySection::CameraAccelerometer, Prefs::CameraAccelerometer},
    {&QualitySection::MuteBGMusic, Prefs::MusicMute},
    {&QualitySection::MuteMenuSfx, Prefs::MenuSfxMute},
    {&QualitySection::MuteBattleSfx, Prefs::BattleSfxMute}};

constexpr std::pair<Handle<Slider> QualitySection::*, Pref<float>> Volumes[] = {
    {&QualitySection::BGMusicVolume, Prefs::MusicVolume},
    {&QualitySection::MenuSfxVolume, Prefs::MenuSfxVolume},
    {&QualitySection::BattleSfxVolume, Prefs::BattleSfxVolume}};

std::string NameOf(glm::ivec2 size) {
    return fmt::format("{0}x{1}", size.x, size.y);
}

}  // namespace

bool QualitySection::GetLowQuality() {
    // Low quality has no preference of its own: a target of exactly 20 means on, and any other
    // value off.
    return Prefs::TargetFramerate.Get() == LowFramerate;
}

void QualitySection::Show(AudioManager& audio) {
    // Notify::No matters from the second Show on, when the listeners of the earlier one are still
    // attached; they are cleared only further down.
    for (const auto& [control, pref] : Switches) (this->*control)->SetOn(pref.Get(), Notify::No);
    for (const auto& [control, pref] : Volumes) (this->*control)->SetValue(pref.Get(), Notify::No);
    BlockScreenDim->SetOn(Prefs::BlockScreenDim.Get() == NeverDims);
    LowQualityToggle->SetOn(GetLowQuality());
    // A stored level outside 0 to 3 would make at() throw, so it is ignored and the toggles keep
    // their state.
    if (const int level = Prefs::Quality.Get(); level >= 0 && level < 4) QualityLevels().at(level)->SetOn(true);
    ShowResolution();

    const auto preview = [this, &audio](auto) { audio.BackgroundChange(MuteBGMusic->IsOn(), BGMusicVolume->Value()); };
    // Cleared first, or each Show would add one more listener.
    MuteBGMusic->OnValueChanged.Clear();
    MuteBGMusic->OnValueChanged.Add(audio, preview);
    BGMusicVolume->OnValueChanged.Clear();
    BGMusicVolume->OnValueChanged.Add(audio, preview);
}

void QualitySection::ShowResolution() {
    const glm::ivec2 current = World::Get<Window>().Size();
    const auto offered = std::ranges::find(Resolutions, current);
    _resolution = offered != Resolutions.end() ? std::optional{current} : std::nullopt;
    ResolutionText->SetText(NameOf(current));

    // A size that is not on offer gets a stop of its own, before the three.
    const float first = _resolution ? 0 : -1;
    // The old listener goes before the range and value change, and the new one is added after
    // them, so that setting up the slider cannot alter _resolution.
    Resolution->OnValueChanged.Clear();
    // A 1280x720 window gives the range 0 to 2 with value 1; a 1000x600 one gives -1 to 2 with
    // value -1, and _resolution stays unset.
    Resolution->SetRange(first, Resolutions.size() - 1, 1);
    Resolution->SetValue(_resolution ? static_cast<float>(offered - Resolutions.begin()) : first);
    Resolution->OnValueChanged.Add(*this, [this, current](float stop) {
        _resolution = stop < 0 ? std::nullopt : std::optional{Resolutions.at(static_cast<size_t>(stop))};
        ResolutionText->SetText(NameOf(_resolution.value_or(current)));
    });
}

void QualitySection::Save(AudioManager& audio) const {
    for (const auto& [control, pref] : Switches) pref.Set((this->*control)->IsOn());
    for (const auto& [control, pref] : Volumes) pref.Set((this->*control)->Value());
    Prefs::TargetFramerate.Set(LowQualityToggle->IsOn() ? LowFramerate : FullFramerate);
    Prefs::BlockScreenDim.Set(BlockScreenDim->IsOn() ? NeverDims : DimsAsTheSystemSays);
    const auto levels = QualityLevels();
    const auto chosen = std::ranges::find_if(levels, &Toggle::IsOn);
    // With no toggle on, the stored level is kept.
    if (chosen != levels.end()) Prefs::Quality.Set(static_cast<int>(chosen - levels.begin()));

    LoadPerformanceSettings();
    World::Current().TargetFrameRate = Globals::Get().TargetFramerate;
    World::Get<WorldRenderer>().QualityLevel = Prefs::Quality.Get();
    World::Get<WorldRenderer>().PostProcessing = Prefs::PostProcessing.Get();
    audio.Load();
    // When unset, the window keeps its size and no size is stored.
    if (_resolution) {
        Prefs::ScreenWidth.Set(_resolution->x);
        Prefs::ScreenHeight.Set(_resolution->y);
        World::Get<Window>().Resize(*_resolution);
    }
}

}  // namespace game
