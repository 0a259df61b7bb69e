#pragma once

#include "core/net/reply_handlers.h"
#include "model/messages/social_messages.h"
#include "ui/navigation/large_button_navigation.h"

namespace game {

class CurrencyHolder;
class RewardHolder;
class SocialObject;
struct SavedLineUp;

/// A ranking with the rewards of its places, and the way into the lobby of the battle that it ranks.
class RankingPanel : public PanelBase {
public:
    static constexpr size_t RowLimit = 50;

    Handle<Button> FightBtn;
    Handle<game::CurrencyHolder> CurrencyHolder;
    Prefab<SocialObject> RowTemplate;
    Handle<Node> SocialHolder;
    Handle<RewardHolder> firstPlace, secondPlace, thirdPlace, fourthPlace, fifthPlace, sixthPlace;
    void WireFields(Wirer& wirer);

protected:
    void Open(MainScreenManager& manager, const char* levelId, BattleMode mode, const SavedLineUp& lineUp);
    /// Appends a row, whose tap opens the player's popup.
    template <class Record>
    void AddRow(const Shared<Record>& record) const;
    /// Strips for which there is no tier stay empty.
    void SetRewards(const List<Shared<Quest>>& rewards) const;
};

/// The duellists by their points.
class ArenaPanel : public RankingPanel {
public:
    using PanelBase::Show;
    void Show(MainScreenManager& manager) override;
    void Callback(List<Shared<ArenaRecord>> records, const List<Shared<Quest>>& rewards) const;
};

/// The world boss's health, and its challengers by the damage that they have done.
class WorldBossPanel : public RankingPanel {
public:
    using PanelBase::Show;
    void Show(MainScreenManager& manager) override;
    void Callback(List<Shared<WorldBossRecord>> records, const List<Shared<Quest>>& rewards) const;

    Handle<Label> BossHealth;
    WIRED(BossHealth)
};

/// The hub's button that opens the arena in place of a page.
class ArenaLargeNavigationButton : public LargeButtonNavigationButton {
    void OnPointerClick(const Press&) override;
};

/// The same for the world boss.
class WorldBossLargeNavigationButton : public LargeButtonNavigationButton {
    void OnPointerClick(const Press&) override;
};

/// Fills the arena, if it is still open.
class ArenaRecordsEvent : public ReplyEvent<ArenaRecordsModel> {
    void OnHome(const Model& ranking, const Sender&, MainScreenManager& manager) override;
};

/// Fills the world boss's screen, if it is still open.
class WorldBossRecordsEvent : public ReplyEvent<WorldBossRecordsModel> {
    void OnHome(const Model& ranking, const Sender&, MainScreenManager& manager) override;
};

}  // namespace game
