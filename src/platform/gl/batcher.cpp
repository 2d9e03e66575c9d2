/*
 * Groups a picture's batches into draw calls and writes one index list in which a call's triangles
 * lie together. Planning assigns the batches and counts their indices, turns the counts into
 * offsets, then fills the list. Only indices are reordered; quads keep their numbers.
 */
#include "platform/gl/batcher.hpp"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<int, 6> two_triangles{0, 1, 2, 2, 1, 3};
constexpr int indices_per_quad = two_triangles.size();
constexpr int vertices_per_quad = std::tuple_size_v<rt::Quad>;

}  // namespace

/// The earliest call that can take the batch. Joining the earliest leaves the most freedom to those that follow.
int Batcher::call_for(const rt::Picture& picture, std::size_t batch) {
    const rt::Batch& joining = picture.batches[batch];
    int call = 0;
    for (std::size_t earlier = 0; earlier < batch; ++earlier) {
        // An overlapped batch sets the earliest call allowed. Sharing that very call is fine,
        // since its indices keep the order of the batches.
        if (call_of_batch_[earlier] > call && picture.batches[earlier].bounds.overlaps(joining.bounds)) {
            call = call_of_batch_[earlier];
        }
    }
    while (call < std::ssize(calls_) && *calls_[call].material != joining.material) ++call;
    if (call == std::ssize(calls_)) calls_.push_back({&joining.material});
    return call;
}

void Batcher::plan(const rt::Picture& picture) {
    calls_.clear();
    call_of_batch_.clear();
    for (std::size_t batch = 0; batch < picture.batches.size(); ++batch) {
        call_of_batch_.push_back(call_for(picture, batch));
        calls_[call_of_batch_.back()].index_count += picture.batches[batch].count * indices_per_quad;
    }

    int total = 0;
    for (Call& call : calls_) {
        call.first_index = total;
        // Counts of 12 and 6 give starts of 0 and 12. The count goes back to zero to serve as the
        // write position below, where it grows to its full value again.
        total += std::exchange(call.index_count, 0);
    }

    indices_.resize(total);
    for (std::size_t index = 0; index < picture.batches.size(); ++index) {
        const rt::Batch& batch = picture.batches[index];
        Call& call = calls_[call_of_batch_[index]];
        for (int quad = batch.first; quad < batch.first + batch.count; ++quad) {
            for (const int corner : two_triangles) {
                indices_[call.first_index + call.index_count++] = quad * vertices_per_quad + corner;
            }
        }
    }
}

}  // namespace platform
