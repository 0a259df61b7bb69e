/*
 * Shows another player's heroes, one of them selected. Show sets the title and has ResetNavigator
 * build a tile for each hero and select the strongest. Each selection goes through ClickHero,
 * which updates the experience, stats, model and equipment together so that they describe the same
 * hero. Show switches the hero camera on and OnClose switches it off.
 */
#include "social/players/player_viewer_panel.h"

#include "core/helpers/shown.h"
#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/records/social.h"
#include "story/tutorial/tutorial_manager.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/heroes/hero_profile.h"
#include "ui/heroes/hero_spawner.h"
#include "ui/heroes/stat_panel_helper.h"
#include "ui/navigation/tabs_selector.h"
#include "ui/shell/ui_container.h"
#include "ui/viewers/equipment_viewer_panel.h"

namespace game {

void PlayerViewerPanel::WireFields(Wirer& wirer) {
    WIRE(PlayerName, HeroName, XPPercent, LvlTxt, TotalExpText, XPBar, Tabs, StatsText);
    WIRE(HeroesHolder, HeroDetails, RenderTexture, HeroRenderTextureCamera, HeroStand);
    WIRE(WeaponXform, OffhandXform, HelmXform, ArmorXform, GlovesXform, BootsXform);
}

void PlayerViewerPanel::Show(MainScreenManager& manager, const PlayerViewer& player) {
    PlayerName->SetText(Translate::Format("Lvl.{0} {1}", player.Level, player.PlayerName.Text()));
    HeroRenderTextureCamera->SetActive(true);
    PanelBase::Show(manager);
    ResetNavigator(player.HeroCollection);
    Tabs->Show({{Translate::String("Stats"), [this](int) { StatsText->SetActive(true); }}});
    // ResetNavigator has already selected the first hero through ClickHero, which does not touch
    // the tutorial. This later tap selects it again through the tile's own action, which does.
    Invoke(0.1f, [this] { InvokeCheat(); });
}

void PlayerViewerPanel::InvokeCheat() const {
    // With no heroes there is no tile, and nothing happens.
    if (const auto* first = HeroesHolder->FindInChildren<HeroProfile>(Search::IncludeInactive)) first->OnClick();
}

void PlayerViewerPanel::ResetNavigator(const List<Shared<Hero>>& collection) {
    auto heroes =
        ShownHeroes(collection, "heroes of the player").Where([](const Shared<Hero>& hero) { return !hero.IsNull(); });
    // Puts the greatest power first and, for equal power, the lower level first: power 900 at
    // level 8 precedes 900 at level 10, and both precede 700. Power is widened to 64 bits so that
    // negating it cannot overflow.
    std::ranges::stable_sort(heroes, {}, [](const auto& hero) {
        return std::pair{-int64_t{hero->GetPower()}, hero->Level};
    });
    HeroesHolder->DestroyChildren();
    for (const auto& hero : heroes) {
        HeroProfile& tile = _manager->HeroProfileTemplate.Instantiate(*HeroesHolder);
        tile.RefreshData(hero, *_manager);
        tile.OnClick = [this, hero] {
            ClickHero(hero);
            if (_manager->TutorialManager) _manager->TutorialManager->ClearFlag();
        };
    }
    // Cleared so that a player without heroes does not leave the previous player's hero selected.
    SelectedHero = nullptr;
    HeroDetails->SetActive(!heroes.empty());
    if (!heroes.empty()) ClickHero(heroes.front());
}

void PlayerViewerPanel::ClickHero(const Shared<Hero>& hero) {
    SelectedHero = hero;
    // The cast keeps the fraction that integer division would drop: 50 of 200 gives 0.25 and
    // "25%". When ExpToLevel is 0 or less, the bar is empty instead of dividing by zero.
    const double share = hero->ExpToLevel > 0 ? static_cast<double>(hero->Exp) / hero->ExpToLevel : 0;
    XPBar->SetFill(static_cast<float>(share));
    XPPercent->SetText(fmt::format("{:.0f}%", std::round(share * 100)));
    LvlTxt->SetText(Translate::Format("Lvl.{0}", hero->Level));
    TotalExpText->SetText(fmt::format("{0}/{1}", hero->Exp, hero->ExpToLevel));
    StatsText->Show(*hero);
    HeroName->SetText(Translate::String(hero->HeroName));
    RenderTexture->SetActive(true);
    HeroStand->Load(hero->Identifier, hero->Costume);
    ShowEquipment(*hero);
}

std::array<Node*, 6> PlayerViewerPanel::Slots() const {
    return {&*WeaponXform, &*OffhandXform, &*HelmXform, &*ArmorXform, &*GlovesXform, &*BootsXform};
}

void PlayerViewerPanel::ShowEquipment(const Hero& hero) {
    const auto slots = Slots();
    for (Node* slot : slots) {
        // Tiles from the previous hero go, but child 0, the placeholder, stays and is shown again
        // in case the slot remains empty.
        slot->DestroyChildren(1);
        slot->Child(0).SetActive(true);
    }
    if (!hero.Equipment) return;
    for (const auto& item : hero.Equipment->Worn()) {
        const auto type = static_cast<size_t>(item->Type);
        // A type beyond the six slots, such as 6, is shown in the armor slot without hiding its
        // placeholder. The same test guards both lines, so at() is not reached with a bad index.
        Node& slot = type < slots.size() ? *slots.at(type) : *ArmorXform;
        if (type < slots.size()) slot.Child(0).SetActive(false);
        EquipmentProfile& tile = _manager->EquipmentProfileTemplate.Instantiate(slot);
        tile.RefreshData(item);
        // Element ids are only unique within an account, so the viewer must not look this one up among the player's.
        tile.OnClick = [this, item] { _manager->EquipmentViewerPanel->Show(*_manager, item, false); };
    }
}

void PlayerViewerPanel::OnClose() {
    HeroRenderTextureCamera->SetActive(false);
    RenderTexture->SetActive(false);
    HeroStand->Hide();
    // Without this, closing within 0.1 seconds of opening would let the delayed tap load the hero
    // and show the render texture again.
    CancelInvokes();
}

void ViewPlayerEvent::OnHome(const Model& reply, const Sender&, MainScreenManager& manager) {
    manager.SetLoadingScreen(false);
    // A reply without a player opens the panel on a default record, as there is nothing to
    // dereference.
    manager.UiContainer->PlayerViewerPanel->Show(manager, reply.Player ? *reply.Player : PlayerViewer{});
}

}  // namespace game
