/*
 * Runs the hero roster: a sorted list of tiles, and everything that is shown about SelectedHero. A
 * tile's tap looks the hero up by ElementId and ends in ClickHero, which sets SelectedHero first
 * because the drawing helpers after it read that field. Server answers can replace hero records,
 * so Refresh fetches the present record by Identifier and then takes the same path. Equipment
 * changes only send a request and show once the answer has been stored, while MakeMainHero writes
 * to the player at once.
 */
#include "screens/heroes/roster/heroes_panel.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/shown.h"
#include "core/helpers/views.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/messages/collection_messages.h"
#include "screens/heroes/roster/equipment_selector.h"
#include "screens/heroes/roster/gear_profiles_pane.h"
#include "screens/heroes/roster/hero_potion_panel.h"
#include "screens/heroes/roster/hero_skill_pane.h"
#include "screens/store/costumes/costumes.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/heroes/hero_profile.h"
#include "ui/heroes/hero_spawner.h"
#include "ui/heroes/stat_panel_helper.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {
namespace {

/// The strongest first, and of equals the one of the lower level.
std::vector<Shared<Hero>> SortedByPower(const List<Shared<Hero>>& heroes) {
    // Ranks are taken once per hero, so the sort does not work out power at each comparison. Power
    // is negated to put high values first: power 500 at level 8 gives (-500, 8), which sorts
    // before (-500, 10) and after (-600, 12).
    std::map<const Hero*, std::pair<int64_t, int32_t>> ranks;
    for (const auto& hero : heroes) ranks[hero.Get()] = {-int64_t{hero->GetPower()}, hero->Level};
    std::vector<Shared<Hero>> sorted = heroes;
    std::ranges::stable_sort(sorted, {}, [&](const Shared<Hero>& hero) { return ranks.at(hero.Get()); });
    return sorted;
}

/// The player's present record of a hero, or null.
Shared<Hero> CurrentRecord(const Player& player, const Hero& hero) {
    return player.HeroCollection.Find([&](const auto& own) { return own->Identifier == hero.Identifier; });
}

}  // namespace

void HeroesPanel::WireFields(Wirer& wirer) {
    WIRE(HeroesHolder, RenderTexture, HeroRenderTextureCamera, HeroStand, Placeholders);
    WIRE(MainHeroButton, AutoEquipButton, PotionButton, XPBar, XPPercent, LvlTxt, TotalExpText, HeroName);
    WIRE(Tabs, StatsText, EquipmentSelector, SkillPanel, GearProfilesPane, HeroPotionPanel);
    WIRE(CostumeNavigator);
}

void HeroesPanel::OnCreate() {
    for (int slot = 0; const auto& placeholder : Placeholders) {
        placeholder->OnClickPlaceholder = [this, slot] { PlaceHolderOnClick(slot); };
        ++slot;
    }
    // Remembers the inner tab, so that ShowEquipmentSelector can reopen it when another hero is
    // picked.
    EquipmentSelector->Tabs->TabClickCallback = [this](int index) { _savedEquipTabSelector = index; };
    MainHeroButton->SetAction(*this, [this] { MakeMainHero(); });
    AutoEquipButton->SetAction(*this, [this] { AutoEquip(); });
    PotionButton->SetAction(*this, [this] { HeroPotionPanel->Show(); });
}

void HeroesPanel::OnEnable() {
    // Hidden without closing, as behind the costume showcase, it has missed what changed meanwhile.
    if (SelectedHero) Invoke(0, [this] { Refresh(*_manager); });
}

