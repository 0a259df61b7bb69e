/*
 * Picks the account id a developer plays as: an explicit PlayerId first, then a fresh id for New,
 * and otherwise the deployment's entry.
 */
#include "core/state/debug_settings.h"

#include "engine/platform/deployment.h"
#include "model/values/strong_random.h"

namespace game {

std::string DebugSettings::GetPlayer() const {
    if (!PlayerId.empty()) return PlayerId;
    if (GetNewPlayerBool()) return NewGuid();
    // The enum's position is the key, so Third reads DebugAccounts.2 and reordering the enum would
    // change the accounts.
    return World::Get<Deployment>().Text(fmt::format("DebugAccounts.{}", static_cast<int>(Player)));
}

void DebugSettings::Configure(const Attributes& attributes) {
    Player = attributes.Choice("Player", {"First", "Second", "Third", "Fourth", "New"}, Player);
}

}  // namespace game
