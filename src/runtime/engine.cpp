/*
 * Runs one step of the world as a fixed sequence: input, async results, the handler phases with
 * alarms and movement between them, then animation, drawing and sound. Room changes asked for by
 * handlers wait until a phase has gone through its instances. Drawing merges sprite layers with
 * instances by depth, and the GUI follows on its own canvas layer.
 */
#include "runtime/engine.hpp"

#include <algorithm>
#include <utility>

#include "runtime/assets.hpp"

namespace rt {
namespace {

bool shown(const Instance* instance) {
    return instance->visible && instance->exists();
}

}  // namespace

Engine::Engine(const Blueprint& blueprint, const Assets& assets, Platform& platform)
    : World(blueprint.kinds, assets.atlas, assets.rigs),
      assets(assets),
      platform(platform),
      random(platform.entropy()),
      audio(assets.sounds),
      canvas(assets.atlas, assets.typeface),
      blueprint_(blueprint) {}

template <class Visit>
void Engine::run_phase(Visit&& visit) {
    // The room may change only after this loop, since the change clears the instances that it
    // walks over.
    for_active(visit);
    change_room_if_asked();
}

void Engine::step(AudioDevice* speakers) {
    input.begin_step(front());
    deliver_async_results();
    run_phase([](Instance& instance) { instance.begin_step(); });
    run_alarms();
    run_phase([](Instance& instance) { instance.step(); });
    // Movement follows the step handlers, so a speed set there counts at once, and the collisions
    // below see the new positions.
    run_phase([](Instance& instance) {
        if (instance.speed != 0) instance.move_by(instance.velocity());
    });
    run_phase([this](Instance& instance) { run_collisions(instance); });
    run_phase([](Instance& instance) { instance.end_step(); });
    run_animations();
    draw_world();
    draw_gui();
    sweep();
    audio.step(speakers);
    ++steps_run_;
}

void Engine::deliver_async_results() {
    // The list is emptied before any handler runs. A result posted by a handler therefore waits
    // for the next step and cannot disturb this loop.
    for (const AsyncResult& result : std::exchange(async_results_, {})) {
        for_active([&](Instance& instance) { instance.async_result(result); });
    }
}

void Engine::run_collisions(Instance& instance) const {
    const KindInfo& traits = instance.traits();
    if (traits.watches_bounds) {
        if (!instance.bbox().overlaps(view)) instance.outside_view();
        if (instance.exists() && !instance.bbox().overlaps(Rect::sized({}, room_size()))) instance.outside_room();
    }
    for (const Kind kind : traits.touches) {
        for (Instance* other : instance.all_meeting(kind)) {
            // An earlier handler may have ended or moved either of the two.
            if (instance.exists() && instance.overlaps(*other)) instance.collision(*other);
        }
    }
}

void Engine::draw_world() {
    const auto now = static_cast<double>(steps_run_);

    canvas.begin_world(view);
    auto layer = layers_.begin();
    for (Instance* instance : in_depth_order()) {
        // Layers are drawn up to and including the instance's depth, so at equal depth the layer
        // lies beneath. With layers at 100 and 0 and instances at 50 and 0, the order is layer
        // 100, instance 50, layer 0, instance 0.
        for (; layer != layers_.end() && layer->depth >= instance->depth; ++layer) layer->draw(canvas, now);
        if (shown(instance)) instance->draw(canvas);
    }
    for (; layer != layers_.end(); ++layer) layer->draw(canvas, now);
}

void Engine::draw_gui() {
    canvas.begin_gui(gui_size);
    // The handlers form the outer loop, so each `draw_gui_begin` comes before the first
    // `draw_gui`, whatever the depths.
    for (const auto handler : {&Instance::draw_gui_begin, &Instance::draw_gui}) {
        for (Instance* instance : in_depth_order()) {
            if (shown(instance)) (instance->*handler)(canvas);
        }
    }
}

}  // namespace rt
