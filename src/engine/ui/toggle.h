#pragma once

#include "engine/ui/button.h"

namespace engine {

/// Whether a change that code makes reaches the control's listeners.
enum class Notify { No, Yes };

/// A button that stays on or off: a check box, a radio button or a tab.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return IsSelected(); }
    /// Turning one on turns the rest of its group off first.
    void SetOn(bool on, Notify notify = Notify::Yes);

protected:
    void Configure(const Attributes& attributes) override;
    void Paint(DrawList& list, const Rect& rect) override;
    void OnClicked() override;

private:
    enum class Mark { None, Check, Radio };

    Surface _markSurface;
    Color _markColor;
    Mark _mark = Mark::None;
};

/// Lets only one of the toggles below its node be on.
class ToggleGroup : public Component {
public:
    /// The position, among the group's toggles, of the one that is on; -1 for none.
    int SelectedIndex() const;
    std::vector<Toggle*> Toggles() const;

    /// Whether a tap may turn off the one that is on.
    bool AllowsNone = false;

protected:
    void Configure(const Attributes& attributes) override;
};

}  // namespace engine
