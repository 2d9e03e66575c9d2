#include "runtime/graphics/page_reader.hpp"

#include <algorithm>
#include <cstring>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/atlas_file.hpp"

namespace rt {

PageReader::PageReader(const AtlasPage& page)
    : page_(page), words_(read_baked<std::vector<std::uint32_t>>(page.file)) {}

std::span<const std::uint32_t> PageReader::read_rows(int rows) {
    rows = std::clamp(rows, 0, page_.height - rows_read_);
    band_.resize(static_cast<std::size_t>(rows) * page_.width);
    unpack(band_);
    rows_read_ += rows;
    if (finished() && (run_left_ != 0 || next_word_ != words_.size())) {
        throw FatalError(page_.file.string() + " is damaged");
    }
    return band_;
}

void PageReader::unpack(std::span<std::uint32_t> pixels) {
    const auto damaged = [&] { return FatalError(page_.file.string() + " is damaged"); };
    const std::size_t pixels_left_on_page =
        static_cast<std::size_t>(page_.height - rows_read_) * page_.width - run_left_;

    std::size_t filled = 0;
    std::size_t started = 0;  // of the runs begun in this band, the pixels that they cover
    while (filled < pixels.size()) {
        if (run_left_ == 0) {
            if (next_word_ == words_.size()) throw damaged();
            run_repeats_ = (words_[next_word_] & repeat_bit) != 0;
            run_left_ = words_[next_word_++] & ~repeat_bit;
            const std::size_t stored = run_repeats_ ? 1 : run_left_;
            started += run_left_;
            if (stored > words_.size() - next_word_ || started > pixels_left_on_page) throw damaged();
            if (run_left_ == 0) {
                next_word_ += stored;
                continue;
            }
        }
        const std::size_t count = std::min(run_left_, pixels.size() - filled);
        std::uint32_t* const run = pixels.data() + filled;
        if (run_repeats_) {
            std::fill_n(run, count, words_[next_word_]);
        } else {
            std::memcpy(run, words_.data() + next_word_, count * sizeof(std::uint32_t));
            next_word_ += count;
        }
        filled += count;
        run_left_ -= count;
        if (run_repeats_ && run_left_ == 0) ++next_word_;
    }
}

}  // namespace rt