void HeroesPanel::Show(MainScreenManager& manager) {
    _manager = manager;
    // While no hero is selected, ShowMainTab stops after switching the panes, instead of filling
    // the costume or gear tab from a null hero.
    SelectedHero = nullptr;
    ResetNavigator(false);
    std::vector<Tab> tabs;
    // The titles must stay in the order of MainTab, since ShowMainTab compares the tab's index
    // with those values.
    for (const char* title : {"Stats", "Equipment", "Skill", "Costume"}) tabs.push_back({Translate::String(title)});
    tabs.push_back({Translate::Rebuild(Translate::String("Gear[NL]Profiles"))});
    for (Tab& tab : tabs) tab.OnClick = [this](int index) { ShowMainTab(index); };
    Tabs->Show(tabs, StatsTab);
    _savedEquipTabSelector = 0;
    HeroRenderTextureCamera->SetActive(true);
    PanelBase::Show(manager);
    PotionNotification();
    // The first tile's own tap handler selects its hero and draws the rest of the panel. With no
    // tiles, nothing is selected.
    if (const auto* first = HeroesHolder->FindInChildren<HeroProfile>()) first->OnClick();
}

void HeroesPanel::OnClose() {
    SelectedHero = nullptr;
    HeroRenderTextureCamera->SetActive(false);
    RenderTexture->SetActive(false);
    HeroStand->Hide();
    // Hide also reactivates the equipment slots, so the next opening does not start on the
    // potions.
    HeroPotionPanel->Hide();
    _manager->SetMainScreenHeroes();
    _manager->CheckForMainScreenTutorialEvents();
}

void HeroesPanel::Refresh(MainScreenManager& manager) {
    if (!IsActive() || !SelectedHero) return;
    _manager = manager;
    // SelectedHero may be an outdated record once an answer has replaced it. If the player no
    // longer has that hero, the panel starts over through Show.
    const Shared<Hero> hero = CurrentRecord(*manager.Player, *SelectedHero);
    if (!hero) return Show(manager);
    ResetNavigator(true);
    ClickHero(hero, true);
    ExplainStats();
}

void HeroesPanel::RefreshSingle(const Shared<Equipment>& equipment, MainScreenManager& manager, int32_t heroElementId) {
    if (!IsActive() || !SelectedHero) return;
    _manager = manager;
    if (const Shared<Hero> hero = CurrentRecord(*manager.Player, *SelectedHero)) SelectedHero = hero;
    if (heroElementId != 0) ResetNavigator(true);
    StatsText->Show(*SelectedHero);
    ShowEquipmentSlots();
    EquipmentSelector->TryUpdateEquip(equipment);
}

// A refresh refills the existing tiles in place, so their order stays even if powers changed.
// Tiles of heroes the player no longer has are destroyed, and new heroes get a tile only in the
// full rebuild.
void HeroesPanel::ResetNavigator(bool refresh) {
    if (refresh) {
        for (HeroProfile* tile : HeroesHolder->FindAll<HeroProfile>()) {
            const Shared<Hero> hero = CurrentRecord(*_manager->Player, *tile->Data);
            hero ? FillTile(*tile, hero) : tile->DestroyNode();
        }
        return;
    }
    HeroesHolder->DestroyChildren();
    for (const auto& hero : SortedByPower(ShownHeroes(_manager->Player->HeroCollection, "heroes of the roster"))) {
        FillTile(_manager->HeroProfileTemplate.Instantiate(*HeroesHolder), hero);
    }
}

void HeroesPanel::FillTile(HeroProfile& tile, const Shared<Hero>& hero) {
    tile.RefreshData(hero, *_manager);
    tile.OnClick = [this, elementId = hero->ElementId] {
        ClickHero(*_manager, elementId);
        _manager->TutorialManager->ClearFlag();
    };
}

void HeroesPanel::ClickHero(MainScreenManager& manager, int32_t heroElementId) {
    _manager = manager;
    const auto isWanted = [&](const Shared<Hero>& hero) { return hero->ElementId == heroElementId; };
    const Shared<Hero> hero = manager.Player->HeroCollection.Find(isWanted);
    if (!hero) throw std::out_of_range(fmt::format("The player has no hero {}", heroElementId));
    ClickHero(hero, false);
}

