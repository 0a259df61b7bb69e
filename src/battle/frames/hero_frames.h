#pragma once

#include "core/prelude.h"

namespace game {

class AttackTypeIndicatorIcon;
class BaseHero;
class GameManager;

/// One hero's portrait at the top of the battle screen: its wait while in the hand, and then its health and cards.
class HeroDetailedFrame : public Component, public PointerHandler {
public:
    void Assign(const Hero& hero);
    /// For a hero in the hand.
    void Refresh(const Hero& hero);
    /// For a unit on the field.
    void Refresh(GameManager& manager, const BaseHero& unit);
    void SetHealth(float fraction);
    void HideReadyCheck() { CooldownHolder->SetActive(false); }
    void Died();
    void Revive();
    bool IsDead() const { return DeadObject->IsActive(); }

    Action OnClick;
    /// The hero's template; 0 while the frame is empty.
    int32_t HeroId = 0;
    int32_t ElementId = 0;
    /// Its unit has gone back to the hand, whose next refresh fills the frame again.
    bool RequiresReassign = false;

    Handle<Image> Avatar, BuffCardHolder, EnchantCardHolder, SupportCardHolder, ClassCardHolder;
    Handle<Label> LevelText, CooldownText, HeroHpText;
    Handle<Node> CooldownHolder, ReadyObject, StatusHolder, DeadObject;
    Handle<FillBar> HealthProgress;
    Handle<AttackTypeIndicatorIcon> AttackTypeIndicator;
    void WireFields(Wirer& wirer);
    /// The health text's colours, from healthy to nearly dead.
    Color Health1, Health2, Health3, Health4, Health5;
    CONFIGURED(Health1, Health2, Health3, Health4, Health5)

private:
    void OnPointerClick(const Press&) override;
    void ShowActiveCards(const std::vector<Shared<Card>>& cards);
    void ClearCards();

    /// What the status icons show.
    std::vector<Shared<Card>> _statuses;
};

/// One side's frames. The player's own are also the hero hand.
class HeroFrameHolder : public Component {
public:
    /// Lays the frames out, the first time that it is called.
    void Assign(const List<Shared<Hero>>& heroes, bool withAdditive);
    /// Gives a newcomer a frame, in place of any earlier newcomer of its template. Null for a summon, or if none is
    /// free.
    HeroDetailedFrame* AssignAdditive(const Shared<Hero>& hero);
    void RefreshHeroHand(GameManager& manager, const List<Shared<Hero>>& hand);
    void RefreshHeroPanels(GameManager& manager, const std::vector<Handle<BaseHero>>& units);

    /// Each gives null if there is none.
    HeroDetailedFrame* GetHeroFrame(int32_t elementId) const;
    HeroDetailedFrame* GetFirstHeroFrame() const;

    /// Two groups of hidden frames; the second is for a large hero hand, which the enemy's side never shows.
    Handle<Node> MainFrames;
    OptionalHandle<Node> MaximizedFrames;
    WIRED(MainFrames, MaximizedFrames)

private:
    void OnCreate() override { Use(*MainFrames); }
    void Use(Node& group);

    /// Those of the group in use.
    std::vector<Handle<HeroDetailedFrame>> _frames;
    /// The newcomers.
    std::vector<Shared<Hero>> _heroes;
    bool _init = false;
    /// Whose units get a frame when they have none.
    std::optional<std::string> _playerId;
};

}  // namespace game
