/*
 * Shows prices on a tag and lets the tag decide whether a level can be started. Both `Show`
 * versions end in `ShowAmount`, which stores the numbers and sets `IsEnabled`.
 * `CurrencyHolderSetup` tries the key costs first and falls back to stamina, then copies
 * `IsEnabled` to the button, so the tag has to be filled before that.
 */
#include "ui/prices/currency_holder.h"

#include "core/helpers/text.h"
#include "ui/prices/item_pictures.h"

namespace game {
namespace {

constexpr int32_t DailyHuntRuns = 5;
constexpr int32_t DailyWorldBossRuns = 2;

void ShowRunsLeft(CurrencyHolder& tag, std::string_view code, int32_t used, int32_t allowed) {
    // With 2 of 5 runs used the tag reads "3/5". With 5 used it reads "0/5", and only `used <
    // allowed` disables it, since a cost of 0 is always covered by the total.
    tag.Show(allowed - std::clamp(used, 0, allowed), code, used < allowed, allowed);
}

/// False for a level that is entered with stamina.
bool ShowKeyCost(std::string_view levelId, const Player& player, CurrencyHolder& tag) {
    const std::vector<std::string> parts = Split(levelId, '-');
    // Only the first two parts matter here: "100-3-7" counts its runs under "100-3". A bare "100"
    // falls through to stamina.
    if (parts[0] == "100" && parts.size() > 1) {
        const bool isVoid = parts[1] == "3";
        const int32_t used = player.DailyDungeonTracker.Get("100-" + parts[1]);
        const int32_t packs = player.GetBasicCurrency(BasicCurrency::VoidKeys);
        // Once the five void runs are used up, a key pack is offered instead; with 2 packs the tag
        // reads "1/2".
        if (isVoid && used == DailyHuntRuns && packs > 0) {
            tag.Show(1, "VOIDPACK", true, packs);
        } else {
            ShowRunsLeft(tag, isVoid ? "VOID" : "HUNT", used, DailyHuntRuns);
        }
    } else if (parts[0] == "200") {
        tag.Show(1, "AK", player.ArenaKeys > 0, player.ArenaKeys);
    } else if (parts[0] == "999") {
        ShowRunsLeft(tag, "WBKEY", player.DailyDungeonTracker.Get(levelId), DailyWorldBossRuns);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void CurrencyHolder::Show(int32_t cost, std::string_view code, bool enabled, int32_t total) {
    if (const std::string picture = CurrencyPicture(code); !picture.empty()) {
        Icon->SetPicture(picture);
    } else if (!code.empty()) {
        LogWarning("There is no currency \"{}\"", code);
    }
    Current = code;
    ShowAmount(cost, enabled, total);
}

void CurrencyHolder::Show(int32_t cost, BasicCurrency item, bool enabled, int32_t total) {
    Icon->SetPicture(ItemPicture(item));
    Current = EnumName(item);
    ShowAmount(cost, enabled, total);
}

void CurrencyHolder::ShowAmount(int32_t cost, bool enabled, int32_t total) {
    Cost = cost;
    Total = total;
    Text->SetText(total == NoTotal ? ToCommaDelimiter(cost) : ToCommaDelimiter(cost) + "/" + ToCommaDelimiter(total));
    // `enabled` can only restrict: a cost of 10 with a total of 8 reads "10/8" and is disabled
    // even when it is true.
    Enable(enabled && (total == NoTotal || total >= cost));
}

void CurrencyHolder::Enable(bool flag) {
    IsEnabled = flag;
    DisableView->SetActive(!flag);
}

void CurrencyHolderSetup(std::string_view levelId, const Player& player, CurrencyHolder& tag, Button& start) {
    if (!ShowKeyCost(levelId, player, tag)) tag.Show(0, "ST");
    start.SetInteractable(tag.IsEnabled);
}

void CurrencyHolderSetup(const Player& stage, const Player& player, CurrencyHolder& tag, Button& start) {
    if (!ShowKeyCost(stage.PlayerId, player, tag)) {
        // The stage is a `Player` record as well: its `PlayerId` serves as the level id and its
        // `Stamina` is the price.
        tag.Show(stage.Stamina, "ST", player.Stamina >= stage.Stamina, player.Stamina);
    }
    start.SetInteractable(tag.IsEnabled);
}

}  // namespace game
