#pragma once

#include <cstdint>
#include <vector>

#include "levels/scenery/theme.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/random.hpp"

namespace vk::scenery {

/// Coats go on in this order. Within a coat the order holds only among sprites of one atlas page.
enum class Coat { ground, paint, structure, fittings, details };

/// A picture that is put together once and then drawn every step, with few changes of page.
class Collage {
public:
    explicit Collage(const Atlas& atlas) : atlas_(atlas) {}

    void put(Coat coat, SpriteId sprite, Vec2 at, const Look& look = {});
    /// Copies, one of which has its origin on `anchor`, cut off at the edges of `area`.
    void fill(Coat coat, SpriteId sprite, const Rect& area, Vec2 anchor, Colour colour = white);
    void frame(Coat coat, SpriteId sprite, const Rect& area);
    /// Tiles end to end, stretched a little so that a whole number fits. Their +y is to the right of the way.
    void strip(Coat coat, const Sprites& tiles, Vec2 from, Vec2 to, Random& dice, Colour colour = white);
    /// A strip with its two end pieces, in the style's colour.
    void run(Coat coat, const RunStyle& style, Vec2 from, Vec2 to, Random& dice);

    /// Call once everything is in.
    void finish();
    void draw(Canvas& canvas) const;

private:
    enum class Manner { whole, part, tiled, nine_slice };

    struct Stamp {
        Coat coat;
        Manner manner;
        SpriteId sprite;
        Rect bounds;
        Vec2 at;
        Look look;
        Rect part;
        int page = 0;
    };

    static constexpr double square_size = 1024;

    void add(Stamp stamp);
    void index_stamps();
    static void draw_stamp(Canvas& canvas, const Stamp& stamp);
    template <class Visit>
    void for_squares(const Rect& area, Visit&& visit) const;
    /// The square of the index, along one axis, that a coordinate falls in. Farther out lies in the outermost one.
    static int square_of(double coordinate, double start, int count);

    const Atlas& atlas_;
    std::vector<Stamp> stamps_;
    std::vector<Rect> bounds_;  ///< Of `stamps_`, kept apart so that culling reads little memory.

    // The room cut into squares, each with the stamps whose bounds reach into it, so that a draw looks only at those
    // near the view. Row by row; a square's stamps are in `square_stamps_` from its start to the next square's.
    Vec2 corner_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> square_starts_;
    std::vector<std::uint32_t> square_stamps_;
    /// A bit for each stamp, set while a draw gathers those near the view. Between draws all are clear.
    mutable std::vector<std::uint64_t> near_view_;
};

/// What a sprite covers when it is drawn like that.
Rect footprint(const Sprite& sprite, Vec2 at, const Look& look = {});

}  // namespace vk::scenery
