/*
 * Lets the player fuse picked cards, with a fusion potion if wanted, and holds the panel that
 * fuses all cards of one color. The adapter lists the cards that may be fused, and CalculateFusion
 * works out the potion toggle, the chance and the price together. It has to run again whenever the
 * pick or the toggle changes, because the chance depends on both. As in the equipment tab, Refresh
 * swaps the adapter for a new one.
 */
#include "screens/heroes/blacksmith/fuse_panel.h"

#include "core/home/main_screen_manager.h"
#include "model/messages/collection_messages.h"
#include "model/rules/constants.h"
#include "model/rules/helpers.h"
#include "screens/heroes/pick_list/card_filter.h"
#include "ui/cards/card_full.h"
#include "ui/cards/show_card_pack_panel.h"
#include "ui/prices/currency_holder.h"

namespace game {

FuseAdapter::FuseAdapter(FusePanel& panel, MainScreenManager& manager)
    : ScrollViewCardAdapter(manager.Player->CardCollection, FusionRules, *panel.RightSideHolder, panel.LeftSideHolders),
      _panel(panel),
      _manager(manager) {}

void FuseAdapter::Create() {
    for (const Items& cards : Group) {
        if (cards.Count() < FewestToFuse) continue;
        for (const Shared<Card>& card : cards) {
            // Red cards and cards that sit in a deck are not offered, though they still count
            // towards the size of their group above.
            if (card->Color != ColorLevel::Red && card->DeckId == DeckId::None) CreateRightSide(card);
        }
    }
    Redraw();
}

void FuseAdapter::CalculateFusion() const {
    const Items picked = GetLeftList();
    const bool isEnough = picked.Count() >= FewestToFuse;
    const int32_t potionsHeld = _manager.Player->GetBasicCurrency(BasicCurrency::FusionPotion);
    // The cost depends on the color of the first picked card, so it is read only when enough cards
    // are picked. Otherwise it is 0, and front() is not called on an empty list.
    const int32_t potionCost = isEnough ? Constants::GetFusionPotionCost(picked.front()->Color) : 0;
    const bool mayUsePotion = isEnough && potionsHeld >= potionCost;

    Toggle& potion = *_panel.UseFusionPotion;
    potion.SetInteractable(mayUsePotion);
    // Turns the potion off when it cannot be used, for instance with 2 held at a cost of 3.
    // Without Notify::No the change would call this method again through OnValueChanged.
    if (!mayUsePotion) potion.SetOn(false, Notify::No);
    // Reads the toggle after the correction above, as does the offer below, so neither counts a
    // potion that cannot be paid for.
    _panel.FusionPotionCurrencyHolder->Show(potionCost, BasicCurrency::FusionPotion, potion.IsOn(), potionsHeld);

    if (!isEnough) return _panel.ShowNoOffer();
    const ColorLevel color = picked.front()->Color;
    _panel.ShowOffer(Constants::GetCardFusePercent(picked.Count(), color, potion.IsOn()),
                     Helpers::FusionColorCost(color));
}

void FuseAdapter::OnLongClick(CardFull& view) {
    _manager.ShowCardPackPanel->Show(view.CardData, _manager);
}

void FusePanel::WireFields(Wirer& wirer) {
    WIRE(LeftSideHolders, CardFilter, FusionPotionCurrencyHolder, UseFusionPotion);
}

void FusePanel::Show(MainScreenManager& manager) {
    Refresh(manager);
    PanelBase::Show(manager);
    CardFilter->Show([this](FilterType filter) { _adapter->SetFilterRight(filter); });
    CardFilter->RepeatSoon();
}

void FusePanel::Refresh(MainScreenManager& manager) {
    _adapter.emplace(*this, manager);
    _adapter->Create();
    _adapter->SetFilterRight(CardFilter->Filter);
    // Nothing is picked in the new adapter, so this clears the old offer and switches the potion
    // off.
    _adapter->CalculateFusion();
    // Registered with the adapter as owner, not the panel, since each Refresh makes a new adapter
    // and adds the listener again.
    UseFusionPotion->OnValueChanged.Add(*_adapter, [this](bool) { _adapter->CalculateFusion(); });
}

void FusePanel::Combine() {
    const List<Shared<Card>> picked = _adapter->GetLeftList();
    if (picked.Count() < FewestToFuse) return LogInfo("Not enough cards");
    _manager->Request(CombineCardsModel{
        .Cards = picked, .PlayerId = _manager->Player->PlayerId, .UseFusionPoition = UseFusionPotion->IsOn()});
}

void BatchCombinePanel::Show(MainScreenManager& manager) {
    // The color is read at the press, so a toggle changed after Show still counts.
    Combine->SetAction(*this, [this] {
        _manager->Send(BatchCombineModel{.Color = GetColor(), .PlayerId = _manager->Player->PlayerId});
    });
    PanelBase::Show(manager);
}

ColorLevel BatchCombinePanel::GetColor() const {
    // The order of the toggles has to match the numbers of ColorLevel, because the position is
    // cast to it. With only the blue toggle on, two are passed over and color is 2. If several are
    // on, the first one wins.
    for (int32_t color = 0; const auto& toggle : {WhiteToggle, GreenToggle, BlueToggle, PurpleToggle, OrangeToggle}) {
        if (toggle->IsOn()) return static_cast<ColorLevel>(color);
        ++color;
    }
    // With no toggle on, the batch falls back to white.
    return ColorLevel::White;
}

}  // namespace game
