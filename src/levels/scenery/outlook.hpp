#pragma once

#include <vector>

#include "levels/scenery/site.hpp"
#include "runtime/graphics/canvas.hpp"

namespace vk::scenery {

/// The far landscapes of a room, behind its windows and in its open spaces, and the snow that falls in them.
class Outlook {
public:
    explicit Outlook(const Site& site);

    /// `step` is the time that the snow has been falling for.
    void draw_vistas(Canvas& canvas, double step) const;
    void draw_near_snow(Canvas& canvas, double step) const;

private:
    struct Opening {
        Rect area;
        const Vista* vista = nullptr;
        double horizon = 0;
        double scale = 1;
        bool glazed = false;

        /// Where the horizon of a layer is for this view.
        double horizon_of(double follow, const Rect& view) const;
    };

    void draw_fills(Canvas& canvas, const Opening& opening) const;
    void draw_layer(Canvas& canvas, const Opening& opening, const Vista::Layer& layer) const;

    const Atlas& atlas_;
    std::vector<Opening> openings_;
};

}  // namespace vk::scenery
