#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

#include "runtime/graphics/sprite.hpp"

namespace rt {

/// Whole texels: from `left` and `top` up to, not including, `right` and `bottom`.
struct RectI {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(const RectI& other) const {
        return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
    }
    bool operator==(const RectI&) const = default;
};

/// Copies rectangles out of an atlas page, reading only the rows that they cross. Holds where each row begins, not
/// the page.
class PageExcerpts {
public:
    /// Reads the packed file once, to find where each row begins. Throws `FatalError`.
    explicit PageExcerpts(const AtlasPage& page);

    /// The texels of a rectangle that lies on the page, as premultiplied RGBA, top row first. Throws `FatalError`.
    void copy(const RectI& texels, std::span<std::uint32_t> into);

private:
    /// The run in which a row begins, how far into it, and the word after it.
    struct RowStart {
        std::size_t word = 0;
        std::size_t skip = 0;
        std::size_t run_end = 0;
    };

    AtlasPage page_;
    std::vector<RowStart> rows_;
    std::size_t word_count_ = 0;
    std::ifstream file_;
    std::vector<std::uint32_t> words_;  ///< Those of the rows last read.
};

}  // namespace rt
