#pragma once

#include "core/prelude.h"

namespace engine {
class Collider;
class Shape;
}  // namespace engine

namespace game {

/// One cell of the battle grid. Whoever stands on it is a child of its node.
class FloorBlock : public Component {
public:
    /// The highlight over the tile. Its opacity is on the scale where 30 of 255 is a full highlight.
    void SetColor(Color color);
    Color GetColor() const { return _color; }

    /// To the blue of a friend or the red of an enemy. A fade waits for the one before it.
    void FadeIn(bool friendly);
    void FadeOut();

    int X = 0, Y = 0;
    /// Whether that side places its heroes here; on a commander's block, whose side it is.
    bool SpawnLeft = false, SpawnRight = false;
    bool Empty = true;
    CONFIGURED(X, Y, SpawnLeft, SpawnRight, Empty)
    /// Of the unit that stands here, or 0.
    int32_t HeroElementId = 0;
    /// Run by a tap, while the block is a target.
    Action ClickCallback;

    Handle<Shape> Highlight;
    Handle<Collider> TapArea;
    WIRED(Highlight, TapArea)

private:
    void OnCreate() override;
    Routine FadeInAnimation() {
        return Fade(_opaque, [](float alpha) { return alpha > 0.08f; });
    }
    Routine FadeOutAnimation() {
        return Fade(_opaque.WithAlpha(0), [](float alpha) { return alpha < 0.01f; });
    }
    Routine Fade(Color target, bool (*isNearEnough)(float alpha));

    Color _color = Color::Clear;
    Color _opaque = Color::Clear;
    bool _isMoving = false;
};

/// The battle grid: the root of `Floor1LaneTemplate` to `Floor4LaneTemplate`.
class FloorBlockHolder : public Component {
public:
    using Predicate = std::function<bool(const FloorBlock&)>;

    /// The layout key of the grid for a battle key, taken with its suffixes.
    static std::string TemplateFor(std::string_view battleKey);

    auto begin() const { return Floor.begin(); }
    auto end() const { return Floor.end(); }
    /// Throws if no block matches.
    FloorBlock& First(const Predicate& matches) const;
    FloorBlock* FirstOrDefault(const Predicate& matches) const;
    FloorBlock* LastOrDefault(const Predicate& matches) const;

    /// Lane by lane from the far one, each from left to right.
    std::vector<Handle<FloorBlock>> Floor;
    WIRED(Floor)

private:
    void OnFrame() override;

    bool _wasSelecting = false;
};

}  // namespace game
