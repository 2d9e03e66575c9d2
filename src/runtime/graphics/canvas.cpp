/*
 * Turns drawing calls into tinted quads in a draw list. Sprites, tiles, plates, rectangles and
 * lines end in `add_quad`, which maps them from the target's own coordinates to the whole picture
 * and drops what cannot be seen. `begin_world` and `begin_gui` choose the layer and reset the
 * drawing state. Blend, shader, uniforms and clip are shared state that applies to the calls after
 * they are set.
 */
#include "runtime/graphics/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

// Frames wrap round in both directions: with 4 frames, 5.7 gives 1 and -1 gives 3. The floor comes
// before the remainder because a tiny negative number plus the count could round up to the count
// itself, one past the last frame.
const SpriteFrame& frame_of(const Sprite& sprite, double frame) {
    static constexpr SpriteFrame nothing;
    if (sprite.frames.empty() || !std::isfinite(frame)) return nothing;
    const double count = sprite.frame_count();
    if (frame >= 0 && frame < count) return sprite.frames[static_cast<std::size_t>(frame)];
    const double rest = std::fmod(std::floor(frame), count);
    return sprite.frames[static_cast<std::size_t>(rest < 0 ? rest + count : rest)];
}

Transform placement(Vec2 at, const Look& look) {
    return Transform::of(at, look.scale * look.xscale, look.scale * look.yscale, look.angle);
}

/// Lays `from` on `to`.
Transform fitting(const Rect& from, const Rect& to) {
    // `from` must have a width and a height. Laying 0 to 10 on 100 to 120 gives a scale of 2 and
    // an origin of 100.
    const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
    return {{scale.x, 0}, {0, scale.y}, {to.left - from.left * scale.x, to.top - from.top * scale.y}};
}

// Only two opposite corners are mapped, so the transform must not rotate. It may mirror, since
// `between` puts the corners back in order.
Rect mapped(const Transform& upright, const Rect& rect) {
    return Rect::between(upright(rect.corner()), upright({rect.right, rect.bottom}));
}

/// One of the three bands of a nine-slice along one axis.
struct Band {
    double from_start, from_end;  ///< In the sprite.
    double to_start, to_end;      ///< From the centre of the area.
    double keep_start, keep_end;  ///< The outer bands also keep the paint beyond the sprite's box.
};

// A sprite from 0 to 30 with a border of 10, laid on a length of 50, gets bands from -25 to -15,
// -15 to 15 and 15 to 25. On a length of 12 the outer bands shrink to 6 each and the middle one is
// empty.
std::array<Band, 3> bands(double start, double end, double border, double length) {
    const double half = length / 2;
    const double inner = std::max(half - border, 0.0);
    return {{{start, start + border, -half, -inner, -endless, start + border},
             {start + border, end - border, -inner, inner, start + border, end - border},
             {end - border, end, inner, half, end - border, endless}}};
}

}  // namespace

Canvas::Canvas(const Atlas& atlas, const Typeface& typeface) : atlas_(atlas), typeface_(typeface) {
    list_.surfaces[DrawList::screen].in_use = true;
    begin_world(whole_picture);
}

void Canvas::begin_world(Rect view) {
    list_.surfaces[DrawList::screen].size = view.size();
    // The GUI is emptied here too, so that a world drawn without one does not show the last
    // step's.
    list_.gui.clear(black, 0);
    begin_layer(DrawList::screen, view);
    clear(black, 1);
}

void Canvas::begin_gui(Vec2 size) {
    list_.gui_size = size;
    list_.gui.clear(black, 0);
    begin_layer(gui_layer, Rect::sized({}, size));
}

void Canvas::begin_layer(int layer, Rect area) {
    layer_ = layer;
    layer_area_ = area;
    reset_target();
    set_blend(Blend::normal);
    set_shader({});
}

void Canvas::aim_at(int target, Rect area) {
    target_ = target;
    target_area_ = area;
    // `reset_clip` reads the target area, so it has to follow these assignments.
    to_picture_ = fitting(area, whole_picture);
    reset_clip();
}

/// The target's picture, about to be changed.
Picture& Canvas::picture() {
    if (target_ == gui_layer) return list_.gui;
    Surface& surface = list_.surfaces[target_];
    // All surfaces draw their numbers from one counter, so each change gets a number not used
    // before.
    surface.revision = ++revisions_;
    return surface.picture;
}

/// On the opaque screen, adding a colour is the same as laying it on with no opacity. That lets glows share a draw call
/// with the sprites around them.
bool Canvas::adds_by_tint() const {
    return blend_ == Blend::add && target_ == layer_ && !shader_;
}

Canvas::Paint Canvas::paint(Colour colour, double alpha) const {
    // Written so that NaN also ends up as 0.
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    // The channels are multiplied by the opacity and rounded to nearest: 255 at 0.5 is 127.5 and
    // becomes 128.
    const auto weighted = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity * 2 + 1) / 2); };
    const Tint tint{weighted(colour.red), weighted(colour.green), weighted(colour.blue),
                    weighted(adds_by_tint() ? 0 : 255)};
    return {tint, tint};
}

