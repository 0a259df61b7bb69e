#pragma once

#include "engine/ui/box.h"

namespace engine {

/// A bar that is partly full. Its children are drawn over the fill.
class FillBar : public Box {
public:
    /// From 0 to 1; what is not a number counts as 0.
    void SetFill(float fill);
    float Fill() const { return _fill; }
    void SetColor(Color color);
    Color GetColor() const { return _color; }

protected:
    void Configure(const Attributes& attributes) override;
    void Paint(DrawList& list, const Rect& rect) override;

private:
    enum class Side { Left, Right, Top, Bottom };

    Color _color;
    Side _from = Side::Left;
    float _fill = 0;
};

}  // namespace engine
