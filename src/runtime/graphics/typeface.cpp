/*
 * Loads and saves the baked font, finds its letters and kernings by binary search, and breaks text
 * into lines. `take_line` draws the other lookups together: it decodes a character with
 * `take_character`, finds its letter and adds the kerning and advance to the width. Lines are
 * views into the caller's text, which must outlive them.
 */
#include "runtime/graphics/typeface.hpp"

#include <algorithm>
#include <bit>
#include <fstream>
#include <span>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

constexpr char32_t unknown_character = U'?';

std::filesystem::path file_in(const std::filesystem::path& baked) {
    return baked / "font" / "typeface.bin";
}

}  // namespace

Typeface::Typeface(Metrics metrics, std::vector<Letter> letters, std::vector<Kerning> kernings,
                   std::vector<std::uint8_t> page)
    : metrics_(metrics), letters_(std::move(letters)), kernings_(std::move(kernings)), page_(std::move(page)) {}

Typeface Typeface::load(const std::filesystem::path& baked) {
    auto typeface = read_baked<Typeface>(file_in(baked));
    const std::size_t kernings = typeface.kernings_.size();
    const auto strays = [kernings](const Letter& letter) {
        // Subtracting avoids an overflow in the sum, and the first test keeps the difference from
        // wrapping. With 10 kernings, a letter that starts at 8 may have 2 but not 3.
        return letter.first_kerning > kernings || letter.kerning_count > kernings - letter.first_kerning;
    };
    // Multiplied in 64 bits, since two large `int` sides from a damaged file could overflow.
    const auto texels = std::int64_t{typeface.metrics_.page_width} * typeface.metrics_.page_height;
    if (std::ssize(typeface.page_) != texels || std::ranges::any_of(typeface.letters_, strays)) {
        throw FatalError(file_in(baked).string() + " is damaged");
    }
    return typeface;
}

void Typeface::save(const std::filesystem::path& baked) const {
    BakedWriter writer;
    writer(*this);
    const auto path = file_in(baked);
    std::filesystem::create_directories(path.parent_path());
    // Without the flush, a failure to write the last buffered bytes would go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << writer.bytes()).flush())
        throw FatalError("cannot write " + path.string());
}

const Typeface::Letter& Typeface::letter(char32_t code) const {
    static constexpr Letter nothing;
    const auto found = std::ranges::lower_bound(letters_, code, {}, &Letter::code);
    if (found != letters_.end() && found->code == code) return *found;
    // The search repeats once for the question mark; a font without that too gives an empty letter
    // of no width.
    return code == unknown_character ? nothing : letter(unknown_character);
}

double Typeface::kerning(const Letter* first, const Letter& second) const {
    if (!first) return 0;
    const auto pairs = std::span(kernings_).subspan(first->first_kerning, first->kerning_count);
    const auto found = std::ranges::lower_bound(pairs, second.code, {}, &Kerning::second);
    return found != pairs.end() && found->second == second.code ? found->shift : 0;
}

Typeface::Line Typeface::take_line(std::string_view& text, double wrap) const {
    const std::string_view whole = text;
    const Letter* previous = nullptr;
    Line line;
    Line whole_words;
    while (!text.empty()) {
        const char32_t code = take_character(text);
        if (code == U'\n') return line;
        // Only the first of several spaces marks a break, so the line kept here has no trailing
        // blanks.
        if (code == U' ' && previous && previous->code != U' ') whole_words = line;

        const Letter& current = letter(code);
        line.width += kerning(previous, current) + current.glyph.advance;
        line.text = whole.substr(0, whole.size() - text.size());
        previous = &current;

        // Rewinds to the word that did not fit: if "ab cd" passes `wrap` at the d, "ab" is
        // returned and "cd" stays in `text`. A first word that is too wide has no break before it
        // and runs on.
        if (wrap > 0 && line.width > wrap && code != U' ' && !whole_words.text.empty()) {
            text = whole.substr(whole.find_first_not_of(' ', whole_words.text.size()));
            return whole_words;
        }
    }
    line.last = true;
    return line;
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length in bytes: 0xC3 has two, keeps its low five bits (3), and
    // with 0xA9 makes 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return unknown_character;

    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence is not taken, so the next call starts with it.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return unknown_character;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace rt
