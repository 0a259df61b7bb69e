/*
 * Turns a number in a range into a knob's place on a track, and a pointer's place back into a
 * number. Clicks and drags go through MoveKnobTo to SetValue, which snaps, clamps, repaints and
 * notifies. With options, the range becomes their indices in steps of 1, and a label beside the
 * track shows the chosen name.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/content/element.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float knobSize = 28;
constexpr float trackHeight = 10;
constexpr float optionWidth = 132;

}  // namespace

void Slider::Configure(const Attributes& attributes) {
    Control::Configure(attributes);
    _fill = attributes.GetColor("fill");
    _track.Read(attributes, "track");
    _knob.Read(attributes, "knob");
    _optionStyle.Read(attributes);
    SetRange(attributes.Float("min"), attributes.Float("max", 1), attributes.Float("step"));
    if (attributes.Has("options")) UseOptions(OptionList::Read(attributes));
    // Comes last, because the value is fitted to the range and step, which options replace.
    SetValue(attributes.Float("value"), Notify::No);
}

void Slider::SetValue(float value, Notify notify) {
    if (std::isnan(value)) value = _min;
    // Steps count from the minimum. With 0 to 10 by 4, 9 becomes 8, but 10 rounds up to 12, so the
    // clamp has to follow.
    if (_step > 0) value = _min + std::round((value - _min) / _step) * _step;
    value = std::clamp(value, _min, _max);
    if (value == std::exchange(_value, value)) return;
    Repaint();
    Retranslate();
    if (notify == Notify::Yes) OnValueChanged(value);
}

void Slider::SetRange(float min, float max, float step) {
    _min = min;
    _max = std::max(min, max);
    _step = step;
    SetValue(_value, Notify::No);
    Repaint();
}

void Slider::SetOptions(std::vector<std::string> options) {
    UseOptions({std::move(options)});
}

void Slider::UseOptions(OptionList options) {
    _options = std::move(options);
    if (!_optionLabel) {
        _optionLabel = GetNode().AddChild("").Add<Label>();
        _optionLabel->SetLabelStyle(_optionStyle);
        _optionLabel->SetSize(optionWidth, Length::Percent(100));
        _optionLabel->PlaceAt(Anchor::Right, 0, 0);
    }
    SetRange(0, static_cast<float>(_options.Count() - 1), 1);
    // SetRange refreshes the label only if the value changes; new names at the same index need
    // this call.
    Retranslate();
}

int Slider::Index() const {
    return static_cast<int>(std::lround(_value));
}

void Slider::Retranslate() {
    if (_optionLabel) _optionLabel->SetText(_options.TextOf(Index()));
}

Rect Slider::Track() const {
    // Half a knob is left free at each end: without options, a box 300 wide has a track of 272
    // that starts at 14.
    const float width = Size().x - knobSize - (_optionLabel ? optionWidth + 8 : 0);
    return {knobSize / 2, (Size().y - trackHeight) / 2, std::max(width, 1.0f), trackHeight};
}

bool Slider::WantsDrag(const Press& press) {
    const Vec2 way = glm::abs(press.Position - press.PressPosition);
    // A mainly upright swipe is declined, so that a scrolling view above can take it.
    return IsInteractable() && way.x >= way.y;
}

void Slider::OnPointerClick(const Press& press) {
    MoveKnobTo(press);
    if (IsInteractable()) PlayClickSound();
}

void Slider::MoveKnobTo(const Press& press) {
    const Rect track = Track();
    // A pointer beyond the track's ends gives a value outside the range, which SetValue clamps.
    if (IsInteractable()) SetValue(Lerp(_min, _max, (ToLocal(press.Position).x - track.X) / track.Width));
}

void Slider::Paint(DrawList& list, const Rect&) {
    const Rect track = Track();
    const float filled = _max > _min ? track.Width * (_value - _min) / (_max - _min) : 0;
    _track.Paint(list, track);
    list.AddRect({track.X, track.Y, filled, track.Height}, {.Fill = _fill, .Radius = trackHeight});
    _knob.Paint(list, Rect{track.X + filled, track.Center().y, 0, 0}.Grown(knobSize / 2));
}

}  // namespace engine
