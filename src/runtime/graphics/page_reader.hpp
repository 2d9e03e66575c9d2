#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/graphics/sprite.hpp"

namespace rt {

/// Unpacks an atlas page a band of rows at a time, so that the work can be spread over several frames.
class PageReader {
public:
    /// Reads the packed file. Throws `FatalError`.
    explicit PageReader(const AtlasPage& page);

    int rows_read() const { return rows_read_; }
    bool finished() const { return rows_read_ == page_.height; }

    /// The next `rows` rows, or what is left of the page, as premultiplied RGBA, top row first. Valid until the next
    /// call. Throws `FatalError` when the file does not hold the page's pixels exactly.
    std::span<const std::uint32_t> read_rows(int rows);

private:
    void unpack(std::span<std::uint32_t> pixels);

    AtlasPage page_;
    std::vector<std::uint32_t> words_;
    std::vector<std::uint32_t> band_;
    std::size_t next_word_ = 0;
    std::size_t run_left_ = 0;  ///< Pixels of the current run that the last band had no room for.
    bool run_repeats_ = false;
    int rows_read_ = 0;
};

}  // namespace rt
