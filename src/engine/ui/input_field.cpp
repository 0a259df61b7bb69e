/*
 * Edits UTF-8 text through a caret and an anchor, two byte offsets that are equal when nothing is
 * selected. Typing, pasting and deleting go through ReplaceSelection, which changes the text,
 * moves the caret, refreshes the child label and raises OnValueChanged. Focus belongs to the
 * canvas's InputRouter: Focus and Blur only ask it for a change, and it answers by calling
 * SetFocused. A password's label holds bullets instead of the text, so OffsetAt and CaretRect
 * convert between the two kinds of offset. Moving the caret or arranging the content requests
 * Settle, which scrolls the label to bring the caret into view.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/content/element.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/text/utf8.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_router.h"

namespace engine {
namespace {

// Takes three bytes in UTF-8, so offsets in a password's label are multiples of its size.
constexpr std::string_view bullet = "•";
constexpr float caretWidth = 2;
constexpr float blinkSeconds = 1.1f;
/// Bounds what one paste can bring into a field that has no limit of its own.
constexpr int defaultLimit = 10000;

// Lit for the first 0.66 of every 1.1 seconds. MoveCaret sets the time to 0, so a caret that has
// just moved is visible.
bool IsCaretLit(float blinkTime) {
    return blinkTime < blinkSeconds * 0.6f;
}

}  // namespace

void InputField::Configure(const Attributes& attributes) {
    SetClips(true);
    Control::Configure(attributes);
    _focusColor = attributes.GetColor("focusColor");
    _limit = attributes.Int("limit");
    _content = attributes.Choice("content", {"any", "integer", "password"}, _content);
    _isMultiline = attributes.Bool("multiline");

    LabelStyle style;
    style.Read(attributes);
    // With the smallest size equal to the font size the text cannot shrink, so a long line scrolls
    // instead. The placeholder gets 0 below, which lets it shrink as other labels do.
    style.MinFontSize = style.Font.Size;
    style.VerticalAlign = _isMultiline ? Align::Start : Align::Center;
    _label = GetNode().AddChild("").Add<Label>();
    _label->SetLabelStyle(style);
    style.Ink.A *= 0.45f;
    style.Font.IsItalic = true;
    style.MinFontSize = 0;
    _placeholder = GetNode().AddChild("").Add<Label>();
    _placeholder->SetLabelStyle(style);
    SetPlaceholder(attributes.Text("placeholder"));
    // Comes last because ShowText uses both labels.
    SetText(attributes.Text("text"), Notify::No);
}

void InputField::SetPlaceholder(std::string caption) {
    _placeholder->SetCaption(std::move(caption));
}

// Setting the text that is already there neither moves the caret nor raises the event.
void InputField::SetText(std::string text, Notify notify) {
    if (text == _text) return;
    _text = std::move(text);
    MoveCaret(_text.size(), false);
    ShowText();
    // Handlers get a copy, since one of them may change the text while the others are still to be
    // called.
    if (notify == Notify::Yes) OnValueChanged(std::string{_text});
}

// A password shows one bullet for each character, not for each byte: "añb" has four bytes and
// gives three bullets.
void InputField::ShowText() {
    std::string shown = _text;
    if (_content == Content::Password) {
        shown.clear();
        for (size_t i = CountCharacters(_text); i > 0; --i) shown += bullet;
    }
    _label->SetText(std::move(shown));
    _placeholder->SetEnabled(_text.empty());
}

void InputField::Focus() {
    if (IsInteractable() && IsActiveAndEnabled()) GetCanvas().Input().SetFocus(this);
}

void InputField::Blur() {
    if (_isFocused) GetCanvas().Input().SetFocus(nullptr);
}

// Called by the router once it has recorded the change. Either way the caret goes to the end and
// the selection is dropped.
void InputField::SetFocused(bool focused) {
    _isFocused = focused;
    MoveCaret(_text.size(), false);
    RequestTicks();
    if (!focused) OnEndEdit(std::string{_text});
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::OnStateChanged() {
    Control::OnStateChanged();
    if (!IsInteractable()) Blur();
}

// The offset is the byte position that the character would take in the text. A minus passes only
// at 0, so "1-2" pasted into an empty integer field leaves "12".
bool InputField::Accepts(char32_t character, size_t offset) const {
    if (_content == Content::Integer)
        return (character >= '0' && character <= '9') || (character == '-' && offset == 0);
    const bool isControl = character < ' ' || (character >= 0x7f && character < 0xa0);
    return character == '\n' ? _isMultiline : !isControl && character != 0xfffd;
}

void InputField::Type(std::string_view typed) {
    const size_t start = std::min(_caret, _anchor);
    const size_t kept = CountCharacters(_text) - CountCharacters(Selection());
    // Taking the larger of limit and kept stops the unsigned subtraction from wrapping when
    // SetText has exceeded the limit. With a limit of 10 and 3 of 8 characters selected, 5 are
    // kept and 5 may come in; with 12 kept, none may.
    size_t room = std::max(static_cast<size_t>(_limit > 0 ? _limit : defaultLimit), kept) - kept;
    std::string accepted;
    for (size_t offset = 0; offset < typed.size() && room > 0;) {
        const size_t begin = offset;
        // Decoding moves the offset past the character, so a refused one is skipped whole and uses
        // up no room.
        if (!Accepts(DecodeUtf8(typed, offset), start + accepted.size())) continue;
        accepted += typed.substr(begin, offset - begin);
        --room;
    }
    // When nothing was accepted the selection stays as it was.
    if (!accepted.empty()) ReplaceSelection(accepted);
}

// A view into the text, valid only until the text changes.
std::string_view InputField::Selection() const {
    return std::string_view{_text}.substr(std::min(_caret, _anchor),
                                          std::max(_caret, _anchor) - std::min(_caret, _anchor));
}

void InputField::ReplaceSelection(std::string_view with) {
    // Deleting at either end of the text changes nothing and so raises no event.
    if (with.empty() && _caret == _anchor) return;
    const size_t start = std::min(_caret, _anchor);
    _text.replace(start, Selection().size(), with);
    MoveCaret(start + with.size(), false);
    ShowText();
    OnValueChanged(std::string{_text});
}

// The anchor stays behind only when the selection is being extended. The offset is clamped to the
// current text, so change the text before calling this.
void InputField::MoveCaret(size_t offset, bool extendsSelection) {
    _caret = std::min(offset, _text.size());
    if (!extendsSelection) _anchor = _caret;
    _blinkTime = 0;
    RequestSettle();
    Repaint();
}

void InputField::PressKey(const KeyEvent& key) {
    switch (key.Pressed) {
        case Key::Backspace:
        case Key::Delete:
            // With nothing selected, the neighbouring character is selected first, so that all its
            // bytes go together.
            if (_caret == _anchor) MoveCaret(CaretAfter(key.Pressed == Key::Delete ? Key::Right : Key::Left), true);
            return ReplaceSelection({});
        case Key::Enter:
            if (_isMultiline) return Type("\n");
            // Leaving the field first means that OnEndEdit is raised before OnSubmit.
            Blur();
            return OnSubmit(std::string{_text});
        case Key::Escape:
        case Key::Tab: return Blur();
        case Key::SelectAll: _anchor = 0; return MoveCaret(_text.size(), true);
        case Key::Copy:
        case Key::Cut:
            // A password never reaches the clipboard, and cutting one deletes nothing.
            if (_caret == _anchor || _content == Content::Password) return;
            World::Get<Window>().SetClipboard(std::string{Selection()});
            if (key.Pressed == Key::Cut) ReplaceSelection({});
            return;
        case Key::Paste: return Type(World::Get<Window>().Clipboard());
        default: return MoveCaret(CaretAfter(key.Pressed), key.IsShiftDown);
    }
}

size_t InputField::CaretAfter(Key key) const {
    if (key == Key::Left) return PreviousCharacter(_text, _caret);
    if (key == Key::Right) return NextCharacter(_text, _caret);
    if (!_isMultiline) return key == Key::Home || key == Key::Up ? 0 : _text.size();
    // The geometry below depends on the label's layout, which a recent edit may have left out of
    // date.
    GetCanvas().Update();
    const Rect caret = CaretRect(_caret);
    if (key == Key::Home || key == Key::End) return OffsetAt({key == Key::Home ? 0 : Size().x, caret.Center().y});
    // Aims one line height above or below the middle of the caret.
    return OffsetAt(caret.Center() + Vec2{0, key == Key::Up ? -caret.Height : caret.Height});
}

Vec2 InputField::TextOrigin() const {
    return _label->LayoutRect().Origin() + _label->TextOrigin() - _scroll;
}

// The inverse of CaretRect's conversion. In the password "añb", label offset 6 means two
// characters, which is byte offset 3 in the text.
size_t InputField::OffsetAt(Vec2 local) const {
    const size_t shown = _label->Layout().OffsetAt(local - TextOrigin());
    return _content == Content::Password ? FirstCharacters(_text, shown / bullet.size()).size() : shown;
}

Rect InputField::CaretRect(size_t offset) const {
    if (_content == Content::Password)
        offset = CountCharacters(std::string_view{_text}.substr(0, offset)) * bullet.size();
    const Rect caret = _label->Layout().CaretAt(offset);
    const Vec2 origin = TextOrigin() + caret.Origin();
    return {origin.x, origin.y, caretWidth, caret.Height};
}

void InputField::OnPointerClick(const Press& press) {
    Focus();
    // Gaining focus puts the caret at the end, so the clicked position is applied afterwards.
    // Focus may also have been refused.
    if (_isFocused) MoveCaret(OffsetAt(ToLocal(press.Position)), false);
}

bool InputField::WantsDrag(const Press&) {
    return _isFocused;
}

void InputField::OnBeginDrag(const Press& press) {
    // The selection is anchored where the press began, not where the pointer was when the drag was
    // recognised.
    MoveCaret(OffsetAt(ToLocal(press.PressPosition)), false);
}

void InputField::OnDrag(const Press& press) {
    MoveCaret(OffsetAt(ToLocal(press.Position)), true);
}

float InputField::ContentHeight(float width) {
    // One line is measured at its natural width, so that it never wraps.
    return BoxLayout::NaturalHeight(*_label, _isMultiline ? width : BoxLayout::NaturalWidth(*_label));
}

void InputField::ArrangeContent(const Rect& room) {
    Rect text = room;
    if (!_isMultiline) text.Width = std::max(room.Width, BoxLayout::NaturalWidth(*_label));
    text.Height = std::max(room.Height, ContentHeight(room.Width));
    // Spreads excess height evenly: text 24 high in a room of 20 moves up by 2.
    if (!_isMultiline) text.Y -= (text.Height - room.Height) / 2;
    BoxLayout::Place(*_label, text);
    for (Box* child : ChildBoxes()) {
        if (child != _label.Get()) BoxLayout::PlaceWithin(*child, room);
    }
    RequestSettle();
}

/// Keeps the caret in view.
void InputField::Settle() {
    const Rect room = Style().Padding.Inside({0, 0, Size().x, Size().y});
    const Rect caret = CaretRect(_caret);
    // The caret's rectangle already includes the current scroll, so only the overshoot is added.
    // In a room from 0 to 100, a caret at 130 that is 2 wide adds 32.
    _scroll += glm::max(caret.Origin() + caret.Size() - room.Origin() - room.Size(), 0.0f) -
               glm::max(room.Origin() - caret.Origin(), 0.0f);
    const Vec2 range = glm::max(_label->Size() - room.Size(), 0.0f) * (_isMultiline ? Vec2{0, 1} : Vec2{1, 0});
    // Without focus the text returns to its beginning.
    _scroll = _isFocused ? glm::clamp(_scroll, Vec2{0}, range) : Vec2{0};
    _label->SetOffset(-_scroll);
}

bool InputField::Tick(float seconds) {
    const bool wasLit = IsCaretLit(_blinkTime);
    _blinkTime = std::fmod(_blinkTime + seconds, blinkSeconds);
    // Repaints only when the caret turns on or off, not on each tick.
    if (wasLit != IsCaretLit(_blinkTime)) Repaint();
    return _isFocused;
}

Surface InputField::ShownSurface() const {
    Surface surface = GetSurface();
    if (_isFocused) surface.Border = _focusColor;
    return surface;
}

void InputField::Paint(DrawList& list, const Rect& rect) {
    if (!_isFocused) return;
    list.Push();
    list.Clip(rect.Grown(-GetSurface().BorderWidth));
    const Rect from = CaretRect(std::min(_caret, _anchor));
    const Rect to = CaretRect(std::max(_caret, _anchor));
    // Counts lines by the distance between the two ends: tops at 10 and 50 with a height of 20
    // give three.
    const int lines = _caret == _anchor ? 0 : 1 + static_cast<int>(std::lround((to.Y - from.Y) / from.Height));
    const Rect room = Style().Padding.Inside(rect);
    for (int line = 0; line < lines; ++line) {
        // The first line starts at the selection's start and the last stops at its end; lines
        // between them fill the room.
        const float left = line == 0 ? from.X : room.X;
        const float right = line == lines - 1 ? to.X : room.Right();
        list.AddRect({left, from.Y + static_cast<float>(line) * from.Height, right - left, from.Height},
                     {.Fill = _focusColor.WithAlpha(0.35f)});
    }
    if (IsCaretLit(_blinkTime)) list.AddRect(CaretRect(_caret), {.Fill = _focusColor});
    list.Pop();
}

}  // namespace engine
