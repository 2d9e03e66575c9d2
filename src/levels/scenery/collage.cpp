/*
 * Collects the pieces of a still picture as stamps and draws those that are in view. The calls
 * that add stamps come first, then finish() sorts them and builds a grid of squares, and only then
 * does draw() show anything. From finish() on, stamps are known by their index, which is shared by
 * the stamps, their bounds, the grid and the marks that draw() sets.
 */
#include "levels/scenery/collage.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "runtime/collision/shape.hpp"

namespace vk::scenery {
namespace {

/// A strip shorter than this share of a tile is cut from it, since squeezing would show.
constexpr double tightest_squeeze = 0.65;

}  // namespace

Rect footprint(const Sprite& sprite, Vec2 at, const Look& look) {
    const Transform placed = Transform::of(at, look.scale * look.xscale, look.scale * look.yscale, look.angle);
    return Shape::box(sprite.box, placed).bounds();
}

void Collage::add(Stamp stamp) {
    // The page is looked up now so that finish() can sort by it without the atlas. The sprite must
    // have at least one frame.
    stamp.page = atlas_[stamp.sprite].frames.front().page;
    stamps_.push_back(stamp);
}

void Collage::put(Coat coat, SpriteId sprite, Vec2 at, const Look& look) {
    constexpr double stray_paint = 40;
    // The bounds decide when a stamp may be skipped, so the margin keeps paint outside the
    // sprite's box from vanishing at the edge of the view.
    add({coat, Manner::whole, sprite, footprint(atlas_[sprite], at, look).grown(stray_paint), at, look});
}

void Collage::fill(Coat coat, SpriteId sprite, const Rect& area, Vec2 anchor, Colour colour) {
    // Here the bounds are also the area that is painted, so they get no margin. The same holds for
    // frame().
    if (!area.empty()) add({coat, Manner::tiled, sprite, area, anchor, {.colour = colour}});
}

void Collage::frame(Coat coat, SpriteId sprite, const Rect& area) {
    add({coat, Manner::nine_slice, sprite, area});
}

void Collage::strip(Coat coat, const Sprites& tiles, Vec2 from, Vec2 to, Random& dice, Colour colour) {
    const double length = distance(from, to);
    if (tiles.empty() || length < 1) return;
    const Sprite& first = atlas_[tiles.front()];
    Look look{.angle = direction_between(from, to), .colour = colour};

    if (length < first.width() * tightest_squeeze) {
        // A part is placed by its corner and not by the sprite's origin, so the top of the box is
        // added, turned with the strip.
        const Vec2 corner = from + rotated({0, first.box.top}, look.angle);
        add({coat, Manner::part, tiles.front(), footprint(first, from, look), corner, look,
             Rect::sized({}, {length, first.height()})});
        return;
    }
    // With tiles 100 wide, a length of 250 takes 3 tiles squeezed to 0.83, and 140 takes one
    // stretched to 1.4. Lengths under 65 were cut above, so the count is at least 1. The first
    // tile's width stands for all of them.
    const double count = std::round(length / first.width());
    look.xscale = length / (count * first.width());
    for (int tile = 0; tile < count; ++tile) put(coat, dice.choose_from(tiles), lerp(from, to, tile / count), look);
}

void Collage::run(Coat coat, const RunStyle& style, Vec2 from, Vec2 to, Random& dice) {
    const Colour colour = style.colour ? paint(*style.colour) : white;
    strip(coat, style.tiles, from, to, dice, colour);
    if (!style.end) return;
    const double angle = direction_between(from, to);
    put(coat, style.end, from, {.angle = angle, .colour = colour});
    // The end piece is mirrored, so one sprite closes both ends. Both are put even when the strip
    // was too short to draw.
    put(coat, style.end, to, {.xscale = -1, .angle = angle, .colour = colour});
}

// Must run once, after the last stamp. The stable sort keeps the order of adding within one coat
// and page; between pages of a coat that order is lost, so stamps that must overlap in a set order
// need different coats or the same page.
void Collage::finish() {
    // Every other coat takes the pages backward, and so begins on the page that the last one ended on.
    std::ranges::stable_sort(stamps_, {}, [](const Stamp& stamp) {
        const bool backward = static_cast<int>(stamp.coat) % 2 == 1;
        return std::pair(stamp.coat, backward ? -stamp.page : stamp.page);
    });
    // Taken after the sort, so that bounds_[i] belongs to stamps_[i].
    for (const Stamp& stamp : stamps_) bounds_.push_back(stamp.bounds);
    index_stamps();
}

int Collage::square_of(double coordinate, double start, int count) {
    const double offset = std::floor((coordinate - start) / square_size);
    if (!(offset > 0)) return 0;  // also what is not a number
    // Compared before the cast, because turning a number too large for an int into one is
    // undefined. Anything beyond the grid falls into its border squares.
    return offset < count ? static_cast<int>(offset) : count - 1;
}

/// Whatever overlaps the view shares a square with it: both spans are put in squares by the same rising rule, edges
/// sorted, and every stamp goes into each square that its span covers.
template <class Visit>
void Collage::for_squares(const Rect& area, Visit&& visit) const {
    const auto [left, right] = std::minmax(area.left, area.right);
    const auto [top, bottom] = std::minmax(area.top, area.bottom);
    const int last_column = square_of(right, corner_.x, columns_);
    const int last_row = square_of(bottom, corner_.y, rows_);
    for (int row = square_of(top, corner_.y, rows_); row <= last_row; ++row) {
        for (int column = square_of(left, corner_.x, columns_); column <= last_column; ++column) {
            visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column));
        }
    }
}