void Canvas::add_quad(Source source, const Transform& transform, const Rect& shape, const Rect& uv,
                      const Paint& paint) {
    if (shape.empty() || (invisible(paint.top) && invisible(paint.bottom))) return;

    const Transform place = to_picture_ * transform;
    const Vec2 top_left = place(shape.corner());
    const Vec2 top_right = place({shape.right, shape.top});
    const Vec2 bottom_left = place({shape.left, shape.bottom});
    const Vec2 bottom_right = place({shape.right, shape.bottom});
    // After a rotation any corner may be the outermost, so both diagonals are joined.
    const Rect bounds = Rect::between(top_left, bottom_right).joined(Rect::between(top_right, bottom_left));
    // An empty clip needs its own test, because `overlaps` is true for a rectangle without size
    // that lies inside the bounds.
    if (!bounds.overlaps(clip_) || clip_.empty()) return;

    const auto vertex = [&paint](Vec2 at, double u, double v, Tint tint) {
        return Vertex{static_cast<float>(at.x),
                      static_cast<float>(at.y),
                      static_cast<float>(u),
                      static_cast<float>(v),
                      tint,
                      paint.edge};
    };
    // Fetched only now, as it marks the surface as changed, which a dropped quad must not do.
    Picture& target = picture();
    target.add({source, adds_by_tint() ? Blend::normal : blend_, shader_, shader_ ? target.keep(uniforms_) : 0, clip_},
               {vertex(top_left, uv.left, uv.top, paint.top), vertex(top_right, uv.right, uv.top, paint.top),
                vertex(bottom_left, uv.left, uv.bottom, paint.bottom),
                vertex(bottom_right, uv.right, uv.bottom, paint.bottom)},
               bounds);
}

/// Draws what lies within `part`, which is measured from the sprite's origin.
void Canvas::add_part(const SpriteFrame& frame, const Rect& part, const Transform& transform, const Paint& paint) {
    // The cut is made in the sprite's own units, and the texture rectangle is cut in proportion.
    // With a quad from 0 to 20 on u from 0.5 to 0.7, the part from 5 to 10 takes u from 0.55 to
    // 0.6.
    const Rect shape = frame.quad.cut_to(part);
    if (shape.empty()) return;
    add_quad({Source::page, frame.page}, transform, shape, mapped(fitting(frame.quad, frame.uv), shape), paint);
}

void Canvas::sprite(SpriteId id, Vec2 at, const Look& look) {
    const SpriteFrame& frame = frame_of(atlas_[id], look.frame);
    add_quad({Source::page, frame.page}, placement(at, look), frame.quad, frame.uv, paint(look.colour, look.alpha));
}

void Canvas::sprite(SpriteId id, int frame, const Transform& transform, Colour colour, double alpha) {
    const SpriteFrame& shown = frame_of(atlas_[id], frame);
    add_quad({Source::page, shown.page}, transform, shown.quad, shown.uv, paint(colour, alpha));
}

void Canvas::sprite_part(SpriteId id, Rect part, Vec2 at, const Look& look) {
    const Sprite& sprite = atlas_[id];
    // `part` is measured from the corner of the sprite's box. With that corner at (-8, -8), a part
    // at (4, 0) starts at (-4, -8) from the origin. The transform below shifts it back by that
    // much, so its own corner lands on `at` and is the pivot for scale and angle.
    const Rect from_origin = part.moved(sprite.box.corner());
    add_part(frame_of(sprite, look.frame), from_origin,
             placement(at, look) * Transform{.origin = -from_origin.corner()}, paint(look.colour, look.alpha));
}

void Canvas::stretched(SpriteId id, Rect area, const Look& look) {
    const Sprite& sprite = atlas_[id];
    const SpriteFrame& frame = frame_of(sprite, look.frame);
    // The box is first fitted to an area centred on zero, so that scale and angle act about the
    // area's centre. The quad drawn is the frame's, not the box, so paint outside the box lands
    // outside the area.
    const Transform transform = placement(area.centre(), look) * fitting(sprite.box, Rect::centred({}, area.size()));
    add_quad({Source::page, frame.page}, transform, frame.quad, frame.uv, paint(look.colour, look.alpha));
}

