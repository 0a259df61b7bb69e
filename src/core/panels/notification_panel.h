#pragma once

#include "core/panels/panel_base.h"

namespace game {

class IManager;
class RewardHolder;

/// The message dialog, which a tap anywhere closes. Texts are shown as given.
class NotificationPanel : public PanelBase, public PointerHandler {
public:
    /// `red` marks a failure.
    void Show(IManager& manager, std::string title, std::string message, bool red = false);
    /// With a strip of what was gained.
    void Show(std::string title, std::string message, const List<Shared<Reward>>& rewards, IManager& manager,
              const List<Shared<Equipment>>& equipmentGained = {});
    /// Only sets the message, to that of a level reached.
    void Show(std::string_view level);

    Handle<Label> Message, Title;
    Handle<Box> ShadowLeft, ShadowRight;
    OptionalHandle<game::RewardHolder> RewardHolder;
    void WireFields(Wirer& wirer);

protected:
    static constexpr Color Blue = Color::Bytes(21, 163, 238);
    static constexpr Color Red = Color::Bytes(238, 56, 21);

private:
    void OnPointerClick(const Press&) override { Close(); }
};

}  // namespace game