void Collage::index_stamps() {
    constexpr int most_squares = 256;  // along either side: far beyond any room, and a stray stamp stays finite
    const auto counted = [](double length) {
        return static_cast<int>(std::clamp(std::ceil(length / square_size), 1.0, double{most_squares}));
    };
    const auto shows = [](const Rect& bounds) {
        return !std::isnan(bounds.left + bounds.right + bounds.top + bounds.bottom);
    };

    // The extent starts at the origin, so the grid exists and has at least one square even without
    // stamps.
    Rect extent{0, 0, 0, 0};
    for (const Rect& bounds : bounds_) {
        if (shows(bounds)) extent = extent.joined(Rect::between(bounds.corner(), {bounds.right, bounds.bottom}));
    }
    corner_ = extent.corner();
    columns_ = std::isfinite(extent.width()) ? counted(extent.width()) : most_squares;
    rows_ = std::isfinite(extent.height()) ? counted(extent.height()) : most_squares;

    // Counted first and then filled, so that each square's stamps lie together.
    square_starts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    for (const Rect& bounds : bounds_) {
        // Counting one place further on lets the sums below turn counts into starts: counts of 2,
        // 0 and 3 become 0, 2, 2, 5, and square s owns the entries from its start up to the next
        // one.
        if (shows(bounds)) for_squares(bounds, [&](std::size_t square) { ++square_starts_[square + 1]; });
    }
    for (std::size_t square = 1; square < square_starts_.size(); ++square) {
        square_starts_[square] += square_starts_[square - 1];
    }
    square_stamps_.resize(square_starts_.back());
    // One bit for each stamp, rounded up to whole words: 65 stamps take 2.
    near_view_.assign((bounds_.size() + 63) / 64, 0);
    // A copy of the starts serves as the place to write next in each square, which leaves the
    // starts themselves intact.
    std::vector<std::uint32_t> filled(square_starts_.begin(), square_starts_.end() - 1);
    for (std::uint32_t stamp = 0; stamp < bounds_.size(); ++stamp) {
        if (shows(bounds_[stamp]))
            for_squares(bounds_[stamp], [&](std::size_t square) { square_stamps_[filled[square]++] = stamp; });
    }
}

void Collage::draw(Canvas& canvas) const {
    constexpr std::size_t word = 64;
    if (square_starts_.empty()) return;  // not finished, so nothing is in
    const Rect view = canvas.visible();
    for_squares(view, [&](std::size_t square) {
        for (std::uint32_t i = square_starts_[square]; i < square_starts_[square + 1]; ++i) {
            const std::uint32_t stamp = square_stamps_[i];
            // A stamp that lies in several squares only sets the same bit again, so it is drawn
            // once. Stamp 70 is bit 6 of word 1.
            near_view_[stamp / word] |= std::uint64_t{1} << (stamp % word);
        }
    });

    // In the order of the stamps, as they were sorted to be drawn.
    for (std::size_t first = 0; first < near_view_.size(); ++first) {
        // The exchange clears the marks for the next draw while they are read. Each round takes
        // the lowest bit and strikes it off, so 1010 gives 1 and then 3. The marks are shared by
        // all draws of this collage, so two must not run at once.
        for (std::uint64_t near = std::exchange(near_view_[first], 0); near != 0; near &= near - 1) {
            const std::size_t i = first * word + static_cast<std::size_t>(std::countr_zero(near));
            // Sharing a square with the view does not mean being in it, so the bounds have the
            // last word.
            if (bounds_[i].overlaps(view)) draw_stamp(canvas, stamps_[i]);
        }
    }
}

void Collage::draw_stamp(Canvas& canvas, const Stamp& stamp) {
    switch (stamp.manner) {
        case Manner::whole: canvas.sprite(stamp.sprite, stamp.at, stamp.look); break;
        case Manner::part: canvas.sprite_part(stamp.sprite, stamp.part, stamp.at, stamp.look); break;
        case Manner::tiled: canvas.tiled(stamp.sprite, stamp.bounds, stamp.at, stamp.look); break;
        case Manner::nine_slice: canvas.nine_slice(stamp.sprite, stamp.bounds); break;
    }
}

}  // namespace vk::scenery
