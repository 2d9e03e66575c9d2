#pragma once

#include "levels/scenery/collage.hpp"
#include "levels/scenery/foreground.hpp"
#include "levels/scenery/moving_parts.hpp"
#include "levels/scenery/outlook.hpp"
#include "levels/scenery/site.hpp"

namespace vk::scenery {

/// From the farthest to the nearest.
enum class Plane { vistas, walls, parts_behind, parts_over, terrain, foreground };

/// All that a room's spaces dress themselves with. It is worked out once, and the same for the same room every time.
class Scenery {
public:
    explicit Scenery(const Site& site);

    void draw(Plane plane, Canvas& canvas, double step) const;

private:
    Outlook outlook_;
    Collage back_;
    MovingParts moving_parts_;
    Collage terrain_;
    Foreground foreground_;
};

}  // namespace vk::scenery
