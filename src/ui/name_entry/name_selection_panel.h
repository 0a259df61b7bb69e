#pragma once

#include "core/panels/panel_base.h"

namespace game {

/// Asks a new player for a name, and checks it before the server hears of it.
class NameSelectionPanel : public PanelBase {
public:
    void Show(MainScreenManager& manager) override;
    void Show(MainScreenManager& manager, Action onClose);

    /// The first forbidden character that the name holds, in the order of the list of them.
    static std::optional<char> ValidateSanitize(std::string_view name);

    Handle<Button> Submit;
    Handle<InputField> Input;
    WIRED(Submit, Input)

private:
    void OnClose() override;
    void SubmitName();

    Action _onClose;
};

}  // namespace game