void HeroesPanel::ClickHero(Shared<Hero> hero, bool refresh) {
    SelectedHero = std::move(hero);
    for (HeroProfile* tile : HeroesHolder->FindAll<HeroProfile>()) {
        tile->Data->Identifier == SelectedHero->Identifier ? tile->SetGlow() : tile->StopGlow();
    }
    ShowExperience();
    HeroPotionPanel->Refresh(*_manager, *SelectedHero);
    StatsText->Show(*SelectedHero);
    HeroName->SetText(Translate::String(SelectedHero->HeroName));
    SkillPanel->SetSkillLevel(*_manager, *SelectedHero);
    RenderTexture->SetActive(true);
    HeroStand->Load(SelectedHero->Identifier, SelectedHero->Costume);
    ToggleOldButtonColor(*MainHeroButton, _manager->Player->MainHero == SelectedHero->Identifier);
    ShowEquipmentSlots();
    ShowEquipmentSelector(refresh);
}

// Gives a fraction, not a percentage: 50 of 200 is 0.25, which ShowExperience uses as the bar's
// fill and prints as 25%. A cap of 0 gives 0 instead of dividing by zero.
float HeroesPanel::GetXpPercent(int32_t current, int32_t cap) {
    return cap == 0 ? 0 : static_cast<float>(current) / static_cast<float>(cap);
}

void HeroesPanel::ShowExperience() const {
    const float fill = GetXpPercent(SelectedHero->Exp, SelectedHero->ExpToLevel);
    XPBar->SetFill(fill);
    XPPercent->SetText(fmt::format("{:.0f}%", std::round(fill * 100)));
    LvlTxt->SetText(Translate::Format("Lvl.{0}", SelectedHero->Level));
    TotalExpText->SetText(fmt::format("{0}/{1}", SelectedHero->Exp, SelectedHero->ExpToLevel));
}

void HeroesPanel::ShowMainTab(int index) {
    _savedMainTabSelector = index;
    StatsText->SetActive(index == StatsTab);
    EquipmentSelector->SetActive(index == EquipmentTab);
    SkillPanel->SetActive(index == SkillTab);
    CostumeNavigator->SetActive(index == CostumeTab);
    // Closed on every tab change, then shown again below only if its own tab is chosen and a hero
    // is selected.
    GearProfilesPane->Close();
    if (!SelectedHero) return;
    if (index == CostumeTab) CostumeNavigator->Show(*_manager, SelectedHero);
    if (index == GearProfilesTab) GearProfilesPane->Show(*_manager, *SelectedHero);
}

void HeroesPanel::ShowEquipmentSelector(bool refresh) {
    Tabs->ShowTab(_savedMainTabSelector);
    EquipmentSelector->Show(*_manager, *this, _savedEquipTabSelector, refresh);
}

void HeroesPanel::ShowEquipmentTab(int index) {
    if (SelectedHero) EquipmentSelector->Tabs->ShowTab(index);
}

void HeroesPanel::PlaceHolderOnClick(int index) {
    // A slot's index doubles as the index of its tab in the equipment selector: tapping the third
    // empty slot, index 2, opens inner tab 2.
    Tabs->ShowTab(EquipmentTab);
    ShowEquipmentTab(index);
}

Shared<Equipment> HeroesPanel::WornItem(int slot) const {
    if (!SelectedHero || !SelectedHero->Equipment) return nullptr;
    return SelectedHero->Equipment->Get(static_cast<EquipType>(slot));
}

void HeroesPanel::ShowEquipmentSlots() {
    for (int slot = 0; const auto& placeholder : Placeholders) {
        // The slot advances here and not at the loop's end, where the continue for an empty slot
        // would skip it.
        const Shared<Equipment> item = WornItem(slot++);
        Node& holder = *placeholder->GetNode().Parent();
        // Spares the first child, the placeholder, and removes the tile of the item worn before.
        holder.DestroyChildren(1);
        placeholder->Init();
        placeholder->SetActive(!item);
        if (!item) continue;
        EquipmentProfile& tile = _manager->EquipmentProfileTemplate.Instantiate(holder);
        tile.RefreshData(item);
        tile.OnClick = [this, item] { ShowWornItem(item); };
    }
}

