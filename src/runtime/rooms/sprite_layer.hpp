#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/id.hpp"

namespace rt {

class Atlas;
class Canvas;
struct Placement;

struct LayerName {
    std::string_view name;
    int depth = 0;
};

/// A named depth of the room, with the scenery that was placed on it.
class SpriteLayer {
public:
    explicit SpriteLayer(LayerName layer) : name(layer.name), depth(layer.depth) {}

    /// A point places the sprite's origin. A rectangle is filled with copies of it.
    void add(const Placement& placement, const Atlas& atlas);
    /// Removes the sprites that the room gave this `label`.
    void remove(std::string_view label);
    void draw(Canvas& canvas, double step) const;

    std::string_view name;
    int depth = 0;
    Vec2 offset;

private:
    struct Element {
        SpriteId sprite;
        Vec2 position;
        Vec2 tiled_size;
        Look look;
        double frames_per_step = 0;
        Rect bounds;
        std::string label;
    };

    std::vector<Element> elements_;
};

}  // namespace rt
