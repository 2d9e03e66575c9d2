/*
 * Keeps off-screen pictures in slots of the draw list, so an id is a slot number. Freed slots are
 * handed out again, and creating a surface may grow the vector, so surfaces are looked up anew by
 * index afterwards. Freeing, aiming at or drawing an id that `find` rejects does nothing.
 */
#include <algorithm>

#include "runtime/graphics/canvas.hpp"

namespace rt {

Surface* Canvas::find(SurfaceId surface) {
    const bool exists = surface && surface.index < std::ssize(list_.surfaces) && list_.surfaces[surface.index].in_use;
    return exists ? &list_.surfaces[surface.index] : nullptr;
}

SurfaceId Canvas::create_surface(Vec2 size, double sharpness) {
    auto& surfaces = list_.surfaces;
    auto slot = std::ranges::find(surfaces, false, &Surface::in_use);
    // Growing may move every surface, which ends references and pointers into the vector.
    if (slot == surfaces.end()) slot = surfaces.emplace(slot);
    *slot = {.size = {std::max(size.x, 1.0), std::max(size.y, 1.0)},
             .sharpness = sharpness,
             .in_use = true,
             .revision = ++revisions_};
    return {static_cast<int>(slot - surfaces.begin())};
}

void Canvas::free_surface(SurfaceId surface) {
    if (!find(surface) || surface == screen_surface()) return;
    // Drawing must not stay aimed at a slot that is about to be emptied.
    if (surface.index == target_) reset_target();
    list_.surfaces[surface.index] = {};
    for (int index = 0; index < std::ssize(list_.surfaces); ++index) {
        // A snapshot's private copies go with it.
        if (list_.surfaces[index].owner == surface.index) free_surface({index});
    }
}

SurfaceId Canvas::copy_surface(int original) {
    const SurfaceId copy = create_surface(list_.surfaces[original].size, list_.surfaces[original].sharpness);
    list_.surfaces[copy.index].picture = list_.surfaces[original].picture;
    return copy;
}

SurfaceId Canvas::snapshot_screen() {
    // Freed slots are about to be reused, so note first which of the surfaces that the world showed are still there.
    std::vector<bool> alive;
    for (const Surface& surface : list_.surfaces) alive.push_back(surface.in_use);

    const SurfaceId snapshot = copy_surface(DrawList::screen);
    // The world shows other surfaces, such as the darkness, and those go on changing.
    for (std::size_t index = 0; index < list_.world().batches.size(); ++index) {
        const Source source = list_.world().batches[index].material.source;
        if (source.type != Source::surface) continue;
        // If the world showed slot 3 and that was freed, the snapshot may itself sit in slot 3 by
        // now, and `in_use` would have it copy itself. `alive` still says false, so a blank
        // surface takes the place.
        const SurfaceId copy = alive[source.index] ? copy_surface(source.index) : create_surface({}, 0);
        list_.surfaces[copy.index].owner = snapshot.index;
        list_.surfaces[snapshot.index].picture.batches[index].material.source.index = copy.index;
    }
    return snapshot;
}

void Canvas::set_target(SurfaceId surface, Vec2 corner) {
    if (const Surface* target = find(surface)) aim_at(surface.index, Rect::sized(corner, target->size));
}

void Canvas::reset_target() {
    aim_at(layer_, layer_area_);
}

void Canvas::clear(Colour colour, double alpha) {
    // The screen surface stays opaque, whatever `alpha` is.
    picture().clear(colour, target_ == DrawList::screen ? 1 : alpha);
    // Must follow the clearing, which drops all quads.
    if (target_ == gui_layer) rectangle(target_area_, colour, alpha);
}

void Canvas::surface(SurfaceId surface, Rect area, Colour colour, double alpha) {
    // A surface cannot be drawn on itself.
    if (!find(surface) || surface.index == target_) return;
    add_quad({Source::surface, surface.index}, {}, area, whole_picture, paint(colour, alpha));
}

}  // namespace rt
