#pragma once

#include <string>
#include <vector>

#include "engine/ui/option_list.h"
#include "engine/ui/toggle.h"

namespace engine {

/// A knob on a track, for a number in a range or for one of a few named options.
class Slider : public Control {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// The value is brought into the range and onto a step.
    void SetValue(float value, Notify notify = Notify::Yes);
    /// A step of 0 is smooth.
    void SetRange(float min, float max, float step = 0);
    /// The value becomes an index into the options, and the chosen one is written beside the track.
    void SetOptions(std::vector<std::string> options);
    int Index() const;

    void OnPointerClick(const Press& press) override;
    bool WantsDrag(const Press& press) override;
    void OnDrag(const Press& press) override { MoveKnobTo(press); }

protected:
    void Configure(const Attributes& attributes) override;
    void Paint(DrawList& list, const Rect& rect) override;
    void Retranslate() override;

private:
    Rect Track() const;
    void MoveKnobTo(const Press& press);
    void UseOptions(OptionList options);

    OptionList _options;
    LabelStyle _optionStyle;
    Surface _track, _knob;
    Handle<Label> _optionLabel;
    Color _fill;
    float _min = 0, _max = 1, _step = 0, _value = 0;
};

}  // namespace engine
