/*
 * Turns a room's layout into the objects that draw its scenery. The layout is first read into a
 * Site, from which one Scenery is worked out. The drawers of the planes share that Scenery, each
 * at its own depth, and each glow of the Site gets a light object.
 */
#include "levels/scenery/room_scenery.hpp"

#include <utility>

#include "art/frame.hpp"
#include "frame/content.hpp"

namespace vk {
namespace {

void shine(Object& owner, const scenery::Glow& glow) {
    // The scale stretches the light sprite from its origin to the radius: with box.right at 64, a
    // radius of 128 gives 2.
    const Vec2 scale = glow.radius / owner.game.atlas()[sp_light].box.right;
    fake_light_ini(owner, sp_light, scale.x, scale.y, glow.colour, glow.tint);
    owner.Light_Opocity = glow.strength;
}

}  // namespace

void o_scenery::create() {
    using scenery::Plane;
    constexpr auto depths = std::to_array<std::pair<Plane, int>>({
        {Plane::vistas, layer::Sky + 1},  // behind what a room puts on its farthest layer
        {Plane::walls, layer::Wall},
        {Plane::parts_behind, layer::Decor + 1},  // between the wall and the sprites that the room placed
        {Plane::parts_over, layer::Decor - 1},
        {Plane::terrain, layer::Terrain},
        {Plane::foreground, layer::FG},
    });

    const scenery::Site site(game.layout(), *game.content.themes, game.atlas());
    const auto dressed = std::make_shared<const scenery::Scenery>(site);
    for (const auto& [plane, plane_depth] : depths) {
        auto& drawer = game.create<o_scenery_plane>({}, plane_depth);
        drawer.scenery = dressed;
        drawer.plane = plane;
    }
    for (const scenery::Glow& glow : site.glows) {
        shine(static_cast<Object&>(game.create(Kind::o_scenery_glow, glow.centre)), glow);
    }
}

}  // namespace vk
