#pragma once

#include "core/prelude.h"

namespace game {

enum class PlayablePlayers { First, Second, Third, Fourth, New };

/// Which account a developer wants to play as. The four fixed ones are the deployment's `DebugAccounts`.
class DebugSettings : public Component {
public:
    std::string GetPlayer() const;
    bool GetNewPlayerBool() const { return Player == PlayablePlayers::New; }

    /// The translation table to use, as a path within the content.
    std::string Translation;
    PlayablePlayers Player = PlayablePlayers::New;
    /// Overrides `Player` unless empty.
    std::string PlayerId;
    CONFIGURED(Translation, PlayerId)

private:
    void Configure(const Attributes& attributes) override;
};

}  // namespace game
