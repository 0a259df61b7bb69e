#pragma once

#include "core/prelude.h"

namespace game {

class MainScreenManager;

/// Feeds experience potions to the selected hero. It takes the place of the equipment slots while it is open.
class HeroPotionPanel : public Component {
public:
    /// Shows the player's stock, and aims the buttons at this hero.
    void Refresh(MainScreenManager& manager, const Hero& hero);
    void Show();
    void Hide();

    static bool HasAnyPotion(const Player& player);

    Handle<Label> SmallQty, MediumQty, LargeQty, XlQty;
    Handle<Button> SmallBtn, MediumBtn, LargeBtn, XlBtn, SmallBtnx10, MediumBtnx10, LargeBtnx10, XlBtnx10, ExitBtn;
    Handle<Node> EquipmentPanel;
    WIRED(SmallQty, MediumQty, LargeQty, XlQty, SmallBtn, MediumBtn, LargeBtn, XlBtn, SmallBtnx10, MediumBtnx10,
          LargeBtnx10, XlBtnx10, ExitBtn, EquipmentPanel)

private:
    void OnCreate() override;
    static void Send(MainScreenManager& manager, int32_t heroId, BasicCurrency type, bool max);
};

}  // namespace game
