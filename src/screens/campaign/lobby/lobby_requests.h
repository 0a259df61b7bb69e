#pragma once

#include "core/prelude.h"
#include "core/state/prefs.h"
#include "model/messages/message_enums.h"

namespace game {

class MainScreenManager;

inline constexpr int64_t NewLobby = 0;
inline constexpr int64_t AnyOpenLobby = -1;

/// Asks for a seat in a lobby, bringing these heroes. The server's answer opens the lobby screen.
void RequestLobby(MainScreenManager& manager, const std::string& levelId, BattleMode mode, int64_t lobbyId = NewLobby,
                  List<Shared<Hero>> heroes = {});

/// The heroes last taken into a kind of lobby, kept on the device as a JSON list of their identifiers.
struct SavedLineUp {
    void Save(const List<Shared<Hero>>& heroes) const;
    /// Those that the player still owns, in order. Null if there are none, or if the text is damaged.
    List<Shared<Hero>> Load(const Player& player) const;

    Pref<std::string> Setting;
};

inline constexpr SavedLineUp ArenaSave{{"ArenaSave", "[]"}};
inline constexpr SavedLineUp WbSave{{"WbSave", "[]"}};

}  // namespace game
