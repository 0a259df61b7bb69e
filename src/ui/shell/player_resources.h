#pragma once

#include "core/prelude.h"

namespace game {

/// A group of counters, any of which may be absent. The shell keeps every group of the scene up to date.
class PlayerResources : public Component {
public:
    void SetResources(const Player& player) const;
    void SetResources(int32_t stamina, int32_t cap) const;

    OptionalHandle<Label> Gold, Diamonds, Stamina, ArenaKeys, HeroTickets, PremiumCardPackTickets, BasicCardPackTickets,
        CardFragments, EquipmentFragments;
    WIRED(Gold, Diamonds, Stamina, ArenaKeys, HeroTickets, PremiumCardPackTickets, BasicCardPackTickets, CardFragments,
          EquipmentFragments)
};

enum class ResetType { Day, Week, Month };

/// Makes its label count down to the servers' next reset. The label's `text` is the format, with "{0}" for the time.
class DailyCountdownTimer : public Component {
public:
    /// Both times are the servers'.
    static DateTime GetNextReset(game::ResetType type, DateTime now);

    game::ResetType ResetType = ResetType::Day;

private:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override { OnFrame(); }
    void OnFrame() override;
    void Print(TimeSpan left);

    std::string _msg;
};

}  // namespace game
