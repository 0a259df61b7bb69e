#pragma once

#include <string>
#include <string_view>

#include "engine/platform/input_events.h"
#include "engine/ui/toggle.h"

namespace engine {

/// Text that the player edits, on one line or on several.
class InputField : public Control {
public:
    Event<const std::string&> OnValueChanged;
    /// Enter was pressed in a field of one line.
    Event<const std::string&> OnSubmit;
    /// The field has lost the keyboard, for whatever reason.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    /// The limit and the kind of content bind only the player.
    void SetText(std::string text, Notify notify = Notify::Yes);
    /// Translated, as a layout's `placeholder` is.
    void SetPlaceholder(std::string caption);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit) { _limit = limit; }

    /// Takes the keyboard.
    void Focus();
    bool IsFocused() const { return _isFocused; }
    /// Puts text at the caret, in place of the selection, as typing does.
    void Type(std::string_view typed);
    void PressKey(const KeyEvent& key);

    void OnPointerClick(const Press& press) override;
    bool WantsDrag(const Press& press) override;
    void OnBeginDrag(const Press& press) override;
    void OnDrag(const Press& press) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnDisable() override;
    void OnStateChanged() override;
    float ContentWidth() override { return 0; }
    float ContentHeight(float width) override;
    void ArrangeContent(const Rect& room) override;
    Surface ShownSurface() const override;
    void Paint(DrawList& list, const Rect& rect) override;
    void Settle() override;
    bool Tick(float seconds) override;

private:
    friend class InputRouter;
    enum class Content { Any, Integer, Password };

    void SetFocused(bool focused);
    bool Accepts(char32_t character, size_t offset) const;
    void ReplaceSelection(std::string_view with);
    void MoveCaret(size_t offset, bool extendsSelection);
    size_t CaretAfter(Key key) const;
    size_t OffsetAt(Vec2 local) const;
    Rect CaretRect(size_t offset) const;
    void ShowText();
    void Blur();
    std::string_view Selection() const;
    Vec2 TextOrigin() const;

    std::string _text;
    Handle<Label> _label, _placeholder;
    Color _focusColor;
    /// Byte offsets; the selection lies between them.
    size_t _caret = 0, _anchor = 0;
    Vec2 _scroll{0};
    float _blinkTime = 0;
    int _limit = 0;
    Content _content = Content::Any;
    bool _isMultiline = false;
    bool _isFocused = false;
};

}  // namespace engine
