/*
 * Writes a player's currencies, tickets and stamina into whichever labels a counter group has, and
 * runs a label that counts down to a reset. SetResources formats the values afresh at each call
 * and stores none of them. The timer works out the next reset from the current time in every
 * frame, so it rolls over to the following one by itself.
 */
#include "ui/shell/player_resources.h"

#include "core/helpers/rules.h"
#include "core/helpers/text.h"
#include "core/translation/translate.h"
#include "model/records/basic_currency.h"

namespace game {
namespace {

void ShowIfPresent(const Handle<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// The start of the next Monday.
DateTime GetWeekReset(DateTime today) {
    // Sunday is day 0 and needs its own case, since 8 - 0 would overshoot by a week. Saturday adds
    // 8 - 6 = 2, and Monday adds 7, so a Monday leads to the following one.
    return today.AddDays(today.DayOfWeek() == 0 ? 1 : 8 - today.DayOfWeek());
}

}  // namespace

void PlayerResources::SetResources(const Player& player) const {
    ShowIfPresent(Gold, ToCommaDelimiter(player.Gold));
    ShowIfPresent(Diamonds, ToCommaDelimiter(player.Diamonds));
    SetResources(player.Stamina, player.StaminaCap());
    ShowIfPresent(ArenaKeys, fmt::format("{} / 10", player.ArenaKeys));
    ShowIfPresent(HeroTickets, std::to_string(player.HeroTicket));
    ShowIfPresent(PremiumCardPackTickets, std::to_string(player.PremiumCardPackTicket));
    ShowIfPresent(BasicCardPackTickets, std::to_string(player.BasicCardPackTicket));
    ShowIfPresent(CardFragments, ToCommaDelimiter(player.GetBasicCurrency(BasicCurrency::CardFragment)));
    ShowIfPresent(EquipmentFragments, ToCommaDelimiter(player.GetBasicCurrency(BasicCurrency::EquipmentFragment)));
}

void PlayerResources::SetResources(int32_t stamina, int32_t cap) const {
    ShowIfPresent(Stamina, fmt::format("{} / {}", ToCommaDelimiter(stamina), ToCommaDelimiter(cap)));
}

DateTime DailyCountdownTimer::GetNextReset(game::ResetType type, DateTime now) {
    const DateTime today = now.Date();
    switch (type) {
        case ResetType::Week: return GetWeekReset(today);
        case ResetType::Month: {
            // The start of the month's last day; on that day itself, of the next month's.
            const DateTime tomorrow = today.AddDays(1);
            // On 30 January, tomorrow is the 31st: back to 1 January, on to 1 February, less a day
            // gives 31 January. On the 31st, tomorrow is already 1 February, which leads to the
            // end of February.
            return tomorrow.AddDays(1 - tomorrow.Day()).AddMonths(1).AddDays(-1);
        }
        default: return today.AddDays(1);
    }
}

void DailyCountdownTimer::Configure(const Attributes& attributes) {
    _msg = attributes.Text("text", "{0}");
    ResetType = attributes.Choice("ResetType", {"Day", "Week", "Month"}, ResetType);
}

void DailyCountdownTimer::OnFrame() {
    const DateTime now = DateTimeNow();
    Print(GetNextReset(ResetType, now) - now);
}

void DailyCountdownTimer::Print(TimeSpan left) {
    std::string time = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    // The clock part holds no whole days, so 2 days and 3 hours read "2 Days, 03:00:00".
    if (left.Days() != 0) time = Translate::Format("{0} Days, {1}", left.Days(), time);
    GetNode().Get<Label>().SetText(Translate::Format(_msg, time));
}

}  // namespace game
