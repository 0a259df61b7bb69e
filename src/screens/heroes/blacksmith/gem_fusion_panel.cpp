/*
 * Lists the player's small gems one by one and asks the server to fuse the picked ones. `Refresh`
 * builds a new adapter from the player's balances, `OnConsolidation` turns its picks into a chance
 * and a price, and `Combine` reads the picks from the same adapter for the request.
 */
#include "screens/heroes/blacksmith/gem_fusion_panel.h"

#include "core/home/main_screen_manager.h"
#include "model/messages/collection_messages.h"
#include "model/rules/constants.h"
#include "ui/prices/item_pictures.h"
#include "ui/rewards/currency_reward.h"
#include "ui/viewers/basic_item_viewer.h"

namespace game {
namespace {

List<Shared<GemAsObject>> SmallGemsOf(const Player& player) {
    // Each gem is an object, and a balance may be any 32-bit number.
    constexpr int32_t mostListed = 9999;
    List<Shared<GemAsObject>> gems;
    for (const BasicCurrency currency : EnumValues<BasicCurrency>()) {
        const auto kind = AsGem(currency);
        if (!kind || kind->Level == BigGemLevel) continue;
        const int32_t count = std::min(player.GetBasicCurrency(currency), mostListed);
        // A balance of 3 adds three objects of that currency; zero or less adds none.
        for (int32_t unit = 0; unit < count; ++unit) gems.Add(Make<GemAsObject>(currency));
    }
    return gems;
}

}  // namespace

GemFusionAdapter::GemFusionAdapter(GemFusionPanel& panel, MainScreenManager& manager)
    : ScrollViewCardAdapter(SmallGemsOf(*manager.Player), FusionRules, *panel.RightSideHolder, panel.LeftSideHolders),
      _panel(panel),
      _manager(manager) {}

void GemFusionAdapter::Create() {
    for (const Items& gems : Group) {
        // A gem held only once could never make up a fusion, so it gets no place in the list.
        if (gems.Count() < FewestToFuse) continue;
        for (const Shared<GemAsObject>& gem : gems) CreateRightSide(gem);
    }
    SetFilterRight(FullFilter);
}

void GemFusionAdapter::OnConsolidation() {
    const Items picked = GetLeftList();
    if (picked.Count() < FewestToFuse) return _panel.ShowNoOffer();
    // The rules demand identical picks, so the first one's level holds for all. The count check
    // above also ensures that there is a first.
    const int32_t grade = AsGem(picked.front()->Currency).value().Level;
    _panel.ShowOffer(Constants::GetGemFusePercent(grade, picked.Count()), Constants::GetGemFuseCost(grade));
}

void GemFusionAdapter::OnLongClick(CurrencyReward& icon) {
    const Reward& gem = icon.RewardData;
    _manager.BasicItemViewerPanel->Show(gem.Type, gem.Quantity, gem.Level, gem.Color);
}

void GemFusionPanel::WireFields(Wirer& wirer) {
    WIRE(LeftSideHolders);
}

void GemFusionPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    Refresh(manager);
}

void GemFusionPanel::Refresh(MainScreenManager& manager) {
    // The former adapter goes, and its picks with it, so the offer is reset below.
    _adapter.emplace(*this, manager);
    _adapter->Create();
    ShowNoOffer();
}

void GemFusionPanel::Combine() {
    const List<Shared<GemAsObject>> picked = _adapter->GetLeftList();
    // `front()` needs at least one pick.
    if (picked.empty()) return;
    _manager->Request(GemFuseModel{
        .Type = picked.front()->Currency, .Count = picked.Count(), .PlayerId = _manager->Player->PlayerId});
}

}  // namespace game
