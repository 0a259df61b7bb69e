/*
 * Lays revealed cards or equipment out in one grid, with cells sized to fit the stage. Each `Show`
 * goes through `Open`, which stops a running deal, hands the old cards back to the pool and sets
 * the grid before new views go in. A pack then runs as a routine that turns its cards in turn,
 * while a single card and equipment are shown at once.
 */
#include "ui/cards/show_card_pack_panel.h"

#include "core/helpers/shown.h"
#include "core/home/main_screen_manager.h"
#include "ui/equipment/equipment_profile.h"
#include "ui/lists/fit_to_cell.h"
#include "ui/pools/card_full_pool.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

constexpr Vec2 cardSize{150, 208};
constexpr Vec2 tileSize{96, 96};
/// What the views may take of the smallest screen.
constexpr Vec2 stageSize{1200, 600};
/// The most views that the stage holds at a size that can still be read: five rows of seven.
constexpr size_t mostRevealed = 35;

}  // namespace

void ShowCardPackPanel::Show(const Shared<Card>& card, MainScreenManager& manager) {
    if (!card) return LogWarning("There is no card to show");
    // One cell fits 8 times across and about 2.88 times down, so the limit of 2.6 decides: the
    // card is 390 x 540.8.
    Open(manager, 1, cardSize, 2.6f);
    manager.CardFullPool->PullFromPool(CardHolder->GetNode()).RefreshData(card);
}

void ShowCardPackPanel::Show(const List<Shared<Card>>& pack, MainScreenManager& manager) {
    const List<Shared<Card>> cards = Shown(pack, mostRevealed, "cards of the reveal");
    Open(manager, cards.size(), cardSize, 1.8f);
    std::vector<Handle<CardFull>> views;
    for (const Shared<Card>& card : cards) {
        // Unknown cards are skipped but were counted by `Open`, so the cells are sized as if they
        // were there.
        if (!card) {
            LogWarning("A card pack holds an unknown card");
            continue;
        }
        views.emplace_back(manager.CardFullPool->PullFromPool(CardHolder->GetNode()));
        views.back()->RefreshDataWithCardBack(card);
    }
    StartRoutine(CardPurchasePresentation(std::move(views)));
}

void ShowCardPackPanel::Show(const List<Shared<Equipment>>& items, MainScreenManager& manager) {
    const List<Shared<Equipment>> equipment = Shown(items, mostRevealed, "items of the reveal");
    Open(manager, equipment.size(), tileSize, 2);
    for (const Shared<Equipment>& item : equipment) {
        if (!item) {
            LogWarning("A reveal holds an unknown item");
            continue;
        }
        EquipmentProfile& tile = manager.EquipmentProfileTemplate.Instantiate(CardHolder->GetNode());
        tile.GetNode().Add<FitToCell>();
        tile.RefreshData(item);
    }
}

void ShowCardPackPanel::Open(MainScreenManager& manager, size_t count, Vec2 viewSize, float maxZoom) {
    // Stopped before the cards are reclaimed, since the routine holds handles to them and would go
    // on flipping views that are back in the pool.
    StopAllRoutines();
    manager.CardFullPool->Reclaim(CardHolder->GetNode());

    // Even rows of up to seven; the rows of a very large pack are longer, so that all of it stays on screen.
    const float views = std::max(static_cast<float>(count), 1.0f);
    const float rows = std::ceil(views / std::max(7.0f, std::ceil(std::sqrt(2.4f * views))));
    const Vec2 cells{std::ceil(views / rows), rows};
    BoxStyle& grid = CardHolder->EditStyle();
    // A row of n cells has n - 1 gaps, hence one gap is added before the division and taken off
    // after it. Ten cards give 2 rows of 5; with no gap they fit 1.6 times across and 1.44 down,
    // and the smaller counts.
    const Vec2 fits = ((stageSize + grid.Gap) / cells - grid.Gap) / viewSize;
    grid.Columns = static_cast<int>(cells.x);
    grid.Cell = viewSize * std::clamp(std::min(fits.x, fits.y), 0.1f, maxZoom);
    PanelBase::Show(manager);
}

Routine ShowCardPackPanel::CardPurchasePresentation(std::vector<Handle<CardFull>> views) {
    co_await Seconds(0.5f);
    for (const Handle<CardFull>& view : views) {
        view->AnimateCardFlip();
        const ColorLevel rarity = view->GetColor();
        const bool isRare = rarity >= ColorLevel::Purple && rarity <= ColorLevel::Red;
        isRare ? view->GlowBorderColor() : view->StopGlow();
        co_await Seconds(0.3f);
    }
}

void ShowCardPackPanel::OnClose() {
    if (_manager) _manager->CardFullPool->Reclaim(CardHolder->GetNode());
    if (Manager) Outdated();
}

}  // namespace game
