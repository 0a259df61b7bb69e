/*
 * Floats a number or a card icon up from a unit. `Create` takes a view from the pool of its kind
 * and fills it, and `Launch` sets every motion field anew, because a pooled view still holds the
 * values of its last flight. `OnFrame` then raises the view, fades it and hands it back to the
 * pool it came from, which it tells by whether `Text` is present.
 */
#include "battle/units/floating_numbers.h"

#include "battle/field/world_scale.h"
#include "battle/game_manager.h"
#include "battle/units/unit_pools.h"
#include "engine/render/draw_list.h"
#include "ui/cards/card_basic.h"

namespace game {
namespace {

constexpr Color BaseColor = Color::Bytes(195, 173, 102);
constexpr float StartHeight = 13.8f * Pace;
constexpr float ShownSeconds = 1;
constexpr float FadePerSecond = 10;
/// The rise over which a speed curve's boost falls to a third.
constexpr float BoostReach = 1.5f * Pace;

}  // namespace

void OutlinedLabel::Paint(DrawList& list, const Rect& rect) {
    Label::Paint(list, rect);
    // The same layout is drawn again with an outline 0.6 times as wide, so the outer part of the
    // label's own outline still shows around the coloured one.
    list.AddText(TextOrigin(), Layout(), {GetColor(), OutlineColor, GetLabelStyle().Outline * 0.6f});
}

void FloatingNumbers::WireFields(Wirer& wirer) {
    WIRE(Body, Text, CardView);
}

void FloatingNumbers::Create(Vec3 position, int32_t number, GameManager& manager, Node& parent,
                             FloatingNumberColor outline, FloatingNumberColor text) {
    FloatingNumbers& view = manager.FloatingNumbersPool->PullFromPool(parent);
    view.Text->OutlineColor = view.ColorOf(outline);
    view.Text->SetColor(view.ColorOf(text));
    view.Text->SetText(std::to_string(number));
    view.Launch(position, manager);
}

void FloatingNumbers::Create(Vec3 position, const Shared<Card>& card, GameManager& manager, Node& parent) {
    FloatingNumbers& view = manager.FloatingCardsPool->PullFromPool(parent);
    view.Launch(position, manager);
    view.CardView->RefreshData(card);
}

Color FloatingNumbers::ColorOf(FloatingNumberColor color) const {
    // The array follows the order of `FloatingNumberColor`, with `None` giving the base colour. A
    // value added to the enum needs an entry here, or `at` throws.
    return std::array{BaseColor, Green, Red, Yellow, Blue}.at(static_cast<size_t>(color));
}

void FloatingNumbers::Launch(Vec3 position, GameManager& manager) {
    _manager = manager;
    GetNode().SetPosition(position + Vec3{RandomRange(-Pace, Pace), StartHeight, 0});
    _dissapearTimer = ShownSeconds;
    _moveYSpeed = RandomRange(1.5f, 3.5f) * Pace;
    // `Speeds` must hold at least one curve, since `at` throws on an empty list.
    _boost = Speeds.at(static_cast<size_t>(RandomRange(0, static_cast<int>(Speeds.size()))));
    _risen = 0;
    _opacity = 1;
    Body->SetOpacity(_opacity);
}

void FloatingNumbers::OnFrame() {
    // The boost fades with the height risen, not with time. A boost of 2 starts the view at 3
    // times `_moveYSpeed`; after a rise of `BoostReach` it is down to about 1.74 times.
    const float step = _moveYSpeed * (1 + _boost * std::exp(-_risen / BoostReach)) * DeltaTime();
    _risen += step;
    GetNode().LocalPosition.y += step;

    _dissapearTimer -= DeltaTime();
    // The view stays at full opacity until the timer runs below zero. At 10 per second the fade
    // then takes about a tenth of a second, and the frame that takes the opacity below zero
    // returns the view instead of drawing it fainter.
    if (_dissapearTimer >= 0) return;
    _opacity -= FadePerSecond * DeltaTime();
    if (_opacity >= 0) {
        Body->SetOpacity(_opacity);
    } else if (Text) {
        _manager->FloatingNumbersPool->AddToPool(*this);
    } else {
        _manager->FloatingCardsPool->AddToPool(*this);
    }
}

}  // namespace game
