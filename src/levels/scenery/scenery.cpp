/*
 * Builds a room's scenery from its Site, then draws whichever plane is asked for. The vistas, the
 * near snow and the moving parts are given the time; the two collages and the foreground are drawn
 * without it.
 */
#include "levels/scenery/scenery.hpp"

#include "levels/scenery/dressing.hpp"

namespace vk::scenery {

Scenery::Scenery(const Site& site)
    : outlook_(site), back_(site.atlas), moving_parts_(site), terrain_(site.atlas), foreground_(site) {
    // A working copy, since the site is const. Walls, fittings and clutter are handed this same
    // list in turn.
    std::vector<Rect> taken = site.occupied;
    build_walls(site, back_, taken);
    install_fittings(site, back_, taken);
    strew_clutter(site, back_, taken);
    build_terrain(site, terrain_);
    back_.finish();
    terrain_.finish();
}

void Scenery::draw(Plane plane, Canvas& canvas, double step) const {
    switch (plane) {
        case Plane::vistas: outlook_.draw_vistas(canvas, step); break;
        case Plane::walls: back_.draw(canvas); break;
        case Plane::parts_behind: moving_parts_.draw(canvas, step, true); break;
        case Plane::parts_over: moving_parts_.draw(canvas, step, false); break;
        case Plane::terrain: terrain_.draw(canvas); break;
        case Plane::foreground:
            outlook_.draw_near_snow(canvas, step);
            foreground_.draw(canvas);
            break;
    }
}

}  // namespace vk::scenery
