// bake_font FONT BAKED_DIR [LICENCE]: turns a font into the distance field that the game draws its text from.

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include "distance_field.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/typeface.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using rt::Typeface;

constexpr int page_width = 2048;
// In texels, the room left around the ink on every side. draw() and Page::add() must both use it,
// or the stored position would miss the ink.
constexpr int margin = static_cast<int>(Typeface::outer_reach * Typeface::texels_per_em);
constexpr int fine_em = static_cast<int>(Typeface::texels_per_em) * fineness;

// Both ends of a range are included. The ranges ascend without overlapping, so characters() gives
// sorted codes with no duplicates.
constexpr std::array<std::pair<char32_t, char32_t>, 9> alphabet{{
    {U' ', U'~'},
    {U'\u00a0', U'ÿ'},
    {U'Ѐ', U'џ'},
    {U'‐', U'—'},
    {U'‘', U'„'},
    {U'•', U'•'},
    {U'…', U'…'},
    {U'№', U'№'},
    {U'−', U'−'},
}};

// The pitch is separate from the width because rows in a FreeType bitmap may be padded. The caller
// has to make sure that the picture fits.
void paste(Bitmap& onto, int left, int top, const std::uint8_t* pixels, int width, int height, std::ptrdiff_t pitch) {
    for (int row = 0; row < height; ++row) std::copy_n(pixels + row * pitch, width, &onto.at(left, top + row));
}

class FontFile {
public:
    explicit FontFile(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
        // FreeType reports failure with a nonzero result and stb_truetype with zero, hence the one
        // negation. Both go on reading from bytes_ without copying it, so it must neither change
        // nor go away while they are in use.
        if (FT_Init_FreeType(&library_) || FT_New_Memory_Face(library_, bytes_.data(), std::ssize(bytes_), 0, &face_) ||
            FT_Set_Pixel_Sizes(face_, 0, fine_em) || !stbtt_InitFont(&tables_, bytes_.data(), 0)) {
            throw rt::FatalError("cannot read the font " + path.string());
        }
    }
    // A copy would release the same FreeType library twice.
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    // This releases the face along with the library.
    ~FontFile() { FT_Done_FreeType(library_); }

    double ascent() const { return in_ems(face_->ascender); }
    // The descender is negative below the baseline, so subtracting it adds its depth: 800 and -200
    // units in an em of 1000 make 1.0.
    double line_height() const { return in_ems(face_->ascender - face_->descender); }

    std::vector<char32_t> characters() const {
        std::vector<char32_t> codes;
        for (const auto& [first, last] : alphabet) {
            for (char32_t code = first; code <= last; ++code) {
                // Index 0 stands for a missing glyph, so characters that the font lacks are left
                // out.
                if (FT_Get_Char_Index(face_, code) != 0) codes.push_back(code);
            }
        }
        return codes;
    }

    /// FreeType does not read the kind of table in which the font keeps these.
    double kerning(char32_t first, char32_t second) const {
        return in_ems(stbtt_GetCodepointKernAdvance(&tables_, static_cast<int>(first), static_cast<int>(second)));
    }

    /// The letter's measures, and its picture with room for the field on every side.
    std::pair<rt::Glyph, Bitmap> draw(char32_t code) const {
        // Without hinting the outlines keep their true shape. The result lies in the face's one
        // glyph slot, which the next call overwrites, so everything needed is copied out before
        // returning.
        if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) throw rt::FatalError("a letter is broken");
        const FT_GlyphSlotRec& drawn = *face_->glyph;
        const auto width = static_cast<int>(drawn.bitmap.width);
        const auto height = static_cast<int>(drawn.bitmap.rows);
        // Rounds up to whole texels, as distance_field() drops any remainder. At a fineness of 11,
        // 100 pixels become 9 + 1 = 10 texels, or 110 pixels, before the margins are added.
        const auto padded = [](int pixels) { return (pixels / fineness + 1 + 2 * margin) * fineness; };

