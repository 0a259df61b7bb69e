/*
 * Fills BoxStyle and Surface from attributes, and draws a surface as a single styled rectangle.
 * Lengths keep their unit when read, because a share can only be resolved once layout knows the
 * room. Some fields keep their present value when the attribute is absent, so defaults set before
 * reading survive; others are overwritten by each read. Malformed edges and a zoom that is not
 * above 0 end the reading with a ContentError.
 */
#include "engine/ui/box_style.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/content/element.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

Length ParseLength(std::string_view text) {
    if (text == "auto") return {};
    // A plain number turns into a fixed length through Length's constructor, while "50%" becomes a
    // share of 0.5.
    return text.ends_with('%') ? Length::Percent(ParseFloat(text.substr(0, text.size() - 1))) : ParseFloat(text);
}

void ReadLength(const Attributes& attributes, std::string_view name, Length& length) {
    if (const std::string* text = attributes.Find(name)) length = ParseLength(*text);
}

Edges ReadEdges(const Attributes& attributes, std::string_view name) {
    const std::vector<float> sides = attributes.Floats(name);
    if (sides.empty()) return {};
    // Four numbers go clockwise from the top. Two are vertical and then horizontal, so "6 12" puts
    // 6 at the top and bottom and 12 at the sides; a single number is both front and back.
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    if (sides.size() > 2) throw ContentError(fmt::format("'{}' takes one, two or four numbers", name));
    return {sides.front(), sides.back(), sides.front(), sides.back()};
}

std::optional<Align> ReadAlign(const Attributes& attributes, std::string_view name) {
    // Absence is kept apart from "start", so that the parent's alignment or the flow's default can
    // still apply.
    if (!attributes.Has(name)) return std::nullopt;
    return attributes.Choice(name, {"start", "center", "end", "stretch"}, Align::Start);
}

}  // namespace

Length Length::Percent(float percent) {
    Length share{percent / 100};
    // The constructor has marked the value as fixed, so the unit has to be set after it.
    share.Kind = Unit::Share;
    return share;
}

Rect Edges::Inside(const Rect& outer) const {
    // Edges wider than the rectangle leave a size of 0, never a negative one.
    const Vec2 size = glm::max(outer.Size() - Total(), 0.0f);
    return {outer.X + Left, outer.Y + Top, size.x, size.y};
}

void BoxStyle::Read(const Attributes& attributes) {
    // One word sets both axes. "width" and "height" are read afterwards and so win over "size".
    if (const auto size = attributes.Words("size"); !size.empty()) {
        Width = ParseLength(size.front());
        Height = ParseLength(size.back());
    }
    ReadLength(attributes, "width", Width);
    ReadLength(attributes, "height", Height);
    MinSize = {attributes.Float("minWidth"), attributes.Float("minHeight")};
    MaxSize = {attributes.Float("maxWidth", MaxSize.x), attributes.Float("maxHeight", MaxSize.y)};
    Aspect = attributes.Float("aspect");
    Grow = attributes.Float("grow");
    Zoom = attributes.Float("zoom", 1);
    // Written as a negation so that NaN is refused as well. Layout divides by Zoom.
    if (!(Zoom > 0)) throw ContentError("'zoom' must be above 0");
    Margin = ReadEdges(attributes, "margin");
    AnchoredAt = attributes.Choice("anchor",
                                   {"none", "fill", "top-left", "top", "top-right", "left", "center", "right",
                                    "bottom-left", "bottom", "bottom-right", "point"},
                                   Anchor::None);
    ReadLength(attributes, "x", X);
    ReadLength(attributes, "y", Y);
    AlignSelf = ReadAlign(attributes, "alignSelf");

    // Falls back to the present flow and not to Stack, so a flow chosen beforehand holds unless
    // the attribute is given.
    ChildFlow = attributes.Choice("flow", {"stack", "row", "column", "grid"}, ChildFlow);
    Padding = ReadEdges(attributes, "padding");
    Gap = attributes.GetVec2("gap");
    AlignChildren = ReadAlign(attributes, "align");
    JustifyChildren = attributes.Choice("justify", {"start", "center", "end", "between", "evenly"}, Justify::Start);
    Wraps = attributes.Bool("wrap");
    Columns = attributes.Int("columns");
    Cell = attributes.GetVec2("cell");
}

void Surface::Read(const Attributes& attributes, std::string_view prefix) {
    // With the prefix "selected", "borderWidth" becomes "selectedBorderWidth"; without one the
    // name stays as it is.
    const auto name = [prefix](std::string plain) {
        if (!prefix.empty()) plain.front() = static_cast<char>(std::toupper(plain.front()));
        return plain.insert(0, prefix);
    };
    // A single colour is both first and last, which gives a plain fill; two make the top and
    // bottom differ.
    if (const auto colors = attributes.Words(name("background")); !colors.empty()) {
        Top = ParseColor(colors.front());
        Bottom = ParseColor(colors.back());
    }
    Border = attributes.GetColor(name("border"), Border);
    BorderWidth = attributes.Float(name("borderWidth"), BorderWidth);
    Radius = attributes.Float(name("radius"), Radius);
    Shadow = attributes.Float(name("shadow"), Shadow);
    Glow = attributes.GetColor(name("glow"), Glow);
    Covered = attributes.Float(name("covered"), Covered);
}

void Surface::Paint(DrawList& list, const Rect& rect, float opacity, std::optional<Rect> hidden) const {
    // A shadow alone draws nothing: it needs a fill, a border or a glow to go with.
    if (!IsFilled() && Border.A <= 0 && Glow.A <= 0) return;
    RectStyle style{.Fill = Top, .Radius = Radius, .Hidden = hidden};
    if (Bottom != Top) style.Fill2 = Bottom;
    if (Border.A > 0) {
        style.BorderColor = Border;
        style.BorderWidth = BorderWidth;
    }
    // A glow takes the place of the shadow, spreads at least 12 and stays centred. A plain shadow
    // drops by half its spread, so 8 moves it down by 4.
    if (Glow.A > 0) {
        style.ShadowColor = Glow;
        style.ShadowBlur = std::max(Shadow, 12.0f);
    } else if (Shadow > 0) {
        style.ShadowColor = Color::Black.WithAlpha(0.5f);
        style.ShadowBlur = Shadow;
        style.ShadowOffset = {0, Shadow / 2};
    }
    // The box's own fade leaves its cover as it is; that of a box around both would show what the cover hides.
    if (Covered > 0 && list.Opacity() >= opacity * 0.999f) style.CoveredWithin = Covered;
    list.AddRect(rect, style);
}

}  // namespace engine
