#pragma once

#include "core/prelude.h"
#include "model/messages/message_enums.h"

namespace game {

/// The three-state auto-play button; it goes on a `Button`.
class BtnToggle : public Component {
public:
    void Toggle(AutoBattleToggleValue value);
    /// Advances the state without running `OnClick`.
    void Toggle();
    /// What a tap does.
    void Click();

    AutoBattleToggleValue IsChecked = AutoBattleToggleValue::None;
    /// Run after a tap has advanced the state.
    Action OnClick;
    Handle<Button> Btn;
    Handle<Label> BtnName;

private:
    void OnCreate() override;
};

}  // namespace game
