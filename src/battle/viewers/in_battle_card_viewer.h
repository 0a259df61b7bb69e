#pragma once

#include "core/panels/panel_base.h"

namespace game {

class FloorBlock;
class GameManager;
class HeroDetailedFrame;

/// Shows a card or a hand hero large and, if it can be played now, offers its targets and sends the choice.
class InBattleCardViewer : public PanelBase {
public:
    /// Each tells whether it opened, which it does not while a unit's viewer is open.
    bool Show(const Shared<Card>& card, GameManager& manager, bool isUsable = false);
    bool Show(const Shared<Hero>& hero, GameManager& manager, HeroDetailedFrame& frame);

    /// Lights the empty blocks that pass the test and gives each the action. Returns them in grid order.
    std::vector<FloorBlock*> OfferBlocks(const std::function<bool(const FloorBlock&)>& test,
                                         const std::function<void(const FloorBlock&)>& choose);
    /// Whether something is on offer.
    bool IsAiming() const { return Hint->IsActive(); }

    /// Taps the target that the tutorial points at; unset when there is none. Call a copy: running it clears it.
    Action TutorialEvent;
    Handle<Node> TutorialTarget{SetInCode};

    Handle<Node> Content;
    Handle<Label> Hint;
    WIRED(Content, Hint)

private:
    static bool CheckForDisruptivePanels(const GameManager& manager);
    bool Open(GameManager& manager);
    void OnClose() override;
    void OfferUnits(const Shared<Card>& card);
    void ShowHint(std::string_view text);
    void ClickCallback(int32_t heroElementId, const Shared<Card>& card);
    void Place(const Hero& hero, HeroDetailedFrame& frame, const FloorBlock& block);

    Handle<GameManager> _battle{SetInCode};
};

}  // namespace game
