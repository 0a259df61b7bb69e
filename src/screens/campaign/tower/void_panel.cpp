/*
 * Fills the tower screen and points it at one floor. The first Show builds the floors from a
 * template, and later ones reuse them but walk them again to bring locks and rewards up to date.
 * That walk hands back the highest open floor, whose id then drives the title, the scrolling and
 * the Fight button. Content has to stay in ascending order, since a floor opens by the state of
 * the one before it.
 */
#include "screens/campaign/tower/void_panel.h"

#include "core/home/main_screen_manager.h"
#include "core/state/resource_consts.h"
#include "engine/ui/scroll_view.h"
#include "screens/campaign/preparation/story_prep_panel.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/reward_holder.h"
#include "ui/shell/ui_container.h"

namespace game {

void VoidPanelObject::Show(const List<Shared<Reward>>& rewards, MainScreenManager& manager) {
    RewardHolder->Show(rewards, manager, /*duplicates=*/true, /*showExp=*/true);
}

void VoidPanel::Show(MainScreenManager& manager) {
    PanelBase::Show(manager);
    if (Content.empty()) BuildFloors();
    CurrencyHolderSetup(VoidTower, *manager.Player, *CurrencyHolder, *FightBtn);

    VoidPanelObject& highest = TestUnlockZones(manager);
    highest.Current->SetActive(true);
    FloorTitle->SetText(ResourceConsts::GetAreaTitleById(highest.Data));
    ScrollRect->ScrollTo(highest.GetNode().Get<Box>());
    // The preparation screen may be looked at without an entry left; it asks for one itself.
    FightBtn->SetInteractable(!IsDone(*manager.Player, Content.back()->Data));
    FightBtn->SetAction(*this, [&manager, activeData = highest.Data] {
        UiContainer::Sfx(manager, "Button2");
        manager.UiContainer->BattlePrepPanel->Show(manager, activeData, Difficulty::Normal);
    });
}

void VoidPanel::BuildFloors() {
    for (int number = 1; number <= Floors; ++number) {
        VoidPanelObject& floor = FloorTemplate.Instantiate(ScrollRect->GetNode());
        // Each new floor goes in front of the earlier ones, so the nodes run from the top floor
        // down while Content runs from 1 up.
        floor.GetNode().SetAsFirstSibling();
        floor.Data = fmt::format("100-3-{0}", number);
        floor.Number->SetText(std::to_string(number));
        Content.emplace_back(floor);
    }
}

VoidPanelObject& VoidPanel::TestUnlockZones(MainScreenManager& manager) {
    Handle<VoidPanelObject> highest;
    bool isOpen = true;
    for (const auto& floor : Content) {
        if (const auto record = ResourceConsts::FindOpponent(floor->Data)) floor->Show(record->RewardPool, manager);
        floor->Current->SetActive(false);
        isOpen ? floor->SetWhite() : floor->SetGray();
        if (isOpen) highest = floor;
        // Decides the lock of the next floor. With floors 1 to 3 done, floor 4 is open and becomes
        // the highest, and floor 5 is gray. Floor 1 starts open, so there is a highest floor as
        // long as Content is not empty.
        isOpen = IsDone(*manager.Player, floor->Data);
    }
    return *highest;
}

}  // namespace game
