#pragma once

#include <string_view>
#include <vector>

#include "model/records/reward.h"

namespace model {

/// What each day of signing in brings.
struct LoginCalendar {
    /// Its name in `Player::LoginRewardTracker` and in the server's notice.
    std::string_view Key;
    std::vector<Reward> Rewards;

    /// Days count from 1.
    bool HasDay(int32_t day) const { return day >= 1 && day <= std::ssize(Rewards); }

    static const LoginCalendar& Daily();
    static const LoginCalendar& NewPlayer();
};

}  // namespace model
