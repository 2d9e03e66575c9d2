/*
 * Measures how fast skeletons advance and are posed, and how fast the baked art loads. Loading
 * stays outside the timed loop except where it is the thing measured.
 */
#include <benchmark/benchmark.h>

#include "art/enemies.hpp"
#include "runtime/animation/skeleton.hpp"
#include "runtime/graphics/sprite.hpp"

namespace {

void advance_500_skeletons(benchmark::State& state) {
    const auto rigs = rt::RigLibrary::load(VK_BAKED_DIR);
    // All 500 are copies of one skeleton on the same rig, and one round advances them all.
    std::vector<rt::Skeleton> crowd(500, rt::Skeleton(rigs[vk::rig_enemy_bug]));
    for ([[maybe_unused]] auto round : state) {
        for (rt::Skeleton& skeleton : crowd) benchmark::DoNotOptimize(skeleton.advance(1));
    }
}
BENCHMARK(advance_500_skeletons);

void pose_a_running_bug(benchmark::State& state) {
    const auto rigs = rt::RigLibrary::load(VK_BAKED_DIR);
    rt::Skeleton bug(rigs[vk::rig_enemy_bug]);
    bug.play(vk::anim::run);
    for ([[maybe_unused]] auto round : state) {
        // Advancing first gives each round a new moment of the run to pose, so the time covers
        // both.
        bug.advance(1);
        rt::Skeleton::PieceBuffer buffer;
        benchmark::DoNotOptimize(bug.pieces({}, buffer));
    }
}
BENCHMARK(pose_a_running_bug);

void load_atlas_and_rigs(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(rt::Atlas::load(VK_BAKED_DIR));
        benchmark::DoNotOptimize(rt::RigLibrary::load(VK_BAKED_DIR));
    }
}
BENCHMARK(load_atlas_and_rigs);

void read_the_largest_page(benchmark::State& state) {
    const auto area = [](const rt::AtlasPage& page) { return page.width * page.height; };
    // `max` returns the page by value, so it outlives the temporary atlas that it came from.
    const rt::AtlasPage page = std::ranges::max(rt::Atlas::load(VK_BAKED_DIR).pages(), {}, area);
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(rt::read_pixels(page));
    state.counters["texels"] = area(page);
}
BENCHMARK(read_the_largest_page);

}  // namespace
