#pragma once

#include <vector>

#include "levels/scenery/site.hpp"
#include "runtime/graphics/canvas.hpp"

namespace vk::scenery {

/// How a moving part shows on one step.
struct Pose {
    Transform transform;
    double alpha = 1;
};

Pose pose_of(const Motion& motion, const Transform& placed, double step);

/// The fans, screens, gears and liquids of hand-placed sprites: drawn over them, and culled like them.
class MovingParts {
public:
    explicit MovingParts(const Site& site);

    /// Those behind the placed sprites, or those over them.
    void draw(Canvas& canvas, double step, bool behind) const;

private:
    struct Part {
        MovingPart moving;
        Rect reach;  ///< Whatever its pose.
    };

    const Atlas& atlas_;
    std::vector<Part> parts_;
};

}  // namespace vk::scenery
