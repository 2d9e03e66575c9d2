/*
 * Measures how long it takes to dress an oversized room with scenery, and to list one screen of
 * that scenery. The room is made in code and the content is loaded before the timed loops.
 */
#include "levels/scenery/scenery.hpp"

#include <benchmark/benchmark.h>

#include "frame/content.hpp"

namespace {

using namespace vk::scenery;  // NOLINT(*-using-namespace)

/// Larger than any room of the game: four storeys of halls and corridors, 30000 across, joined by shafts.
RoomLayout huge_room() {
    RoomLayout layout{.name = "huge", .size = {30000, 8400}};
    layout.map.properties = {{"theme", "factory"}};
    // Floors lie at 2000, 4000, 6000 and 8000, each with six stretches of 5000. A stretch is a
    // hall 700 high, then one 1400 high with a window. The shaft drops 1300 from the floor, which
    // is just where the low hall of the next storey begins, at 2000 - 700 below.
    for (double floor = 2000; floor <= 8000; floor += 2000) {
        for (double x = 0; x < layout.size.x; x += 5000) {
            layout.add({.type = "space", .position = {x, floor - 700}, .size = {2600, 700}});
            layout.add({.type = "space", .position = {x + 2600, floor - 1400}, .size = {2400, 1400}});
            layout.add({.type = "window", .position = {x + 3200, floor - 1000}, .size = {1000, 480}});
            layout.add({.type = "space", .position = {x + 600, floor}, .size = {400, 1300}});
        }
    }
    return layout;
}

void dress_a_huge_room(benchmark::State& state) {
    const vk::Content content(VK_BAKED_DIR);
    const RoomLayout layout = huge_room();
    for ([[maybe_unused]] auto _ : state) {
        Scenery scenery({layout, *content.themes, content.assets.atlas});
        benchmark::DoNotOptimize(scenery);
    }
}
BENCHMARK(dress_a_huge_room)->Unit(benchmark::kMillisecond);

void draw_a_huge_rooms_scenery(benchmark::State& state) {
    const vk::Content content(VK_BAKED_DIR);
    const Scenery scenery({huge_room(), *content.themes, content.assets.atlas});
    Canvas canvas(content.assets.atlas, content.assets.typeface);
    for ([[maybe_unused]] auto _ : state) {
        // This view spans 11600 to 14480 across and 2785 to 4405 down. It takes in the end of a
        // low hall, most of a high one and its whole window.
        canvas.begin_world(Rect::sized({11600, 2785}, {2880, 1620}));
        for (const Plane plane :
             {Plane::vistas, Plane::walls, Plane::parts_behind, Plane::parts_over, Plane::terrain, Plane::foreground}) {
            scenery.draw(plane, canvas, 0);
        }
    }
    // The counters come from the list as it stands after the last round. Nothing is rendered, so
    // the time is that of listing alone.
    state.counters["draw_calls"] = static_cast<double>(canvas.list().world().batches.size());
    state.counters["quads"] = static_cast<double>(canvas.list().world().quads.size());
}
BENCHMARK(draw_a_huge_rooms_scenery)->Unit(benchmark::kMicrosecond);

}  // namespace
