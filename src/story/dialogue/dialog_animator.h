#pragma once

#include "core/prelude.h"
#include "story/dialogue/script_line.h"

namespace game {

class DialogModeler;
class IManager;

/// Plays a conversation over the scene, in place of its interface. Layout: `Dialogue`.
class DialogAnimator : public Component, public PointerHandler {
public:
    /// `finished` runs once, when the last line has been tapped away or the player skips.
    void Show(std::string_view script, IManager& manager, Action finished);

    bool IsTyping() const { return _typing.IsRunning(); }

    /// Hidden while a conversation runs.
    Handle<Node> BattleFloor{SetInCode};

    Handle<Label> TextBox, LeftSideName;
    Handle<game::DialogModeler> DialogModeler;
    Handle<Button> SkipBtn;
    void WireFields(Wirer& wirer);

private:
    void OnPointerClick(const Press&) override;
    void PlayLine();
    Routine Type(ScriptLine line);
    void SkipText();
    void NextLine();
    void Complete();
    void FireEvent(ScriptEvent event, PortraitSide side) const;
    void CoverScene(bool isCovered);

    Handle<IManager> _manager{SetInCode};
    std::vector<ScriptLine> _lines;
    size_t _index = 0;
    TaskHandle _typing;
    Action _finished;
};

}  // namespace game
