#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "runtime/geometry.hpp"

namespace rt {

/// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    double advance = 0;
    Rect ink;
    Vec2 uv;  ///< Where the top-left corner of the ink is on the page.
};

struct Kerning {
    char32_t second = 0;
    float shift = 0;
};

/// The game's one font, baked as a distance field: a texel holds how far it is from the nearest edge of its letter.
/// That is sharp at any size, and smooth when a letter is drawn much smaller or larger than it was baked.
class Typeface {
public:
    static constexpr double texels_per_em = 64;
    /// How far the field reaches on either side of an edge, in ems: far enough for the smoothing of the smallest text.
    static constexpr double outer_reach = 20 / texels_per_em;
    static constexpr double inner_reach = 4 / texels_per_em;

    /// What the field holds, from 0 to 1, at that many ems outside the ink.
    static constexpr double field_at(double distance) { return (outer_reach - distance) / (outer_reach + inner_reach); }

    struct Metrics {
        double ascent = 1;
        double line_height = 1;
        int page_width = 1;
        int page_height = 1;
    };

    struct Letter {
        char32_t code = 0;
        std::uint32_t first_kerning = 0;
        std::uint64_t kerning_count = 0;
        Glyph glyph;
    };

    struct Line {
        std::string_view text;
        double width = 0;
        bool last = false;
    };

    /// Has no letters: its texts take no room and show nothing.
    Typeface() = default;
    /// `letters` are sorted by code, and each one's kernings by `second`. `page` has a byte a texel, top row first.
    Typeface(Metrics metrics, std::vector<Letter> letters, std::vector<Kerning> kernings,
             std::vector<std::uint8_t> page);

    /// Both throw `FatalError`.
    static Typeface load(const std::filesystem::path& baked);
    void save(const std::filesystem::path& baked) const;
    void fields(auto& archive) { archive(metrics_, letters_, kernings_, page_); }

    const Metrics& metrics() const { return metrics_; }
    const std::vector<std::uint8_t>& page() const { return page_; }

    /// A letter that the font lacks shows as a question mark.
    const Letter& letter(char32_t code) const;
    /// How far the pen moves between the two, beyond the first one's advance. `first` may be null.
    double kerning(const Letter* first, const Letter& second) const;
    /// Takes the first line off `text`. It ends at '\n' or, if `wrap` is above 0, before the word that would pass it.
    Line take_line(std::string_view& text, double wrap) const;

private:
    Metrics metrics_;
    std::vector<Letter> letters_;
    std::vector<Kerning> kernings_;
    std::vector<std::uint8_t> page_{0};
};

/// Takes the first character off a UTF-8 text that is not empty.
char32_t take_character(std::string_view& text);

}  // namespace rt
