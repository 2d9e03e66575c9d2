#include "levels/scenery/collage.hpp"

#include <algorithm>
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
    stamp.page = atlas_[stamp.sprite].frames.front().page;
    stamps_.push_back(stamp);
}

void Collage::put(Coat coat, SpriteId sprite, Vec2 at, const Look& look) {
    constexpr double stray_paint = 40;
    add({coat, Manner::whole, sprite, footprint(atlas_[sprite], at, look).grown(stray_paint), at, look});
}

void Collage::fill(Coat coat, SpriteId sprite, const Rect& area, Vec2 anchor, Colour colour) {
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
        const Vec2 corner = from + rotated({0, first.box.top}, look.angle);
        add({coat, Manner::part, tiles.front(), footprint(first, from, look), corner, look,
             Rect::sized({}, {length, first.height()})});
        return;
    }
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
    put(coat, style.end, to, {.xscale = -1, .angle = angle, .colour = colour});
}

void Collage::finish() {
    // Every other coat takes the pages backward, and so begins on the page that the last one ended on.
    std::ranges::stable_sort(stamps_, {}, [](const Stamp& stamp) {
        const bool backward = static_cast<int>(stamp.coat) % 2 == 1;
        return std::pair(stamp.coat, backward ? -stamp.page : stamp.page);
    });
    for (const Stamp& stamp : stamps_) bounds_.push_back(stamp.bounds);
}

void Collage::draw(Canvas& canvas) const {
    const Rect view = canvas.visible();
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        if (!bounds_[i].overlaps(view)) continue;
        const Stamp& stamp = stamps_[i];
        switch (stamp.manner) {
            case Manner::whole: canvas.sprite(stamp.sprite, stamp.at, stamp.look); break;
            case Manner::part: canvas.sprite_part(stamp.sprite, stamp.part, stamp.at, stamp.look); break;
            case Manner::tiled: canvas.tiled(stamp.sprite, stamp.bounds, stamp.at, stamp.look); break;
            case Manner::nine_slice: canvas.nine_slice(stamp.sprite, stamp.bounds); break;
        }
    }
}

}  // namespace vk::scenery
