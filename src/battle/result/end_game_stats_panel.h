#pragma once

#include "core/panels/panel_base.h"

namespace game {

class GameManager;
class HeroUnitFrame;
enum class EndGameStatDataType;

/// Compares what the units of both sides did and suffered. A tap anywhere closes it.
class EndGameStatsPanel : public PanelBase, public PointerHandler {
public:
    void Show(GameManager& manager);

    Handle<Button> DmgDoneBtn, DmgTakenBtn, HealingTakenBtn;
    Handle<Label> Title;
    /// Each side's four rows.
    std::vector<Handle<HeroUnitFrame>> Left, Right;
    void WireFields(Wirer& wirer);

private:
    void OnPointerClick(const Press&) override { Close(); }
    void Refresh(EndGameStatDataType type);

    Handle<GameManager> _battle{SetInCode};
};

}  // namespace game
