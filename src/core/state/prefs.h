#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// One key of the settings store, with what it reads as until it is written.
template <class T>
struct Pref {
    std::string_view Key;
    std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> Default;

    T Get() const;
    void Set(T value) const;
};

/// The keys that more than one screen uses. A flag is stored as 1 or 0, and only 1 reads as true.
namespace Prefs {

/// 0 none chosen, 1 guest, 2 platform sign-in, 3 Apple.
inline constexpr Pref<int> LoginMethod{"LOGIN_METHOD", 0};
/// The `Id` of the chosen server entry.
inline constexpr Pref<int> LoginServer{"LOGIN_SERVER", 0};
inline constexpr Pref<std::string> NewGuestCheat{"NEW_GUEST_CHEAT", ""};
inline constexpr Pref<std::string> SaveNews{"SAVE_NEWS", ""};
inline constexpr Pref<std::string> BigData{"BIG_DATA", ""};
inline constexpr Pref<int> Locale{"LOCALE", 0};

/// 0 when none is saved.
inline constexpr Pref<int> ScreenWidth{"SCREEN_WIDTH", 0};
inline constexpr Pref<int> ScreenHeight{"SCREEN_HEIGHT", 0};
inline constexpr Pref<int> Quality{"QUALITY", 2};
/// Despite its name, true until the first run's display choices are made.
inline constexpr Pref<bool> IsQualitySet{"IS_QUALITY_SET", true};
inline constexpr Pref<int> TargetFramerate{"TARGET_FRAMERATE", 30};
/// -1 never dims, -2 follows the system.
inline constexpr Pref<int> BlockScreenDim{"BLOCK_SCREEN_DIM", -1};
inline constexpr Pref<bool> PostProcessing{"POST_PROCESSING", true};
inline constexpr Pref<bool> CameraAccelerometer{"CAMERA_ACCELEROMETER", false};
inline constexpr Pref<bool> AutoPerformanceAdjuster{"AUTO_PERF", true};
inline constexpr Pref<bool> EnableParticles{"ENABLE_PARTICLES", true};

inline constexpr Pref<int> BattleVoiceCap{"BATTLE_VOICE_CAP", 10};
inline constexpr Pref<float> MusicVolume{"BG_MUSIC_VOLUME", 0.5f};
inline constexpr Pref<float> MenuSfxVolume{"MENU_SFX_VOLUME", 0.5f};
inline constexpr Pref<float> BattleSfxVolume{"BATTLE_SFX_VOLUME", 0.4f};
inline constexpr Pref<bool> MusicMute{"BG_MUSIC_MUTE", false};
inline constexpr Pref<bool> MenuSfxMute{"MENU_SFX_MUTE", false};
inline constexpr Pref<bool> BattleSfxMute{"BATTLE_SFX_MUTE", false};

/// The story stage that the player last advanced to.
inline constexpr Pref<std::string> SaveAdventureProgress{"SaveAdventureProgress", "1-1"};
/// An `AutoBattleToggleValue`.
inline constexpr Pref<int> AutoBattle{"Auto_Battle", 0};
inline constexpr Pref<int> AutoBattleCount{"AutoBattleCount", 0};

}  // namespace Prefs
}  // namespace game
