#include "battle/field/floor_block.h"

#include "battle/units/base_hero.h"
#include "engine/render3d/mesh/shape.h"
#include "engine/render3d/view/collider.h"

namespace game {
namespace {

constexpr Color Blue = Color::Bytes(4, 222, 255, 30);
constexpr Color Red = Color::Bytes(255, 4, 11, 30);
constexpr float FadeRate = 3;
/// Brings a full highlight up to an opacity that reads on any ground.
constexpr float HighlightGain = 3;

}  // namespace

void FloorBlock::OnCreate() {
    SetColor(_color);
    TapArea->Pressed.Add(*this, [this](WorldPress) {
        // A copy, since choosing a block clears every block's callback.
        if (const Action callback = ClickCallback) callback();
    });
}

void FloorBlock::SetColor(Color color) {
    _color = color;
    // As an overlay, since a nightmare's light would make friend, enemy and target all red.
    Highlight->Overlay = color.WithAlpha(1);
    Highlight->Tint = Color::White.WithAlpha(std::min(color.A * HighlightGain, 1.0f));
}

void FloorBlock::FadeIn(bool friendly) {
    _opaque = friendly ? Blue : Red;
    StartRoutine(FadeInAnimation());
}

void FloorBlock::FadeOut() {
    StartRoutine(FadeOutAnimation());
}

Routine FloorBlock::Fade(Color target, bool (*isNearEnough)(float alpha)) {
    // Also reached when the floor is hidden in the middle of a fade, or while this one waits.
    const ScopeExit arrive{[this, target] { SetColor(target); }};
    co_await Until([this] { return !_isMoving; });
    const ScopedFlag busy{_isMoving};
    while (true) {
        SetColor(Lerp(_color, target, DeltaTime() * FadeRate));
        if (isNearEnough(_color.A)) co_return;
        co_await NextFrame();
    }
}

std::string FloorBlockHolder::TemplateFor(std::string_view battleKey) {
    static const std::map<std::string_view, int> lanesByKey{{"1-1", 1},  {"1-15", 3},  {"2-15", 3},  {"3-15", 3},
                                                            {"4-15", 3}, {"200-2", 3}, {"999-1", 4}, {"1-111", 4}};
    const auto lanes = lanesByKey.find(battleKey);
    return fmt::format("Floor{}LaneTemplate", lanes == lanesByKey.end() ? 2 : lanes->second);
}

FloorBlock& FloorBlockHolder::First(const Predicate& matches) const {
    FloorBlock* block = FirstOrDefault(matches);
    if (!block) throw std::out_of_range("the floor has no such block");
    return *block;
}

FloorBlock* FloorBlockHolder::FirstOrDefault(const Predicate& matches) const {
    const auto block = std::find_if(Floor.begin(), Floor.end(), [&](const auto& each) { return matches(*each); });
    return block == Floor.end() ? nullptr : block->Get();
}

FloorBlock* FloorBlockHolder::LastOrDefault(const Predicate& matches) const {
    const auto block = std::find_if(Floor.rbegin(), Floor.rend(), [&](const auto& each) { return matches(*each); });
    return block == Floor.rend() ? nullptr : block->Get();
}

// A unit hides the blocks of the lanes behind it, so while a block is being chosen, taps pass through units.
void FloorBlockHolder::OnFrame() {
    const bool isSelecting = FirstOrDefault([](const FloorBlock& block) { return bool{block.ClickCallback}; });
    if (!std::exchange(_wasSelecting, isSelecting) && !isSelecting) return;
    for (BaseHero* unit : GetNode().FindAll<BaseHero>()) unit->TapArea->SetEnabled(!isSelecting || unit->ClickCallback);
}

}  // namespace game
