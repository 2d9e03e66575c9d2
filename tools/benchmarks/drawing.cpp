/*
 * Measures the recording of draw lists on their own, and whole frames that are recorded and then
 * rendered offscreen. `Stage` owns the art and the canvas, and `measure_frames` renders whatever
 * its draw functions put in the list.
 */
#include <benchmark/benchmark.h>

#include "art/window.hpp"
#include "frame/text.hpp"
#include "platform/offscreen_renderer.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/graphics/typeface.hpp"
#include "runtime/random.hpp"

namespace {

constexpr rt::Rect view{0, 0, 2880, 1620};
constexpr rt::Vec2 gui{1920, 1080};

// The order of the members matters: the canvas is built from the atlas and the typeface, so both
// must come before it.
struct Stage {
    rt::Atlas atlas = rt::Atlas::load(VK_BAKED_DIR);
    rt::Typeface typeface = rt::Typeface::load(VK_BAKED_DIR);
    rt::Canvas canvas{atlas, typeface};

    void scatter(int count, const rt::Look& look = {}) {
        // Seeded with the count, so every frame puts its sprites in the same places. The two
        // rounds of 16 lights therefore coincide as well.
        rt::Random random(count);
        for (int drawn = 0; drawn < count; ++drawn) {
            canvas.sprite(vk::sp_window_icon, {random.real(0, view.right), random.real(0, view.bottom)}, look);
        }
    }

    void draw_sprites() {
        canvas.begin_world(view);
        scatter(2000);
        canvas.begin_gui(gui);
    }

    void draw_lit_room(rt::SurfaceId darkness) {
        canvas.begin_world(view);
        for (int layer = 0; layer < 3; ++layer) canvas.tiled(vk::sp_window_icon, view, {layer * 50.0, 0}, {.scale = 2});
        scatter(300);
        scatter(200, {.angle = 20});

        // From here to `reset_target` the drawing goes to the darkness surface: a black fill, then
        // lights that subtract, then lights that add.
        canvas.set_target(darkness);
        canvas.clear(rt::black, 0.8);
        for (const auto blend : {rt::Blend::subtract, rt::Blend::add}) {
            canvas.set_blend(blend);
            scatter(16, {.scale = 6, .alpha = 0.5});
        }
        // The blend must be normal again before the surface is laid over the room, or it would be
        // added to the room.
        canvas.set_blend(rt::Blend::normal);
        canvas.reset_target();
        canvas.surface(darkness, view, rt::white, 0.8);

        canvas.begin_gui(gui);
        for (int row = 0; row < 10; ++row) {
            canvas.sprite(vk::sp_window_icon, {0, row * 100.0}, {.scale = 0.7});
            vk::draw_text_outline(canvas, {100, row * 100.0}, "Critical damage +25%");
        }
    }
};

template <class Draw>
void measure_frames(benchmark::State& state, Stage& stage, Draw draw) {
    // The 2880 by 1620 view is shrunk 2.5 times to fit this window.
    platform::OffscreenRenderer renderer(VK_BAKED_DIR, stage.atlas, stage.typeface, 1152, 648);
    const auto frame = [&] {
        draw();
        renderer.render(stage.canvas.list());
    };
    frame();  // uploads the pages and compiles the shaders
    for ([[maybe_unused]] auto iteration : state) frame();
    // Read after the loop, so it tells the calls of the last frame; each frame draws the same.
    state.counters["draw_calls"] = renderer.draw_calls();
}

void list_2000_sprites(benchmark::State& state) {
    Stage stage;
    for ([[maybe_unused]] auto iteration : state) stage.draw_sprites();
}
BENCHMARK(list_2000_sprites)->Unit(benchmark::kMillisecond);

void render_2000_sprites(benchmark::State& state) {
    Stage stage;
    measure_frames(state, stage, [&] { stage.draw_sprites(); });
}
// Wall time is used because the thread's own processor time would miss rendering work done
// elsewhere.
BENCHMARK(render_2000_sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The argument is the sharpness of the darkness, in percent.
void render_lit_room(benchmark::State& state) {
    Stage stage;
    // An argument of 25 gives 0.25; without the cast the division would yield 0.
    const auto darkness = stage.canvas.create_surface(view.size(), static_cast<double>(state.range(0)) / 100);
    measure_frames(state, stage, [&] { stage.draw_lit_room(darkness); });
}
BENCHMARK(render_lit_room)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
