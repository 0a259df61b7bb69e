/*
 * Gives controls their interactable and dimmed states, and buttons their icon, caption, press
 * animation and click. A press sets a target that `Tick` moves `_depth` towards, and
 * `ShownSurface` and `ShownPose` derive the sunken look from that depth at drawing time. A click
 * passes through `OnPointerClick`, which adds the sound, to `Click`, which runs the button's own
 * behaviour, then the layout's actions, then the listeners of code. Selection and tint change only
 * the colours and the surface shown, not the configured style.
 */
#include "engine/ui/button.h"

#include "engine/platform/log.h"
#include "engine/scene/wirer.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float dimmedOpacity = 0.62f;
// The time for the full way down or up.
constexpr float pressSeconds = 0.06f;
/// How far each end of a pressed button gives.
constexpr float pressInset = 3;

}  // namespace

void Control::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    _sound = attributes.Text("sound");
    _dims = attributes.Bool("dims", true);
    // `_dims` has to be read before this, because a change here calls `OnStateChanged`, which uses
    // it.
    SetInteractable(attributes.Bool("interactable", true));
}

void Control::SetInteractable(bool interactable) {
    if (interactable != std::exchange(_isInteractable, interactable)) OnStateChanged();
}

void Control::OnStateChanged() {
    // `IsDimmed` is virtual: a selected button that is switched off stays in full colour.
    if (_dims) SetGrey(IsDimmed());
    Repaint();
}

// The fade covers the children as well, and a dimmed control no longer counts as opaque in
// `BoxTree::HiddenPart`.
Pose Control::ShownPose() const {
    return Box::ShownPose().Then({.Opacity = IsDimmed() ? dimmedOpacity : 1});
}

std::string Control::Fault() const {
    return SpillsOut({0, 0, Size().x, Size().y}) ? "the control overflows its box" : "";
}

// Only raises the canvas's event with the sound's name, which may be empty; playing it is up to
// the listeners.
void Control::PlayClickSound() const {
    GetCanvas().ControlUsed(_sound);
}

// The order matters. `Caption` and `Icon` copy the style, size and colour when they create their
// child, so those are read first. The selected surface starts as a copy of the ordinary one with a
// border of at least 2, and the `selected` attributes are then read over it.
void Button::Configure(const Attributes& attributes) {
    EditStyle().ChildFlow = Flow::Row;
    Control::Configure(attributes);
    _captionStyle.Read(attributes);
    _selectedSurface = GetSurface();
    _selectedSurface.BorderWidth = std::max(_selectedSurface.BorderWidth, 2.0f);
    _selectedSurface.Read(attributes, "selected");
    _selectedColor = attributes.GetColor("selectedColor", _captionStyle.Ink);
    _iconColor = attributes.GetColor("iconColor");
    _iconSize = attributes.Float("iconSize");
    _actionName = attributes.Text("onClick");
    _showsNodes = attributes.Has("shows");
    _hidesNodes = attributes.Has("hides");
    if (const std::string* name = attributes.Find("icon")) Icon().SetIcon(*name);
    if (const std::string* key = attributes.Find("picture")) {
        // White leaves a picture in its own colours. With both `icon` and `picture` given, the
        // same image receives both and the picture stays.
        _iconColor = Color::White;
        Icon().SetPicture(*key);
    }
    if (const std::string* id = attributes.Find("iconId")) Icon().GetNode().Name = *id;
    if (const std::string* caption = attributes.Find("text")) Caption().SetCaption(*caption);
    if (const std::string* id = attributes.Find("captionId")) Caption().GetNode().Name = *id;
    SetSelected(attributes.Bool("selected"));
    // `SetSelected` returns early when nothing changes, and an icon made above may still have the
    // colour from before the picture, so the colours are applied once more.
    ShowColors();
}

void Button::OnCreate() {
    if (_showsNodes) Wirer{GetNode(), *GetNode().Source()}.Wire("shows", _shown);
    if (_hidesNodes) Wirer{GetNode(), *GetNode().Source()}.Wire("hides", _hidden);
}

// An inactive box gets no ticks, so a button hidden in mid-press would come back sunken without
// this reset.
void Button::OnDisable() {
    Control::OnDisable();
    _isPressed = false;
    _depth = 0;
}

