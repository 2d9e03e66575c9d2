/*
 * Replaces the running room by the one asked for and fills it from its layout. The old room's
 * instances hear of its end and are cleared, then layers, solids and objects are added, settings
 * are read, and only then do the creation and start handlers run. `place` takes a single object
 * through the same steps in a room that is already running.
 */
#include <algorithm>
#include <utility>

#include "runtime/engine.hpp"
#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

/// Scales and moves an instance so that its mask covers `area`.
void stretch_over(Instance& instance, const Rect& area) {
    // The mask must have a width and a height, as both are divisors. For a mask from -8 to 8 and
    // an area from 100 to 132, the scale is 2 and x is 100 + 8 * 2 = 116, which puts the mask's
    // left side at 100.
    instance.image_xscale = area.width() / instance.mask.width();
    instance.image_yscale = area.height() / instance.mask.height();
    instance.x = area.left - instance.mask.left * area.width() / instance.mask.width();
    instance.y = area.top - instance.mask.top * area.height() / instance.mask.height();
}

void apply_settings(Instance& instance, const Placement& placement, const PlacedInstances& placed) {
    Settings settings(placement, &placed);
    settings.read("image_xscale", instance.image_xscale);
    settings.read("image_yscale", instance.image_yscale);
    settings.read("image_angle", instance.image_angle);
    settings.read("image_speed", instance.image_speed);
    settings.read("image_blend", instance.image_blend);
    instance.read_settings(settings);
    settings.expect_all_read();
}

}  // namespace

void Engine::change_room_if_asked() {
    // A handler that runs during the change may ask for yet another room, which the next round
    // then builds.
    while (next_room_) {
        for_active([](Instance& instance) { instance.room_end(); });
        clear_room();
        // What is left after clearing has been created before, so `create` is skipped for it
        // below, while `room_start` is not.
        const std::vector<Instance*> persistent = all();

        // The request is taken after the `room_end` handlers, so one of them can still redirect
        // it, and before the new handlers, so that a request of theirs is not lost.
        room_ = *std::exchange(next_room_, std::nullopt);
        build_room(layout_of(room_));
        for_active([&](Instance& instance) {
            if (std::ranges::find(persistent, &instance) == persistent.end()) instance.create();
        });
        for_active([](Instance& instance) { instance.room_start(); });
    }
}

void Engine::build_room(RoomLayout layout) {
    layout_ = std::move(layout);
    view = Rect::sized({}, view_size);
    layers_ = std::vector<SpriteLayer>(blueprint_.layers.begin(), blueprint_.layers.end());

    for (const Placement& sprite : layout_.sprites) {
        SpriteLayer* layer = layer_named(sprite.group);
        if (layer == nullptr)
            throw FatalError(sprite.where + ": a sprite needs a layer, and '" + sprite.group + "' is none");
        layer->add(sprite, atlas());
    }
    for (const Rect& solid : layout_.solids) stretch_over(add(blueprint_.solid, {}, {}), solid);

    // Everything is added before any setting is read, so that a link may point forward in the file.
    std::vector<Instance*> added;
    PlacedInstances placed;
    for (const Placement& placement : layout_.objects) {
        added.push_back(&add_placed(placement));
        // An id of 0 means none, and any number of objects may have it.
        if (placement.id != 0 && !placed.emplace(placement.id, added.back()).second) {
            throw FatalError(placement.where + ": the id " + std::to_string(placement.id) + " is used twice");
        }
    }
    for (std::size_t i = 0; i < added.size(); ++i) apply_settings(*added[i], layout_.objects[i], placed);
}

// Leaves settings and `create` to the caller, because a whole room must be added before either.
Instance& Engine::add_placed(const Placement& placement) {
    const auto kind = kinds().named(placement.type);
    if (!kind || kinds()[*kind].make == nullptr) {
        throw FatalError(placement.where + ": there is no kind '" + placement.type + "' to place");
    }
    Instance& instance = add(*kind, placement.position, {}, placement.id);
    // A group that names no layer is allowed here and leaves the depth as it was, unlike for
    // sprites.
    if (const SpriteLayer* layer = layer_named(placement.group)) instance.depth = layer->depth;
    if (!placement.area().empty()) {
        if (instance.mask.empty()) throw FatalError(placement.where + ": " + placement.type + " is placed as a point");
        stretch_over(instance, placement.area());
    }
    return instance;
}

Instance& Engine::place(const Placement& placement) {
    PlacedInstances placed;
    // Collected before the new instance is added, so its settings can link to what is in the room
    // already.
    for (Instance* other : all()) placed.emplace(other->id(), other);

    Instance& instance = add_placed(placement);
    apply_settings(instance, placement, placed);
    instance.create();
    return instance;
}

// The reference points into `layers_`, which is replaced with every room, so it must not be kept
// across a room change.
SpriteLayer& Engine::layer(int depth) {
    const auto found = std::ranges::find(layers_, depth, &SpriteLayer::depth);
    if (found == layers_.end()) throw FatalError("there is no layer at depth " + std::to_string(depth));
    return *found;
}

SpriteLayer* Engine::layer_named(std::string_view name) {
    const auto found = std::ranges::find(layers_, name, &SpriteLayer::name);
    return found != layers_.end() ? &*found : nullptr;
}

}  // namespace rt
