/*
 * Shows one statistic at a time for both teams. A table ties each tab to its data type and title.
 * Show opens on damage done and then hands the tabs their actions; a tap calls Refresh, which
 * tints the tabs, sets the title and fills both columns from the battle's statistics.
 */
#include "battle/result/end_game_stats_panel.h"

#include "battle/frames/result_rows.h"
#include "battle/game_manager.h"

namespace game {
namespace {

struct Page {
    EndGameStatDataType Type;
    // A pointer to member lets the table be a constant that knows no panel; Refresh and Show apply
    // it to their own.
    Handle<Button> EndGameStatsPanel::*Tab;
    const char* Title;
};

constexpr std::array<Page, 3> pages{
    {{EndGameStatDataType::DamageDone, &EndGameStatsPanel::DmgDoneBtn, "DAMAGE DONE"},
     {EndGameStatDataType::DamageTaken, &EndGameStatsPanel::DmgTakenBtn, "DAMAGE TAKEN"},
     {EndGameStatDataType::HealingTaken, &EndGameStatsPanel::HealingTakenBtn, "HEALING"}}};

constexpr Color selectedTab = Color::Bytes(93, 164, 255);

void Display(const EndGameStats& stats, EndGameStatDataType type, Team side,
             const std::vector<Handle<HeroUnitFrame>>& frames) {
    auto frame = frames.begin();
    for (const EndGameStatObject& row : stats.GetOrderedList(type)) {
        // The sorted list mixes both teams, so a row of the other side is passed over without
        // using up a frame. Rows beyond the last frame are not shown.
        if (row.Hero->Team == side && frame != frames.end()) (*frame++)->Show(row, type, stats.GetMaxValue(type, side));
    }
}

}  // namespace

void EndGameStatsPanel::WireFields(Wirer& wirer) {
    WIRE(DmgDoneBtn, DmgTakenBtn, HealingTakenBtn, Title, Left, Right);
}

void EndGameStatsPanel::Show(GameManager& manager) {
    _battle = manager;
    PanelBase::Show();
    Refresh(EndGameStatDataType::DamageDone);
    for (const Page& page : pages) (this->*page.Tab)->SetAction(*this, [this, type = page.Type] { Refresh(type); });
}

void EndGameStatsPanel::Refresh(EndGameStatDataType type) {
    for (const Page& page : pages) {
        (this->*page.Tab)->SetTint(page.Type == type ? selectedTab : Color::White);
        if (page.Type == type) Title->SetCaption(page.Title);
    }
    Display(*_battle->EndGameStats, type, Team::Left, Left);
    Display(*_battle->EndGameStats, type, Team::Right, Right);
}

}  // namespace game
