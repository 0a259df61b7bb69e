#pragma once

#include <optional>
#include <string>

#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/box.h"

namespace engine {

/// How a label writes; also what a control keeps for its caption.
struct LabelStyle {
    void Read(const Attributes& attributes);

    TextStyle Font;
    Color Ink;
    /// 0 for the default, which follows the size.
    float MinFontSize = 0;
    float Outline = 0;
    /// 0 for any number.
    int MaxLines = 0;
    Align VerticalAlign = Align::Center;
    bool IsCaptionRich = false;
    bool IsCaptionTranslated = true;
    bool MayBeCut = false;
};

/// Text that wraps, then shrinks, and at last ends in an ellipsis to stay inside its box.
class Label : public Box {
public:
    /// Shown exactly as given: neither translated nor read as markup.
    void SetText(std::string text);
    void SetRichText(RichText text);
    /// One of the game's own texts, translated now and whenever the language changes, as a layout's `text` is.
    void SetCaption(std::string caption);
    /// As it reads on screen, without markup.
    const std::string& Text() const { return _text; }

    void SetColor(Color color);
    Color GetColor() const { return _look.Ink; }
    const LabelStyle& GetLabelStyle() const { return _look; }
    void SetLabelStyle(const LabelStyle& style);
    void SetFontSize(float size);

    /// The text as it is drawn, and where its top left corner is in the box.
    const TextLayout& Layout() const;
    Vec2 TextOrigin() const;

protected:
    void Configure(const Attributes& attributes) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool CanShrink(int axis) override { return axis == 0; }
    void Paint(DrawList& list, const Rect& rect) override;
    void Retranslate() override;
    std::string Fault() const override;

private:
    void Show(std::string text, std::optional<RichText> rich);
    const TextLayout& LayoutWithin(Vec2 room) const;

    std::string _text;
    std::optional<RichText> _rich;
    std::optional<std::string> _caption;
    LabelStyle _look;

    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutRoom{0};
    mutable bool _isLayoutNatural = false;
};

/// A label that shows only while a list has nothing in it.
class EmptyNote : public Label {
protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;

private:
    void OnLateFrame() override;

    Handle<Node> _list;
};

}  // namespace engine
