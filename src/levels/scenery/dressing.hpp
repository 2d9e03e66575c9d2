#pragma once

#include <vector>

#include "levels/scenery/collage.hpp"
#include "levels/scenery/site.hpp"

// The steps of dressing a room, in order. `taken` gathers the parts of the back wall that later steps leave alone.
namespace vk::scenery {

/// Panels in bays, dados, pillars, beams, and the shade along every edge.
void build_walls(const Site& site, Collage& back, std::vector<Rect>& taken);
/// Window frames, the room's own runs, and the pipes that spaces give themselves.
void install_fittings(const Site& site, Collage& back, std::vector<Rect>& taken);
/// Wear and small things, wherever there is still room.
void strew_clutter(const Site& site, Collage& back, std::vector<Rect>& taken);
/// The mass, its trims and the one-way platforms.
void build_terrain(const Site& site, Collage& terrain);

}  // namespace vk::scenery
