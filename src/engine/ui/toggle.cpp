/*
 * Uses a button's selected state as an on/off value and, in a group, turns the other toggles off
 * when one comes on. Taps and calls from code meet in SetOn. The group keeps no list of its
 * toggles but searches the nodes below it each time, so toggles may come and go.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/content/element.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float markSize = 28;
constexpr float markIndent = 4;

}  // namespace

void Toggle::Configure(const Attributes& attributes) {
    Button::Configure(attributes);
    _mark = attributes.Choice("mark", {"none", "check", "radio"}, _mark);
    _markSurface.Read(attributes, "mark");
    _markColor = attributes.GetColor("markColor");
    // Goes past SetOn, so reading a layout raises no event and leaves the rest of the group alone.
    SetSelected(attributes.Bool("on", IsSelected()));
}

void Toggle::SetOn(bool on, Notify notify) {
    if (on == IsOn()) return;
    SetSelected(on);
    if (const auto* group = GetNode().FindInParents<ToggleGroup>(); group && on) {
        for (Toggle* other : group->Toggles()) {
            // The others report off before this one reports on. Their calls pass false and so do
            // not go through the group again.
            if (other != this) other->SetOn(false, notify);
        }
    }
    if (notify == Notify::Yes) OnValueChanged(on);
}

void Toggle::OnClicked() {
    const auto* group = GetNode().FindInParents<ToggleGroup>();
    // Where the group does not allow none, a tap on the toggle that is on asks for on again, which
    // SetOn ignores.
    SetOn(!IsOn() || (group && !group->AllowsNone));
}

void Toggle::Paint(DrawList& list, const Rect& rect) {
    if (_mark == Mark::None) return;
    const Rect frame{markIndent, (rect.Height - markSize) / 2, markSize, markSize};
    Surface surface = _markSurface;
    if (_mark == Mark::Radio) surface.Radius = markSize;
    if (IsOn()) surface.Border = _markColor;
    surface.Paint(list, frame);
    if (!IsOn()) return;
    // Taking 7 off each side leaves a dot 14 wide in the frame of 28.
    if (_mark == Mark::Radio) return list.AddRect(frame.Grown(-7), {.Fill = _markColor, .Radius = markSize});
    const Vec2 corner = frame.Center() + Vec2{-2, 5.5f};
    list.AddLine(corner + Vec2{-5, -5}, corner, 3.5f, _markColor);
    list.AddLine(corner, corner + Vec2{9, -11}, 3.5f, _markColor);
}

void ToggleGroup::Configure(const Attributes& attributes) {
    AllowsNone = attributes.Bool("allowNone");
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetNode().FindAll<Toggle>(Search::IncludeInactive);
    // Toggles of a group nested below this one are found too, but belong to that group.
    std::erase_if(toggles, [this](const Toggle* one) { return one->GetNode().FindInParents<ToggleGroup>() != this; });
    return toggles;
}

int ToggleGroup::SelectedIndex() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto on = std::ranges::find_if(toggles, &Toggle::IsOn);
    return on == toggles.end() ? -1 : static_cast<int>(on - toggles.begin());
}

}  // namespace engine