void HeroesPanel::ShowWornItem(const Shared<Equipment>& item) {
    // The action holds the item itself, but SendEquip reads the selected hero only at the tap.
    // EquipmentCollectionRefreshEvent lowers the loading screen when the answer arrives.
    const Action remove = [this, item] {
        _manager->SetLoadingScreen(true);
        SendEquip(*item, false);
    };
    _manager->EquipmentViewerPanel->Show(*_manager, item, true, remove, SelectedHero->ElementId);
}

void HeroesPanel::SendEquip(const Equipment& item, bool equipItem) const {
    _manager->Send(EquipmentCollectionRefreshModel{.PlayerId = _manager->Player->PlayerId,
                                                   .ItemElementId = item.ElementId,
                                                   .EquipmentType = item.Type,
                                                   .EquipItem = equipItem,
                                                   .HeroElementId = SelectedHero->ElementId});
}

void HeroesPanel::AutoEquip() {
    if (!SelectedHero) return;
    List<Shared<Equipment>> upgrades;
    for (int slot = 0; slot < CharacterEquipmentModel::SlotCount; ++slot) {
        const Shared<Equipment> worn = WornItem(slot);
        Shared<Equipment> best = worn;
        int32_t bestPower = worn ? worn->GetBattlePower() : 0;
        for (const auto& item : _manager->Player->EquipmentCollection) {
            if (item->Type != static_cast<EquipType>(slot)) continue;
            // Only a strictly higher power wins: with 120 worn and 120 and 150 loose, the 150 is
            // taken, and a tie keeps the worn item. An empty slot takes the first item of its type
            // whatever its power, then compares as usual.
            if (const int32_t power = item->GetBattlePower(); !best || power > bestPower) {
                best = item;
                bestPower = power;
            }
        }
        if (best != worn) upgrades.Add(best);
    }
    if (upgrades.empty()) return;
    // All upgrades travel in one request, as a list and without an ItemElementId. The answer comes
    // in the same message type and is applied by EquipmentCollectionRefreshEvent.
    _manager->Request(EquipmentCollectionRefreshModel{.PlayerId = _manager->Player->PlayerId,
                                                      .HeroElementId = SelectedHero->ElementId,
                                                      .ReturnEquipmentCollection = upgrades});
}

void HeroesPanel::PotionNotification() const {
    // The qualified name is needed because the member HeroPotionPanel hides the class of that name
    // here.
    ToggleOldButtonColor(*PotionButton, game::HeroPotionPanel::HasAnyPotion(*_manager->Player));
}

void HeroesPanel::MakeMainHero() const {
    Player& player = *_manager->Player;
    // A tap on the present main hero sends nothing. Otherwise the player and the button change
    // without waiting for an answer.
    if (!SelectedHero || player.MainHero == SelectedHero->Identifier) return;
    player.MainHero = SelectedHero->Identifier;
    ToggleOldButtonColor(*MainHeroButton, true);
    _manager->Send(ChangeMainHeroModel{.PlayerId = player.PlayerId, .Hero = player.MainHero});
}

// Only Refresh calls this, so the tutorial comes up on a redraw, if cutscene 1-1.4 is complete and
// the tutorial itself is not.
void HeroesPanel::ExplainStats() const {
    constexpr TutorialType tutorial = TutorialType::ExplainStats;
    const Player& player = *_manager->Player;
    if (!player.GetCutsceneComplete("1-1.4") || player.GetTutorialComplete(EnumName(tutorial))) return;
    _manager->SaveTutorial(tutorial);
    _manager->TutorialManager->Show(tutorial, *_manager);
}

}  // namespace game