Label& Button::Caption() {
    if (!_caption) {
        _caption = GetNode().AddChild("").Add<Label>();
        // Behind the icon but ahead of the layout's other children. An icon made later puts itself
        // first.
        _caption->GetNode().SetSiblingIndex(_icon ? 1 : 0);
        _caption->SetLabelStyle(_captionStyle);
        ShowColors();
    }
    return *_caption;
}

Image& Button::Icon() {
    if (!_icon) {
        _icon = GetNode().AddChild("").Add<Image>();
        _icon->GetNode().SetAsFirstSibling();
        _icon->SetSize(_iconSize, _iconSize);
        _icon->SetColor(_iconColor);
    }
    return *_icon;
}

void Button::SetText(std::string text) {
    Caption().SetText(std::move(text));
}

// An empty action only clears. Listeners added straight to `OnClick` are removed as well.
void Button::SetAction(const Object& owner, Action action) {
    OnClick.Clear();
    if (action) OnClick.Add(owner, std::move(action));
}

void Button::OnPointerClick(const Press&) {
    // Checked here so that a button that is switched off makes no sound; `Click` checks again for
    // those who call it directly.
    if (!IsInteractable()) return;
    PlayClickSound();
    Click();
}

void Button::Click() {
    if (!IsInteractable()) return;
    OnClicked();
    Guarded("button", [this] { RunLayoutActions(); });
    OnClick();
}

// Hiding comes first, so a node named in both lists ends up shown. The search for the action
// starts at the button's own node and climbs until a handler accepts the name.
void Button::RunLayoutActions() {
    for (const Handle<Node>& node : _hidden) node->SetActive(false);
    for (const Handle<Node>& node : _shown) node->SetActive(true);
    if (_actionName.empty()) return;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        auto* handler = node->Find<ActionHandler>();
        if (handler && handler->RunAction(_actionName)) return;
    }
    LogError("{}: nothing handles the action '{}'", GetNode().Path(), _actionName);
}

void Button::SetSelected(bool selected) {
    if (selected == std::exchange(_isSelected, selected)) return;
    ShowColors();
    OnStateChanged();
}

void Button::SetTint(Color tint) {
    if (tint == std::exchange(_tint, tint)) return;
    ShowColors();
    OnStateChanged();
}

void Button::ShowColors() {
    if (_icon) _icon->SetColor(_iconColor);
    // Tint goes before selection, and selection before the ordinary ink.
    if (_caption) _caption->SetColor(_tint != Color::White ? _tint : _isSelected ? _selectedColor : _captionStyle.Ink);
}

Surface Button::ShownSurface() const {
    Surface surface = _isSelected ? _selectedSurface : GetSurface();
    if (_tint != Color::White) {
        surface.Border = _tint;
        // The selected width is used so that the tint can show on a button that has no border of
        // its own.
        surface.BorderWidth = _selectedSurface.BorderWidth;
    }
    // Fully pressed, the surface keeps 0.78 of its brightness and loses its shadow.
    const float light = 1 - 0.22f * _depth;
    surface.Top = surface.Top * Color{light, light, light};
    surface.Bottom = surface.Bottom * Color{light, light, light};
    surface.Shadow *= 1 - _depth;
    return surface;
}

Pose Button::ShownPose() const {
    // The scale is chosen so that the longer side gives 3 units at each end: 200 units shrink by
    // 6, a scale of 0.97. The floor of 48 keeps small buttons from shrinking too much; one of 20
    // units goes to 0.875 instead of 0.7.
    const float longest = std::max({Size().x, Size().y, 48.0f});
    return Control::ShownPose().Then({.Scale = Vec2{1 - _depth * 2 * pressInset / longest}});
}

void Button::SetPressed(bool pressed) {
    _isPressed = pressed;
    RequestTicks();
}

bool Button::Tick(float seconds) {
    _depth = std::clamp(_depth + (_isPressed ? seconds : -seconds) / pressSeconds, 0.0f, 1.0f);
    Repaint();
    // The clamp lands exactly on 0 or 1, so the exact comparison does end the ticking. A frame of
    // 0.015 seconds covers a quarter of the way.
    return _depth != (_isPressed ? 1.0f : 0.0f);
}

}  // namespace engine