void Canvas::nine_slice(SpriteId id, Rect area, const Look& look) {
    const Sprite& sprite = atlas_[id];
    const SpriteFrame& frame = frame_of(sprite, look.frame);
    const Transform transform = placement(area.centre(), look);
    const Paint tint = paint(look.colour, look.alpha);
    // A middle band is always left, or a stretched plate would have a hole.
    const double x_border = std::min(sprite.border, (sprite.width() - 1) / 2);
    // A sprite 16 high with a border of 10 gets 7.5, which leaves a middle row 1 high.
    const double y_border = std::min(sprite.border, (sprite.height() - 1) / 2);

    for (const Band& row : bands(sprite.box.top, sprite.box.bottom, y_border, area.height())) {
        for (const Band& column : bands(sprite.box.left, sprite.box.right, x_border, area.width())) {
            const Rect from{column.from_start, row.from_start, column.from_end, row.from_end};
            const Rect to{column.to_start, row.to_start, column.to_end, row.to_end};
            // A border of 0 makes `from` empty, and `fitting` would divide by its size.
            if (from.empty() || to.empty()) continue;
            add_part(frame, {column.keep_start, row.keep_start, column.keep_end, row.keep_end},
                     transform * fitting(from, to), tint);
        }
    }
}

void Canvas::tiled(SpriteId id, Rect area, Vec2 anchor, const Look& look) {
    const Sprite& sprite = atlas_[id];
    const Vec2 scale{look.scale * look.xscale, look.scale * look.yscale};
    // The tile at the anchor, from which the others are counted. The look's angle is not used.
    const Rect cell = mapped(Transform::of(anchor, scale.x, scale.y, 0), sprite.box);
    const Rect shown = area.cut_to(visible_);
    // Tiles under one unit are refused, which also keeps a zero scale out of the divisions below.
    if (shown.empty() || cell.width() < 1 || cell.height() < 1) return;

    const SpriteFrame& frame = frame_of(sprite, look.frame);
    const Paint tint = paint(look.colour, look.alpha);
    // The index of the tile that holds the top left of what is shown. With tiles 32 wide from 0
    // and a left side at 70, it is 2, the tile that starts at 64.
    const Vec2 first{std::floor((shown.left - cell.left) / cell.width()),
                     std::floor((shown.top - cell.top) / cell.height())};
    for (int row = 0; cell.top + (first.y + row) * cell.height() < shown.bottom; ++row) {
        for (int column = 0; cell.left + (first.x + column) * cell.width() < shown.right; ++column) {
            const Vec2 origin = anchor + Vec2{(first.x + column) * cell.width(), (first.y + row) * cell.height()};
            // The shown area in this tile's sprite units, which trims the tiles at the rim. At a
            // scale of 2 with the tile's origin at 64, a left side at 70 becomes 3.
            const Rect part = mapped(Transform::of({}, 1 / scale.x, 1 / scale.y, 0), shown.moved(-origin));
            add_part(frame, part, Transform::of(origin, scale.x, scale.y, 0), tint);
        }
    }
}

void Canvas::rectangle(Rect area, Colour colour, double alpha) {
    gradient(area, colour, alpha, colour, alpha);
}

void Canvas::gradient(Rect area, Colour top, double top_alpha, Colour bottom, double bottom_alpha) {
    add_quad({}, {}, area, whole_picture, {paint(top, top_alpha).top, paint(bottom, bottom_alpha).top});
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour colour, double alpha) {
    // Its sides fade out over about one pixel of a small window, or a slanted line would be a staircase.
    constexpr double window_rows = 648;
    // The fade straddles the nominal edge. With a width of 4 and a fade of 1, the line is solid to
    // 1.5 on either side and gone at 2.5, so it is half faded at 2. A line no wider than the fade
    // has no solid core, and the middle quad is dropped as empty.
    const double fade = std::min(target_area_.height() / window_rows, width);
    const double core = (width - fade) / 2;
    const double end = distance(from, to);
    const Transform along = Transform::of(from, 1, 1, direction_between(from, to));
    const Tint tint = paint(colour, alpha).top;
    add_quad({}, along, {0, -core - fade, end, -core}, whole_picture, {{}, tint});
    add_quad({}, along, {0, -core, end, core}, whole_picture, {tint, tint});
    add_quad({}, along, {0, core, end, core + fade}, whole_picture, {tint, {}});
}

void Canvas::set_shader(ShaderId shader) {
    shader_ = shader;
    // Uniforms belong to one shader, so they must be set after it.
    uniforms_ = {};
}

void Canvas::set_uniform(UniformId uniform, std::initializer_list<double> values) {
    // Slots fill from the front, so a uniform that is already held is found before the first free
    // slot.
    auto* entry = std::ranges::find_if(uniforms_, [&](const Uniform& held) { return held.id == uniform || !held.id; });
    if (entry == uniforms_.end() || values.size() > entry->values.size()) {
        throw FatalError("a shader takes at most eight uniforms of at most four numbers");
    }
    *entry = {uniform};
    std::ranges::transform(values, entry->values.begin(), [](double value) { return static_cast<float>(value); });
}

void Canvas::set_clip(Rect area) {
    visible_ = area.cut_to(target_area_);
    // Rectangles that lie apart leave a cut with its sides swapped, which `mapped` would turn back
    // into a real area. The clip replaces an earlier one and is not cut to it.
    clip_ = visible_.empty() ? Rect{} : mapped(to_picture_, visible_);
}

void Canvas::reset_clip() {
    visible_ = target_area_;
    clip_ = whole_picture;
}

}  // namespace rt
