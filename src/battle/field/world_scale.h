#pragma once

namespace game {

/// The length in the world of one pace, the unit in which a battle's staging is given. A cell is eight paces wide.
inline constexpr float Pace = 1.0f / 8;

/// The `Node::Layer` of a battlefield's scenery.
inline constexpr int TerrainLayer = 8;

}  // namespace game
