/*
 * Cuts rectangles out of a run-length packed page without holding it unpacked. The constructor
 * walks all runs once and notes where each row begins, and `copy` uses those notes to read one
 * stretch of the file and unpack the wanted part of each row. Runs may cross row ends, so a row
 * can begin in the middle of one.
 */
#include "runtime/graphics/page_reader.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/atlas_file.hpp"

namespace rt {

namespace {

/// The pixels that a run covers, and the words that it takes.
struct Run {
    std::size_t length = 0;
    bool repeats = false;

    static Run at(std::uint32_t word) { return {word & ~repeat_bit, (word & repeat_bit) != 0}; }
    // A repeating run is its header and one texel, any other its header and all its texels.
    std::size_t words() const { return 1 + (repeats ? 1 : length); }
};

}  // namespace

PageExcerpts::PageExcerpts(const AtlasPage& page)
    : page_(page), rows_(page.height), file_(page.file, std::ios::binary) {
    const auto words = read_baked<std::vector<std::uint32_t>>(page.file);
    const std::size_t row_length = page.width;
    std::size_t pixel = 0;  // where the run at `word` begins
    std::size_t row = 0;
    std::size_t word = 0;
    for (; word < words.size(); word += Run::at(words[word]).words()) {
        const Run run = Run::at(words[word]);
        // Leaves `word` short of the end, so the check below throws.
        if (word + run.words() > words.size()) break;
        for (; row < rows_.size() && row * row_length < pixel + run.length; ++row) {
            // With rows of 4 texels and two runs of 6, row 1 begins 4 texels into the first run
            // and row 2 begins 2 into the second.
            rows_[row] = {word, row * row_length - pixel, word + run.words()};
        }
        pixel += run.length;
    }
    if (word != words.size() || pixel != row_length * rows_.size()) {
        throw FatalError(page.file.string() + " is damaged");
    }
    word_count_ = words.size();
}

void PageExcerpts::copy(const RectI& texels, std::span<std::uint32_t> into) {
    // The last texel of a row lies in the run that the next row begins in, or in one before it.
    const std::size_t first = rows_[texels.top].word;
    // `run_end` belongs to the row after the last one wanted. The page's last row has none after
    // it and reads to the end.
    const std::size_t end = texels.bottom < page_.height ? rows_[texels.bottom].run_end : word_count_;
    words_.resize(end - first);
    // A failed read leaves its error flags set, and seeking would then fail too.
    file_.clear();
    // The file has one word ahead of those that `first` counts.
    file_.seekg(static_cast<std::streamoff>(sizeof(std::uint32_t) * (1 + first)));
    file_.read(reinterpret_cast<char*>(words_.data()),
               static_cast<std::streamsize>(words_.size() * sizeof(std::uint32_t)));
    if (!file_) throw FatalError("cannot read " + page_.file.string());

    auto out = into.begin();
    for (int row = texels.top; row < texels.bottom; ++row) {
        std::size_t word = rows_[row].word - first;
        std::size_t skip = rows_[row].skip + texels.left;
        // The rectangle's left edge may lie some runs past the one that the row begins in.
        for (Run run = Run::at(words_[word]); skip >= run.length; run = Run::at(words_[word])) {
            skip -= run.length;
            word += run.words();
        }
        for (std::size_t left = texels.width(); left > 0;) {
            const Run run = Run::at(words_[word]);
            // Only the first run is entered part-way. Entering a run of 6 at 5 for 3 texels takes
            // 1 here and 2 from what follows.
            const std::size_t count = std::min(left, run.length - skip);
            if (run.repeats) {
                out = std::fill_n(out, count, words_[word + 1]);
            } else {
                out = std::copy_n(words_.begin() + static_cast<std::ptrdiff_t>(word + 1 + skip), count, out);
            }
            left -= count;
            skip = 0;
            word += run.words();
        }
    }
}

}  // namespace rt
