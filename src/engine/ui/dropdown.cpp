/*
 * Extends the button with a list of options that opens as a separate node under the scene's root.
 * A click builds the list from a layout, fills it with one button for each option and places it
 * beside the dropdown. Choosing an option closes the list and goes through `SetValue`, which
 * updates the caption and tells the listeners. `_list` holds the open list, and the selected look
 * marks that it is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/content/element.h"
#include "engine/render/draw_list.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {

void Dropdown::Configure(const Attributes& attributes) {
    Button::Configure(attributes);
    _options = OptionList::Read(attributes);
    // The options must be read first, because the index is limited to their count. Configuring
    // notifies nobody.
    SetValue(attributes.Int("value"), Notify::No);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list would still show the old options. The index is kept as far as the new count
    // allows, without notice even if it changes.
    CloseList();
    _options = {std::move(options)};
    SetValue(_value, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
    // With three options, 7 becomes 2. With none the upper limit is -1, and the outer `max` brings
    // the index back to 0; `std::clamp` would not allow such limits.
    index = std::max(0, std::min(index, _options.Count() - 1));
    const bool hasChanged = index != std::exchange(_value, index);
    // Runs even for an unchanged index, since the option's text may be another one now.
    Retranslate();
    if (hasChanged && notify == Notify::Yes) OnValueChanged(index);
}

void Dropdown::Retranslate() {
    SetText(_options.TextOf(_value));
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The list does not hang below this node, so it would stay on the screen if it were not closed
    // here.
    CloseList();
}

void Dropdown::CloseList() {
    // The handle is emptied before the node is destroyed, so a nested call finds nothing left to
    // close.
    if (_list) std::exchange(_list, nullptr)->Destroy();
    SetSelected(false);
}

void Dropdown::OnClicked() {
    CloseList();
    if (_options.Count() == 0) return;
    SetSelected(true);
    _list = Instantiate("DropdownList", World::Current().Root());
    _list->Get<PointerEvents>().Up.Add(*this, [this](const Press&) { CloseList(); });
    auto& view = *_list->FindInChildren<ScrollView>();
    for (int index = 0; index < _options.Count(); ++index) {
        auto& option = Instantiate("Button", {{"class", "flat dropdown-option"}}, view.GetNode()).Get<Button>();
        option.SetText(_options.TextOf(index));
        option.SetSelected(index == _value);
        option.SetAction(*this, [this, index] {
            // Closed first, so listeners to the new value find the list gone and may open
            // something else.
            CloseList();
            SetValue(index);
        });
        if (index == _value) view.ScrollTo(option);
    }
    PlaceList(view);
}

/// Below the button, or above it where there is more room.
void Dropdown::PlaceList(Box& list) {
    constexpr float gap = 6;
    const Rect button = ScreenRect();
    const float below = GetCanvas().Size().y - button.Bottom();
    // Down if the list fits with a gap at both ends, or if there is at least as much room as
    // above. With a button from 500 to 540 on a screen 720 high, 180 units are left below: a list
    // of 150 needs 162 and opens down, one of 200 needs 212 and opens up.
    const bool opensDown = below >= std::min(button.Y, list.ScreenRect().Height + 2 * gap);
    BoxStyle& style = list.EditStyle();
    style.Width = button.Width;
    // A list longer than the room is limited to it, less a gap at the button and one at the
    // screen's edge.
    style.MaxSize.y = std::min(style.MaxSize.y, (opensDown ? below : button.Y) - 2 * gap);
    list.PlaceAt(opensDown ? Anchor::TopLeft : Anchor::BottomLeft, button.X,
                 opensDown ? button.Bottom() + gap : button.Y - gap - GetCanvas().Size().y);
}

void Dropdown::Paint(DrawList& list, const Rect& rect) {
    // The tip of an arrow pointing down. It takes the caption's colour, so it follows tint and
    // selection.
    const Vec2 tip{rect.Right() - 24, rect.Center().y + 4};
    for (const float side : {-7.0f, 7.0f}) list.AddLine(tip + Vec2{side, -7}, tip, 3, Caption().GetColor());
}

}  // namespace engine
