/*
 * Draws the gem sockets and the gem inventory from the player's data and turns a tap into a
 * request to equip or remove a gem. An empty socket leads to `ChooseGemFor`, which gives the
 * inventory icons a new tap action; a filled one offers its gem for removal. Both ways end in
 * `Offer`, whose button sends the request. The panel does not change the player's gems itself, so
 * a new state appears only with the next `Refresh`.
 */
#include "screens/heroes/gems/skill_tree_panel.h"

#include "core/helpers/rules.h"
#include "core/home/main_screen_manager.h"
#include "core/panels/notification_panel.h"
#include "core/translation/translate.h"
#include "model/rules/hero_costs.h"
#include "ui/help/help_panel.h"
#include "ui/prices/item_pictures.h"
#include "ui/rewards/currency_reward.h"
#include "ui/viewers/basic_item_viewer.h"

namespace game {
namespace {

// The levels are written out here, while the sockets are locked by `LevelsPerGemSlot`, so the two
// must be kept in step.
constexpr std::array<const char*, GemSlotCount> UnlockTexts{"Unlocked at Level 10.", "Unlocked at Level 20.",
                                                            "Unlocked at Level 30.", "Unlocked at Level 40.",
                                                            "Unlocked at Level 50."};

std::vector<BasicCurrency> InventoryOrder() {
    using enum BasicCurrency;
    std::vector<BasicCurrency> gems = EnumValues<BasicCurrency>();
    // Keeps one unbroken run of the enum. A small gem whose value lay outside these two ends would
    // not be listed.
    std::erase_if(gems, [](BasicCurrency item) { return item < GemGreenCircle || item > GemPurpleHexagon; });
    gems.insert(gems.end(), {GemBigRed, GemBigYellow, GemBigCyan, GemBigOrange, GemBigPurple, GemBigBlue2, GemBigGreen,
                             GemBigPink, GemBigBlue});
    return gems;
}

}  // namespace

void SkillTreeSlot::OnPointerClick(const Press&) {
    // The copy keeps the running action alive even if it assigns a new `OnClick`.
    if (const Action action = OnClick) action();
}

void SkillTreePanel::WireFields(Wirer& wirer) {
    WIRE(Slots, SelectGemHintText, InventoryHolder, GemTemplate);
}

void SkillTreePanel::Show(MainScreenManager& manager) {
    // Must come first, because `Refresh` returns at once on a panel that is not active.
    PanelBase::Show(manager);
    Refresh();
}

void SkillTreePanel::Refresh() {
    if (!IsActive()) return;
    // The inventory icons are made anew below, without a socket to offer themselves for, so a
    // choice under way ends here.
    ClearFire();
    LockSlots();
    ApplyGems();
    ShowGemInventory();
}

void SkillTreePanel::OnHelp() {
    _manager->HelpPanel->Show("Gem Inscription");
}

void SkillTreePanel::ClearFire() const {
    SelectGemHintText->SetActive(false);
    for (const auto& area : Slots) area->Fire->SetActive(false);
}

void SkillTreePanel::LockSlots() const {
    for (int32_t number = 1; const auto& area : Slots) {
        // Socket n opens at n times `LevelsPerGemSlot`. If that were 10, the third would stay
        // covered up to level 29.
        area->Placeholder->SetActive(_manager->Player->Level < LevelsPerGemSlot * number++);
    }
}

void SkillTreePanel::ApplyGems() {
    const Shared<PlayerSkillTree> tree = _manager->Player->SkillTree;
    for (int32_t number = 1; number <= GemSlotCount; ++number) {
        const auto index = static_cast<size_t>(number - 1);
        SkillTreeSlot& area = *Slots.at(index);
        area.GemHolder->DestroyChildren();
        // Cleared for every socket, or one that was empty before would keep its old tap action
        // after being filled.
        area.OnClick = nullptr;
        area.Desc->SetText({});
        // A player without a skill tree gets blank sockets, with no text and no action.
        if (!tree) continue;
        // The gem is looked at before the level, so a gem already in a socket is shown whatever
        // the player's level.
        if (const Shared<Slot>& gem = GemSlot(*tree, number); gem && gem->Color != GemColor::None) {
            ApplyGemToSlot(gem, area, number);
        } else if (_manager->Player->Level < LevelsPerGemSlot * number) {
            area.Desc->SetText(Translate::String(UnlockTexts.at(index)));
        } else {
            area.Desc->SetText(Translate::String("Empty"));
            area.OnClick = [this, &area, number] { ChooseGemFor(area, number); };
        }
    }
}

void SkillTreePanel::ApplyGemToSlot(const Shared<Slot>& gem, SkillTreeSlot& area, int32_t number) {
    area.Desc->SetText(GetGemColorDescription(gem->Color, gem->Grade));
    CurrencyReward& icon = GemTemplate.Instantiate(*area.GemHolder);
    icon.SetManager(_manager);
    icon.SetDataAsInventory(1, gem->Grade, false, EnumName(gem->Color), gem->Color);
    // The lambda shares ownership of the gem, which therefore outlives a replaced skill tree until
    // the icon is tapped.
    icon.OverrideOnClick([this, gem, number] {
        Offer(*gem, GetRemovalCost(gem.Get()), "Remove", {.SlotNumber = number, .IsRemove = true});
    });
}

void SkillTreePanel::ShowGemInventory() {
    InventoryHolder->DestroyChildren();
    // These handles point to the icons just destroyed, and `ChooseGemFor` would otherwise still go
    // through them.
    _inventory.clear();
    for (const BasicCurrency item : InventoryOrder()) {
        if (const int32_t count = _manager->Player->GetBasicCurrency(item); count > 0) AddGemToInventory(item, count);
    }
}

void SkillTreePanel::AddGemToInventory(BasicCurrency item, int32_t count) {
    // `value()` throws for a currency that is no gem, so `InventoryOrder` must list gems only.
    const GemKind gem = AsGem(item).value();
    CurrencyReward& icon = GemTemplate.Instantiate(*InventoryHolder);
    icon.SetManager(_manager);
    icon.SetDataAsInventory(count, gem.Level, true, EnumName(gem.Color), gem.Color);
    // Carries the currency as a number, which `ChooseGemFor` casts back to tell what to equip.
    icon.Identifier = static_cast<int32_t>(item);
    _inventory.emplace_back(icon);
}

void SkillTreePanel::ChooseGemFor(SkillTreeSlot& area, int32_t number) {
    // Puts out the glow of a socket tapped earlier, so that only the new one is lit.
    ClearFire();
    area.Fire->SetActive(true);
    SelectGemHintText->SetActive(true);
    for (const auto& icon : _inventory) {
        // Replaces the action of an earlier choice, so the gem goes to the socket tapped last.
        icon->OverrideOnClick([this, number, item = static_cast<BasicCurrency>(icon->Identifier)] {
            const GemKind gem = AsGem(item).value();
            Offer({gem.Color, gem.Level}, GetCostFromGrade(gem.Level), "Equip",
                  {.SlotNumber = number, .EquipGemType = item});
        });
    }
}

void SkillTreePanel::Offer(const Slot& gem, int32_t cost, const char* caption, ModifyPlayerSkillTreeModel request) {
    // Filled in here for both callers. The request is then copied into the button's action, which
    // runs after this method has returned.
    request.PlayerId = _manager->Player->PlayerId;
    _manager->BasicItemViewerPanel->Show(gem.Grade, gem.Color);
    _manager->BasicItemViewerPanel->SetCostAndButton(cost, "GC", Translate::String(caption), [this, request] {
        _manager->Request(request);
        _manager->BasicItemViewerPanel->Close();
        ClearFire();
    });
}

void ModifyPlayerSkillTreeEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    // A success leaves the loading screen as it is; only a refusal lifts it here, before the
    // notice is shown.
    if (reply.IsSuccess) return;
    manager.SetLoadingScreen(false);
    manager.NotificationPanel->Show(manager, Translate::String("NOTIFICATION"),
                                    Translate::String("Insufficient funds!"), true);
}

}  // namespace game
