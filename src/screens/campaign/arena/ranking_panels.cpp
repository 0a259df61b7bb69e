/*
 * Runs the two ranking screens, arena and world boss, from request to rows. Show opens the panel,
 * wires the fight button and sends a request; the reply reaches the matching event, which passes
 * it to Callback only while the panel is active. Callback clears the old rows, sorts and cuts the
 * records, then fills the rows and the reward strips. The base class holds what both screens
 * share.
 */
#include "screens/campaign/arena/ranking_panels.h"

#include "core/home/main_screen_manager.h"
#include "core/translation/translate.h"
#include "model/records/quest.h"
#include "model/records/rankings.h"
#include "screens/campaign/lobby/lobby_requests.h"
#include "screens/campaign/map/level_ids.h"
#include "social/players/social_object.h"
#include "ui/prices/currency_holder.h"
#include "ui/rewards/reward_holder.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

/// The best first; equal scores keep their order.
template <class Record>
void KeepBest(List<Shared<Record>>& records, int32_t Record::*score) {
    std::ranges::stable_sort(records, std::greater{}, [score](const auto& record) { return (*record).*score; });
    // The minimum lets the list only shrink; a plain resize to 50 would pad a short ranking with
    // null records, and using one throws.
    records.resize(std::min(records.size(), RankingPanel::RowLimit));
}

}  // namespace

void RankingPanel::WireFields(Wirer& wirer) {
    WIRE(FightBtn, CurrencyHolder, RowTemplate, SocialHolder);
    WIRE(firstPlace, secondPlace, thirdPlace, fourthPlace, fifthPlace, sixthPlace);
}

void RankingPanel::Open(MainScreenManager& manager, const char* levelId, BattleMode mode, const SavedLineUp& lineUp) {
    PanelBase::Show(manager);
    // The line-up is read at the tap, not when the panel opens, so it reflects the heroes owned by
    // then. Only the pointer `levelId` is captured, so its text must outlive the button's action.
    FightBtn->SetAction(*this, [&manager, levelId, mode, lineUp] {
        UiContainer::Sfx(manager, "Button2");
        RequestLobby(manager, levelId, mode, NewLobby, lineUp.Load(*manager.Player));
    });
    CurrencyHolderSetup(levelId, *manager.Player, *CurrencyHolder, *FightBtn);
}

template <class Record>
void RankingPanel::AddRow(const Shared<Record>& record) const {
    SocialObject& row = RowTemplate.Instantiate(*SocialHolder);
    row.RefreshData(*record);
    // The new row is already a child here, so the first gets place 1. The holder must be cleared
    // before a ranking is filled in, or the numbers would run on.
    row.SetPlace(SocialHolder->ChildCount());
    row.OnClick = [manager = _manager, record] {
        manager->PlayerViewerPopup->Show(*record, std::make_shared<SocialPlayerPopup>(*manager, record->PlayerId));
    };
}

void RankingPanel::SetRewards(const List<Shared<Quest>>& rewards) const {
    size_t tier = 0;
    for (const auto& strip : {firstPlace, secondPlace, thirdPlace, fourthPlace, fifthPlace, sixthPlace}) {
        // Emptied first, as the strip may still show the last reply's reward. With four tiers, the
        // fifth and sixth strips stay empty.
        strip->Empty();
        if (tier < rewards.size() && rewards[tier]) {
            strip->Show(rewards[tier]->RewardPool, *_manager, /*duplicates=*/true, /*showExp=*/true);
        }
        ++tier;
    }
}

void ArenaPanel::Show(MainScreenManager& manager) {
    Open(manager, ArenaLevel, BattleMode::Duel, ArenaSave);
    manager.Send(ArenaRecordsModel{});
}

void ArenaPanel::Callback(List<Shared<ArenaRecord>> records, const List<Shared<Quest>>& rewards) const {
    SocialHolder->DestroyChildren();
    FightBtn->SetInteractable(true);
    KeepBest(records, &ArenaRecord::Points);
    for (const auto& record : records) AddRow(record);
    SetRewards(rewards);
}

void WorldBossPanel::Show(MainScreenManager& manager) {
    Open(manager, WorldBossLevel, BattleMode::WorldBoss, WbSave);
    manager.Send(WorldBossRecordsModel{});
}

void WorldBossPanel::Callback(List<Shared<WorldBossRecord>> records, const List<Shared<Quest>>& rewards) const {
    const auto isBoss = [](const auto& record) { return record->PlayerId == "Boss"; };
    // The boss comes as one more record, whose Damage is read as its remaining health. It is
    // looked up before KeepBest, which could cut it off the end.
    const Shared<WorldBossRecord> boss = records.Find(isBoss);
    if (boss) BossHealth->SetText(Translate::String("Boss Health Remaining: ") + std::to_string(boss->Damage));
    // A reply without a boss record leaves the fight open; a boss at 0 closes it.
    FightBtn->SetInteractable(!boss || boss->Damage > 0);

    SocialHolder->DestroyChildren();
    KeepBest(records, &WorldBossRecord::Damage);
    for (const auto& record : records) {
        if (!isBoss(record)) AddRow(record);
    }
    SetRewards(rewards);
}

void ArenaLargeNavigationButton::OnPointerClick(const Press&) {
    Manager->UiContainer->ArenaPanel->Show(*Manager);
}

void WorldBossLargeNavigationButton::OnPointerClick(const Press&) {
    Manager->UiContainer->WorldBossPanel->Show(*Manager);
}

void ArenaRecordsEvent::OnHome(const Model& ranking, const Sender&, MainScreenManager& manager) {
    const ArenaPanel& panel = *manager.UiContainer->ArenaPanel;
    if (panel.IsActive()) panel.Callback(ranking.Records, ranking.Rewards);
}

void WorldBossRecordsEvent::OnHome(const Model& ranking, const Sender&, MainScreenManager& manager) {
    const WorldBossPanel& panel = *manager.UiContainer->WorldBossPanel;
    if (panel.IsActive()) panel.Callback(ranking.Records, ranking.Rewards);
}

}  // namespace game
