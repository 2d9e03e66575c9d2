#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/graphics/draw_list.hpp"

namespace platform {

/// Plans the draw calls of a picture. A batch joins an earlier call of its material when it overlaps nothing drawn in
/// between, so a panel of fifty icons with a label on each takes two calls and looks just as if drawn in order.
class Batcher {
public:
    struct Call {
        const rt::Material* material = nullptr;
        int first_index = 0;
        int index_count = 0;
    };

    void plan(const rt::Picture& picture);

    std::span<const Call> calls() const { return calls_; }
    /// Two triangles for each of the picture's quads.
    std::span<const std::uint32_t> indices() const { return indices_; }

private:
    int call_for(const rt::Picture& picture, std::size_t batch);

    std::vector<Call> calls_;
    std::vector<int> call_of_batch_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace platform
