/*
 * Shows plain or rich text and keeps one computed layout for measuring, painting and checking.
 * SetText, SetRichText and SetCaption all lead to Show, which discards that layout when the
 * content differs. LayoutWithin rebuilds it on demand for the room it is given. EmptyNote adds a
 * check on each late frame that hides the label while its list has items.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include "engine/render/draw_list.h"
#include "engine/scene/wirer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/virtual_list.h"

namespace engine {
namespace {

/// Rounding on the way through layout must not make a text wrap.
constexpr float slack = 0.05f;
constexpr float smallestReadableSize = 14;
constexpr Color outlineColor = Color::Bytes(12, 15, 24);

}  // namespace

// Face, size and both alignments keep their present values when the attribute is absent, so
// defaults can be set beforehand.
void LabelStyle::Read(const Attributes& attributes) {
    Font.Face = attributes.Choice("font", {"body", "title"}, Font.Face);
    Font.Size = attributes.Float("fontSize", Font.Size);
    Font.IsBold = attributes.Bool("bold");
    Font.IsItalic = attributes.Bool("italic");
    Font.Align = attributes.Choice("textAlign", {"left", "center", "right"}, Font.Align);
    Font.LineSpacing = attributes.Float("lineSpacing", 1);
    Ink = attributes.GetColor("color");
    MinFontSize = attributes.Float("minFontSize");
    Outline = attributes.Float("outline");
    MaxLines = attributes.Int("lines");
    VerticalAlign = attributes.Choice("verticalAlign", {"start", "center", "end"}, VerticalAlign);
    IsCaptionRich = attributes.Bool("rich");
    IsCaptionTranslated = attributes.Bool("translate", true);
    MayBeCut = attributes.Bool("ellipsis");
}

void Label::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    // The style comes first because SetCaption depends on its translation and markup settings.
    _look.Read(attributes);
    if (const std::string* caption = attributes.Find("text")) SetCaption(*caption);
}

void Label::SetText(std::string text) {
    // Forgetting the caption keeps a later change of language from overwriting this text.
    _caption.reset();
    Show(std::move(text), std::nullopt);
}

void Label::SetRichText(RichText text) {
    _caption.reset();
    std::string plain = text.PlainText();
    Show(std::move(plain), std::move(text));
}

void Label::SetCaption(std::string caption) {
    std::string shown = _look.IsCaptionTranslated ? GetCanvas().Translate(caption) : caption;
    if (_look.IsCaptionRich) {
        SetRichText(Rich(Markup::Trusted(shown)));
    } else {
        SetText(std::move(shown));
    }
    // Stored last, since the setters above clear it.
    _caption = std::move(caption);
}

void Label::Retranslate() {
    if (_caption) SetCaption(*_caption);
}

void Label::Show(std::string text, std::optional<RichText> rich) {
    // Equal content keeps its layout and costs no new arrangement.
    if (text == _text && rich == _rich) return;
    _text = std::move(text);
    _rich = std::move(rich);
    _layout.reset();
    Relayout();
}

void Label::SetColor(Color color) {
    // Colour does not affect measurements, so a repaint is enough.
    if (color != std::exchange(_look.Ink, color)) Repaint();
}

void Label::SetLabelStyle(const LabelStyle& style) {
    _look = style;
    _layout.reset();
    Relayout();
}

void Label::SetFontSize(float size) {
    // The size is already stored by the exchange; passing the style back drops the old layout.
    if (size != std::exchange(_look.Font.Size, size)) SetLabelStyle(_look);
}

// The returned reference holds only until the layout is next rebuilt or dropped. A layout made for
// 200 by 50 that uses 80 by 20 also serves a room of 100 by 30, but not one 60 wide. A larger room
// rebuilds it, as wrapped or shrunken text might then spread out.
const TextLayout& Label::LayoutWithin(Vec2 room) const {
    room += slack;
    // Taking away room that the text did not use changes nothing.
    const bool isKept = _layout && (room == _layoutRoom || (glm::all(glm::lessThanEqual(room, _layoutRoom)) &&
                                                            glm::all(glm::lessThanEqual(_layout->Size(), room))));
    if (isKept) return *_layout;
    const float size = _look.Font.Size;
    // By default text may shrink to 60 percent, but not below 14: size 30 stops at 18 and size 20
    // at 14. Size 12 stays at 12, because the limit below never exceeds the font size.
    const float smallest = _look.MinFontSize > 0 ? _look.MinFontSize : std::max(smallestReadableSize, size * 0.6f);
    TextLimits limits{.Width = room.x, .Height = room.y, .MinSize = std::min(smallest, size)};
    if (_look.MaxLines > 0) limits.Lines = _look.MaxLines;
    _layoutRoom = room;
    return _rich ? _layout.emplace(*_rich, _look.Font, limits) : _layout.emplace(_text, _look.Font, limits);
}

const TextLayout& Label::Layout() const {
    // Padding larger than the box leaves a room of zero, not a negative one.
    return LayoutWithin(glm::max(Size() - Style().Padding.Total(), 0.0f));
}

Vec2 Label::TextOrigin() const {
    const Vec2 spare = Size() - Style().Padding.Total() - Layout().Size();
    // The alignments serve as numbers of halves, so their enumerators must stay in the order
    // start, center, end. With 40 to spare, center shifts the text by 20 and end by 40.
    const Vec2 halves{static_cast<int>(_look.Font.Align), static_cast<int>(_look.VerticalAlign)};
    return Style().Padding.Start() + spare * halves / 2.0f;
}

float Label::ContentWidth() {
    // Without limits nothing wraps, which gives the natural width.
    return LayoutWithin(Vec2{TextLimits::none}).Size().x;
}

float Label::ContentHeight(float width) {
    return LayoutWithin({width, TextLimits::none}).Size().y;
}

void Label::Paint(DrawList& list, const Rect&) {
    // The outline takes the ink's alpha, so both fade together.
    if (!_text.empty())
        list.AddText(TextOrigin(), Layout(), {_look.Ink, outlineColor.WithAlpha(_look.Ink.A), _look.Outline});
}

// An empty result means that nothing is wrong.
std::string Label::Fault() const {
    if (_text.empty()) return {};
    if (Layout().IsCut() && !_look.MayBeCut) return fmt::format("\"{}\" is cut short", _text);
    // A line's box is higher than its letters.
    const float leeway = _look.Font.Size / 4;
    const Vec2 origin = TextOrigin();
    const Vec2 size = Layout().Size();
    const Rect bounds = Rect{0, 0, Size().x, Size().y};
    // At size 20 the rectangle shrinks by 5 on each side before it is compared.
    const Rect ink = Rect{origin.x, origin.y, size.x, size.y}.Grown(-leeway);
    const bool spills = ink.Y < bounds.Y || ink.Bottom() > bounds.Bottom() || SpillsOut(ink);
    return spills ? fmt::format("\"{}\" overflows its box", _text) : "";
}

void EmptyNote::Configure(const Attributes& attributes) {
    Label::Configure(attributes);
    if (!attributes.Has("for")) throw ContentError("an EmptyNote needs the attribute 'for'");
}

void EmptyNote::OnCreate() {
    Wirer{GetNode(), *GetNode().Source()}.Wire("for", _list);
}

void EmptyNote::OnLateFrame() {
    // A virtual list is asked for its own count instead of having its child nodes examined.
    const auto* recycling = _list ? _list->Find<VirtualList>() : nullptr;
    const bool hasItems =
        recycling ? recycling->Count() > 0 : _list && std::ranges::any_of(_list->Children(), [this](const Node* child) {
                                                 return child != &GetNode() && child->IsActive();
                                             });
    // Only the opacity changes, so the node stays active. A missing list counts as empty.
    SetOpacity(hasItems ? 0 : 1);
}

}  // namespace engine
