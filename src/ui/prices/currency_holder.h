#pragma once

#include "core/prelude.h"

namespace game {

/// A price tag: a currency's icon, an amount, and an overlay while it cannot be paid. Layout: `PriceTag`.
class CurrencyHolder : public Component {
public:
    static constexpr int32_t NoTotal = -1;

    /// `code` is one of GC DC ST HT BT PT HUNT WBKEY VOID VOIDPACK AK WB. With a `total`, the tag reads "cost/total"
    /// and is disabled when that is less than the cost. Another code keeps the icon as it was.
    void Show(int32_t cost, std::string_view code, bool enabled = true, int32_t total = NoTotal);
    void Show(int32_t cost, BasicCurrency item, bool enabled = true, int32_t total = NoTotal);
    /// Keeps the currency.
    void ShowAmount(int32_t cost, bool enabled = true, int32_t total = NoTotal);
    void Enable(bool flag);

    Handle<Image> Icon;
    Handle<Label> Text;
    Handle<Node> DisableView;
    WIRED(Icon, Text, DisableView)

    /// The code, or the item's name.
    std::string Current;
    /// Whether the player can pay.
    bool IsEnabled = true;
    int32_t Cost = 0;
    int32_t Total = NoTotal;
};

/// Shows what entering a level costs, and makes `start` interactable if the player may. A story stage is free here.
void CurrencyHolderSetup(std::string_view levelId, const Player& player, CurrencyHolder& tag, Button& start);
/// The same for a stage's opponent record, where a story stage costs its stamina.
void CurrencyHolderSetup(const Player& stage, const Player& player, CurrencyHolder& tag, Button& start);

}  // namespace game
