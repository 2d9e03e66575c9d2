#pragma once

#include <vector>

#include "levels/scenery/site.hpp"
#include "runtime/graphics/canvas.hpp"

namespace vk::scenery {

/// Dark shapes that slide past the top and bottom of the view, well clear of any floor.
class Foreground {
public:
    explicit Foreground(const Site& site);

    void draw(Canvas& canvas) const;

private:
    struct Silhouette {
        SpriteId sprite;
        Vec2 root;  ///< On the edge of the view while the hero stands on its floor.
        double facing = 1;
        bool hangs = false;
    };

    void line_floor(const Site& site, const Edge& floor, bool hanging, const std::vector<Rect>& walked);

    std::vector<Silhouette> silhouettes_;
};

}  // namespace vk::scenery
