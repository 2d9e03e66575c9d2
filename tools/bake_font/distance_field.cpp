/*
 * Turns a finely drawn letter into a small field of distances to its edge, positive outside the
 * ink and negative inside. The search is split in two: distances along each row are worked out
 * once for the whole letter, and each texel then needs to look only up and down its own column.
 */
#include "distance_field.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/graphics/typeface.hpp"

namespace bake {
namespace {

using rt::Typeface;

constexpr double pixels_per_em = Typeface::texels_per_em * fineness;
constexpr int reach = static_cast<int>(Typeface::outer_reach * pixels_per_em) + 1;
static_assert(reach <= 255, "distances along a row are kept in bytes");

bool inked(const Bitmap& letter, int x, int y) {
    return letter.at(x, y) >= 128;
}

/// For each pixel, how far along its row the nearest one is that is inked, or that is not.
Bitmap row_distances(const Bitmap& letter, bool to_ink) {
    Bitmap distances(letter.width, letter.height);
    for (int y = 0; y < letter.height; ++y) {
        // Starts at the cap, as if nothing were near. In a row of five with ink only at x = 2,
        // this pass leaves reach, reach, 0, 1, 2, and the pass back makes it 2, 1, 0, 1, 2.
        int gap = reach;
        for (int x = 0; x < letter.width; ++x) {
            gap = inked(letter, x, y) == to_ink ? 0 : std::min(gap + 1, reach);
            distances.at(x, y) = gap;
        }
        for (int x = letter.width - 1; x >= 0; --x) {
            gap = std::min<int>(gap + 1, distances.at(x, y));
            distances.at(x, y) = gap;
        }
    }
    return distances;
}

double nearest(const Bitmap& along_rows, int x, int y) {
    int least = reach * reach;
    for (int row = std::max(y - reach, 0); row < std::min(y + reach, along_rows.height); ++row) {
        const int across = along_rows.at(x, row);
        // Pythagoras on the squares: 3 across and 4 down make 25, so 4.5 after the half pixel is
        // taken off.
        least = std::min(least, across * across + (row - y) * (row - y));
    }
    return std::sqrt(least) - 0.5;  // the edge lies between two pixels
}

}  // namespace

Bitmap distance_field(const Bitmap& letter) {
    const Bitmap to_ink = row_distances(letter, true);
    const Bitmap to_paper = row_distances(letter, false);
    Bitmap field(letter.width / fineness, letter.height / fineness);
    for (int row = 0; row < field.height; ++row) {
        for (int column = 0; column < field.width; ++column) {
            const int x = column * fineness + fineness / 2;
            // The middle pixel of the texel's square.
            const int y = row * fineness + fineness / 2;
            const double outside = inked(letter, x, y) ? -nearest(to_paper, x, y) : nearest(to_ink, x, y);
            field.at(column, row) =
                std::lround(255 * std::clamp(Typeface::field_at(outside / pixels_per_em), 0.0, 1.0));
        }
    }
    return field;
}

}  // namespace bake
