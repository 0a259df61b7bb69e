#pragma once

#include "core/panels/panel_base.h"

namespace game {

class CurrencyHolder;
class RewardHolder;

/// One floor of the void tower.
class VoidPanelObject : public Component {
public:
    void SetWhite() { Lock->SetActive(false); }
    void SetGray() { Lock->SetActive(true); }
    void Show(const List<Shared<Reward>>& rewards, MainScreenManager& manager);

    Handle<game::RewardHolder> RewardHolder;
    Handle<Node> Lock;
    /// Marks the floor that Fight leads to.
    Handle<Node> Current;
    Handle<Label> Number;
    WIRED(RewardHolder, Lock, Current, Number)

    /// Its level id.
    std::string Data;
};

/// The void tower: a ladder of floors, of which the highest open one can be fought.
class VoidPanel : public PanelBase {
public:
    static constexpr int Floors = 50;

    using PanelBase::Show;
    void Show(MainScreenManager& manager) override;

    Handle<ScrollView> ScrollRect;
    Prefab<VoidPanelObject> FloorTemplate;
    Handle<Button> FightBtn;
    Handle<game::CurrencyHolder> CurrencyHolder;
    Handle<Label> FloorTitle;
    WIRED(ScrollRect, FloorTemplate, FightBtn, CurrencyHolder, FloorTitle)

    /// From the ground up; built when the tower is first shown.
    std::vector<Handle<VoidPanelObject>> Content;

private:
    void BuildFloors();
    /// Gives the highest open floor.
    VoidPanelObject& TestUnlockZones(MainScreenManager& manager);
};

}  // namespace game
