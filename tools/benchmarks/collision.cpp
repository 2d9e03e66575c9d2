#include <benchmark/benchmark.h>

#include "hero/player.hpp"
#include "rehearsal/rehearsal.hpp"

namespace vk {
namespace {

/// The hero asks about the floor under it, in a room with that many other solids far away.
void collision_query(benchmark::State& state) {
    RoomLayout layout{.size = {40000, 20000}};
    layout.add({.type = "o_player", .position = {500, 1000}});
    layout.solids.push_back({0, 1000, 1000, 1300});
    for (int i = 0; i < state.range(0); ++i) {
        const int row = i / 100;
        layout.solids.push_back(Rect::sized({5000.0 + 300 * (i % 100), 3000.0 + 150 * row}, {64, 64}));
    }
    Rehearsal play;
    play.game.replace_room(Room::rm_level_1, layout);
    play.enter(Room::rm_level_1);

    const o_player& hero = *play.game.hero();
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(hero.overlaps(Kind::o_coll, {0, 1}));
}
BENCHMARK(collision_query)->Arg(100)->Arg(10'000);

}  // namespace
}  // namespace vk
