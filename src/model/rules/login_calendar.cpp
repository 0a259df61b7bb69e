#include "model/rules/login_calendar.h"

namespace model {
namespace {

using enum RewardType;

Reward Day(RewardType type, int32_t quantity, int32_t level = 0) {
    return {.Type = type, .Quantity = quantity, .Level = level};
}

}  // namespace

// clang-format off
const LoginCalendar& LoginCalendar::Daily() {
    static const LoginCalendar calendar{"DailyLogin", {
        Day(Gold, 100000), Day(PremiumCardPackTicket, 1), Day(FusionPotion, 1), Day(Diamonds, 50),
        Day(StaminaOrb, 5), Day(GemPack, 1, 1), Day(CardFragment, 1000),
        Day(Gold, 100000), Day(ClassCardPurple, 1), Day(FusionPotion, 3), Day(Diamonds, 100),
        Day(StaminaOrb, 10), Day(GemPack, 1, 2), Day(CardFragment, 1000),
        Day(Gold, 100000), Day(PremiumCardPackTicket, 1), Day(FusionPotion, 1), Day(Diamonds, 50),
        Day(StaminaOrb, 5), Day(GemPack, 1, 3), Day(CardFragment, 1000),
        Day(Gold, 100000), Day(ClassCardOrange, 1), Day(FusionPotion, 3), Day(Diamonds, 100),
        Day(StaminaOrb, 10), Day(GemPack, 1, 4), Day(CardFragment, 1000),
        Day(Gold, 1000000), Day(Diamonds, 1000)}};
    return calendar;
}

const LoginCalendar& LoginCalendar::NewPlayer() {
    static const LoginCalendar calendar{"NewPlayer", {
        Day(StaminaOrb, 50), Day(XpPotion, 10, 1), Day(Gold, 500000), Day(PremiumCardPackTicket, 5),
        Day(FusionPotion, 4), Day(GemPack, 1, 1), Day(ClassCardPurple, 1)}};
    return calendar;
}
// clang-format on

}  // namespace model