        Bitmap picture(padded(width), padded(height));
        paste(picture, margin * fineness, margin * fineness, drawn.bitmap.buffer, width, height, drawn.bitmap.pitch);
        const auto ems = [](int x, int y) {
            return rt::Vec2{static_cast<double>(x), static_cast<double>(y)} / fine_em;
        };
        // FreeType counts the advance in 64ths of a pixel. It also measures bitmap_top upward from
        // the baseline, while y here grows downward, hence the minus sign.
        return {{.advance = static_cast<double>(drawn.advance.x) / 64 / fine_em,
                 .ink = rt::Rect::sized(ems(drawn.bitmap_left, -drawn.bitmap_top), ems(width, height))},
                picture};
    }

    /// The copyright and the terms that the font itself states.
    std::string notice() const {
        std::string text;
        for (FT_UInt index = 0; index < FT_Get_Sfnt_Name_Count(face_); ++index) {
            FT_SfntName name{};
            FT_Get_Sfnt_Name(face_, index, &name);
            const bool legal = name.name_id == TT_NAME_ID_COPYRIGHT || name.name_id == TT_NAME_ID_LICENSE;
            // Records for other platforms may hold one byte a letter, and the loop below would
            // then drop every second one.
            if (!legal || name.platform_id != TT_PLATFORM_MICROSOFT) continue;
            // Plain English in two bytes a letter, the high one first.
            for (FT_UInt at = 1; at < name.string_len; at += 2) text += static_cast<char>(name.string[at]);
            text += '\n';
        }
        return text;
    }

private:
    double in_ems(int units) const { return static_cast<double>(units) / face_->units_per_EM; }

    std::vector<std::uint8_t> bytes_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    stbtt_fontinfo tables_{};
};

/// Fills from left to right and grows downward.
struct Page {
    Bitmap bitmap{page_width, 0};
    int left = 0;
    int top = 0;

    /// Returns where the ink begins, in texels.
    rt::Vec2 add(const Bitmap& field) {
        // A field that does not fit starts a new row below the tallest field so far. After fields
        // 30 and 44 high, the next row begins at 44.
        if (left + field.width > page_width) {
            left = 0;
            top = bitmap.height;
        }
        bitmap.height = std::max(bitmap.height, top + field.height);
        // The width never changes, so growing the page leaves the earlier rows where they are. The
        // new pixels are zero.
        bitmap.pixels.resize(static_cast<std::size_t>(page_width) * bitmap.height);
        paste(bitmap, left, top, field.pixels.data(), field.width, field.height, field.width);
        // Skips the margin that draw() put around the ink.
        const rt::Vec2 ink{static_cast<double>(left + margin), static_cast<double>(top + margin)};
        left += field.width;
        return ink;
    }
};

Typeface bake_typeface(const FontFile& font) {
    const auto codes = font.characters();
    std::vector<Typeface::Letter> letters;
    std::vector<rt::Kerning> kernings;
    Page page;
    for (const char32_t code : codes) {
        auto [glyph, picture] = font.draw(code);
        // A letter without ink, such as a space, keeps its advance but takes no room on the page.
        if (!glyph.ink.empty()) glyph.uv = page.add(distance_field(picture));

        // Each letter's pairs lie together in the shared list, so a start and a count are enough
        // to find them. Pairs without a shift are not stored.
        const auto first_kerning = static_cast<std::uint32_t>(kernings.size());
        for (const char32_t second : codes) {
            const double shift = font.kerning(code, second);
            if (shift != 0) kernings.push_back({second, static_cast<float>(shift)});
        }
        letters.push_back({code, first_kerning, kernings.size() - first_kerning, glyph});
    }
    // Positions can become fractions of the page only now, because its height is not final until
    // the last letter is placed.
    for (auto& letter : letters)
        letter.glyph.uv = {letter.glyph.uv.x / page_width, letter.glyph.uv.y / page.bitmap.height};
    return {{font.ascent(), font.line_height(), page_width, page.bitmap.height}, letters, kernings, page.bitmap.pixels};
}

void run(std::span<char*> arguments) {
    if (arguments.size() < 2) throw rt::FatalError("usage: bake_font FONT BAKED_DIR [LICENCE]");
    const FontFile font(arguments[0]);
    const fs::path baked = arguments[1];
    bake_typeface(font).save(baked);

    // The stream creates the file but not its folder, so font/ has to exist by this point.
    std::ofstream licence(baked / "font" / "LICENCE.txt");
    licence << font.notice() << '\n';
    if (arguments.size() > 2) licence << std::ifstream(arguments[2]).rdbuf();
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    try {
        bake::run(std::span(argv, argc).subspan(1));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
