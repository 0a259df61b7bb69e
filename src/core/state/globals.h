#pragma once

#include "core/prelude.h"

namespace model {
struct CreateGameModel;
struct MultiplayerLobbyModel;
}  // namespace model

namespace game {

struct NewsServerResult;

/// What the client remembers across scenes, for as long as it runs.
struct Globals : Service {
    static constexpr std::string_view Version = "0.56.003";
    static constexpr int VersionCode = 56;
    /// What the developer forms are pre-filled with.
    static constexpr int LoginServerPort = 9060;
    static constexpr int BattleServerPort = 9050;

    static Globals& Get() { return World::Get<Globals>(); }

    static std::string TestServerIp();
    /// The test server while any entry but 0 is chosen, otherwise the game server.
    static std::string IPAddress();

    /// The settings that the start scene loads and that chat commands change.
    struct Methods {
        static void LoadBattleVoiceCap();
        static void SaveBattleVoiceCap(int cap);
        static void LoadAutoPerformanceAdjuster();
        static void SaveAutoPerformanceAdjuster(bool isOn);
        static void LoadEnableParticles();
        static void SaveEnableParticles(bool isOn);
        /// Makes the next guest sign-in a new guest.
        static void ResetGuest();
    };

    /// Forgets the token, the pending game and the pending lobby, so that the next account inherits none of them.
    void LogOut();
    /// Takes what chat and guilds need to know of the account.
    void SetPlayer(const Player& player);

    bool IsDebug = false;
    bool IsLowQualityMode = false;

    /// The configuration fetched at start-up.
    Shared<game::NewsServerResult> NewsServerResult;
    /// The request that the next battle scene sends.
    Shared<CreateGameModel> GameModel;
    /// The co-op lobby that the home scene rejoins.
    Shared<MultiplayerLobbyModel> MultiplayerModel;
    /// Whether a run of battles that repeat themselves is on.
    bool AutoRepeatBattle = false;
    /// Forgets the auto-repeat run, with its count, and switches auto-play off.
    void EndAutoRepeatRun();
    String LoginKey;
    /// A secret: never log it.
    String Token;

    // For chat and guilds, as of the last account load. `PlayerId` is the account's public id.
    String PlayerId;
    String PlayerName;
    String GuildName;
    String GuildId;
    int Level = 0;
    int HeroModelId = 0;
    int HeroModelCostume = 0;

    int TargetFramerate = 0;
    /// -1 never dims, -2 follows the system.
    int ScreenTimeout = -1;
    int BattleVoiceCap = 0;
    bool AutoPerformanceAdjuster = false;
    bool EnableParticles = false;
};

}  // namespace game
