#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A second base for a component whose operations a layout may name in a button's `onClick`.
class ActionHandler {
public:
    virtual ~ActionHandler() = default;
    /// Returns false for a name that it does not know; the search then goes on upwards.
    virtual bool RunAction(std::string_view name) = 0;
};

/// What the player can work, unless it is switched off.
class Control : public Box, public PointerHandler {
public:
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _isInteractable; }

protected:
    void Configure(const Attributes& attributes) override;
    Pose ShownPose() const override;
    std::string Fault() const override;
    virtual void OnStateChanged();
    virtual bool IsDimmed() const { return _dims && !_isInteractable; }
    void PlayClickSound() const;

private:
    std::string _sound;
    bool _isInteractable = true;
    bool _dims = true;
};

/// A row of an optional icon, an optional caption and whatever else the layout puts in it, that can be tapped.
class Button : public Control {
public:
    /// The listeners of code. What the layout asks for (`shows`, `hides`, `onClick`) is kept apart and runs first.
    Event<> OnClick;
    /// Replaces the listeners of code, so that a screen can rewire its button each time it redraws.
    void SetAction(const Object& owner, Action action);
    /// As a tap would, but silently and even when hidden; nothing happens unless it is interactable.
    void Click();

    /// The button's own caption and icon, made on first use.
    Label& Caption();
    Image& Icon();
    void SetText(std::string text);

    /// The look of a chosen tab.
    void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }
    /// Colours the border and the caption; white gives the ordinary look back.
    void SetTint(Color tint);
    Color Tint() const { return _tint; }

    void OnPointerDown(const Press&) override { SetPressed(IsInteractable()); }
    void OnPointerExit(const Press&) override { SetPressed(false); }
    void OnPointerUp(const Press&) override { SetPressed(false); }
    void OnPointerClick(const Press&) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnDisable() override;
    Surface ShownSurface() const override;
    Pose ShownPose() const override;
    bool Tick(float seconds) override;
    bool IsDimmed() const override { return Control::IsDimmed() && !_isSelected; }
    /// What a kind of button does itself, before any listener hears of the click.
    virtual void OnClicked() {}

private:
    void SetPressed(bool pressed);
    void ShowColors();
    void RunLayoutActions();

    Handle<Label> _caption;
    Handle<Image> _icon;
    std::vector<Handle<Node>> _shown, _hidden;
    std::string _actionName;
    Surface _selectedSurface;
    LabelStyle _captionStyle;
    Color _selectedColor, _iconColor, _tint;
    float _iconSize = 0;
    /// How far it has given way, from 0 to 1.
    float _depth = 0;
    bool _showsNodes = false;
    bool _hidesNodes = false;
    bool _isPressed = false;
    bool _isSelected = false;
};

}  // namespace engine
