#pragma once

namespace vk {

class Game;

/// Draws over the world what a player never sees: a ruler, zones, links, stops and spawn points.
/// `pixel` is the size of one pixel of the picture, in the world.
void draw_map_marks(Game& game, double pixel);

}  // namespace vk
