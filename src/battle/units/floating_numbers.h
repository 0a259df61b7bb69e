#pragma once

#include "core/prelude.h"

namespace game {

class CardBasic;
class GameManager;

enum class FloatingNumberColor { None, Green, Red, Yellow, Blue };

/// Text with a coloured outline inside its dark one.
class OutlinedLabel : public Label {
public:
    Color OutlineColor = Color::Black;

private:
    void Paint(DrawList& list, const Rect& rect) override;
};

/// A number or a card's icon that rises from a unit for a second, fades, and returns to its pool.
class FloatingNumbers : public Component {
public:
    /// Each starts a person's height above `position`.
    static void Create(Vec3 position, int32_t number, GameManager& manager, Node& parent, FloatingNumberColor outline,
                       FloatingNumberColor text);
    static void Create(Vec3 position, const Shared<Card>& card, GameManager& manager, Node& parent);

    /// What fades.
    Handle<Box> Body;
    /// A number has the first, and a card the second.
    OptionalHandle<OutlinedLabel> Text;
    OptionalHandle<CardBasic> CardView;
    void WireFields(Wirer& wirer);
    Color Green, Red, Yellow, Blue;
    /// The speed curves: each is the boost that it starts with, which dies away as it rises.
    std::vector<float> Speeds;
    CONFIGURED(Green, Red, Yellow, Blue, Speeds)

private:
    void OnFrame() override;
    void Launch(Vec3 position, GameManager& manager);
    Color ColorOf(FloatingNumberColor color) const;

    Handle<GameManager> _manager{SetInCode};
    float _dissapearTimer = 0;
    float _opacity = 1;
    float _moveYSpeed = 0;
    float _boost = 0;
    float _risen = 0;
};

}  // namespace game
