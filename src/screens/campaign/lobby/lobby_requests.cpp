/*
 * Asks the server for a lobby and remembers line-ups between fights. A line-up is stored as a JSON
 * list of hero identifiers, not as heroes, so Load looks them up again in the player's current
 * collection.
 */
#include "screens/campaign/lobby/lobby_requests.h"

#include "core/home/main_screen_manager.h"
#include "engine/platform/settings.h"
#include "model/messages/lobby_messages.h"

namespace game {

void RequestLobby(MainScreenManager& manager, const std::string& levelId, BattleMode mode, int64_t lobbyId,
                  List<Shared<Hero>> heroes) {
    manager.Request(MultiplayerLobbyChangePlayerModel{.Heroes = std::move(heroes),
                                                      .LobbyId = lobbyId,
                                                      .PlayerId = manager.Player->PlayerId,
                                                      .BattleData = levelId,
                                                      .BattleMode = mode});
}

void SavedLineUp::Save(const List<Shared<Hero>>& heroes) const {
    auto identifiers = List<int32_t>::Empty();
    for (const auto& hero : heroes) identifiers.Add(hero->Identifier);
    Setting.Set(ToJson(identifiers));
    World::Get<Settings>().Save();
}

List<Shared<Hero>> SavedLineUp::Load(const Player& player) const {
    List<int32_t> identifiers;
    try {
        identifiers = FromJson<List<int32_t>>(Setting.Get());
    } catch (const std::exception&) {
        // A damaged setting costs only the saved choice: the list stays empty and the lobby is
        // requested without heroes.
        LogWarning("The saved line-up \"{}\" is damaged", Setting.Key);
    }
    List<Shared<Hero>> heroes;
    for (const int32_t id : identifiers) {
        const auto owned = player.HeroCollection.Find([id](const auto& hero) { return hero->Identifier == id; });
        // Heroes that are not in the collection are dropped and the saved order is kept: 7, 3, 9
        // without hero 3 loads as 7, 9.
        if (owned) heroes.Add(owned);
    }
    return heroes;
}

}  // namespace game
