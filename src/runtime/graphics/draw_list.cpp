/*
 * Records quads in drawing order and groups neighbours of equal material into batches.
 */
#include "runtime/graphics/draw_list.hpp"

#include <algorithm>

namespace rt {

void Picture::clear(Colour colour, double alpha) {
    background = colour;
    background_alpha = alpha;
    quads.clear();
    batches.clear();
    uniforms.clear();
}

void Picture::add(const Material& material, const Quad& quad, const Rect& bounds) {
    // Only the last batch is compared, since joining an earlier one would change what covers what.
    if (batches.empty() || batches.back().material != material) {
        batches.push_back({material, static_cast<int>(quads.size()), 0, bounds});
    }
    Batch& batch = batches.back();
    ++batch.count;
    batch.bounds = batch.bounds.joined(bounds);
    quads.push_back(quad);
}

int Picture::keep(const Uniforms& values) {
    // Compares with the last entry only, so the values A, B, A take three entries. Earlier indices
    // stay valid until `clear`.
    if (uniforms.empty() || uniforms.back() != values) uniforms.push_back(values);
    return static_cast<int>(uniforms.size()) - 1;
}

bool Picture::shows(Source source) const {
    return std::ranges::any_of(batches, [&](const Batch& batch) { return batch.material.source == source; });
}

}  // namespace rt
