/*
 * Keeps the values held in memory in step with the saved preferences and chooses which host the
 * client dials. The Save methods write the preference and then call their Load counterpart, so
 * both copies agree.
 */
#include "core/state/globals.h"

#include "core/helpers/text.h"
#include "core/state/prefs.h"
#include "engine/platform/deployment.h"

namespace game {

std::string Globals::TestServerIp() {
    return World::Get<Deployment>().Text("TestServerIp");
}

std::string Globals::IPAddress() {
    // Reads the preference at each call, so a new choice of server takes effect at the next
    // connection.
    return Prefs::LoginServer.Get() != 0 ? TestServerIp() : World::Get<Deployment>().Text("GameServerHost");
}

void Globals::SetPlayer(const Player& player) {
    PlayerName = player.PlayerName;
    PlayerId = player.AccountId;
    HeroModelId = player.MainHero;
    HeroModelCostume = player.MainHeroCostume;
    Level = player.Level;
    GuildName = player.GuildName;
    GuildId = player.GuildId;
}

void Globals::EndAutoRepeatRun() {
    AutoRepeatBattle = false;
    // The saved count and auto-play switch outlive the process, so clearing only the flag in
    // memory would leave them set.
    Prefs::AutoBattleCount.Set(0);
    Prefs::AutoBattle.Set(0);
}

void Globals::LogOut() {
    Token = nullptr;
    GameModel = nullptr;
    MultiplayerModel = nullptr;
}

void Globals::Methods::LoadBattleVoiceCap() {
    Get().BattleVoiceCap = Prefs::BattleVoiceCap.Get();
}

void Globals::Methods::SaveBattleVoiceCap(int cap) {
    Prefs::BattleVoiceCap.Set(cap);
    LoadBattleVoiceCap();
}

void Globals::Methods::LoadAutoPerformanceAdjuster() {
    Get().AutoPerformanceAdjuster = Prefs::AutoPerformanceAdjuster.Get();
}

void Globals::Methods::SaveAutoPerformanceAdjuster(bool isOn) {
    Prefs::AutoPerformanceAdjuster.Set(isOn);
    LoadAutoPerformanceAdjuster();
}

void Globals::Methods::LoadEnableParticles() {
    Get().EnableParticles = Prefs::EnableParticles.Get();
}

void Globals::Methods::SaveEnableParticles(bool isOn) {
    Prefs::EnableParticles.Set(isOn);
    LoadEnableParticles();
}

void Globals::Methods::ResetGuest() {
    // Text that is not a number counts as 0 and becomes "1", while "4" becomes "5".
    const int64_t guest = ParseInt(Prefs::NewGuestCheat.Get()).value_or(0);
    Prefs::NewGuestCheat.Set(std::to_string(guest + 1));
}

}  // namespace game
