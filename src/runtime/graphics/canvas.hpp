#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "runtime/geometry.hpp"
#include "runtime/graphics/draw_list.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/graphics/sprite.hpp"
#include "runtime/id.hpp"

namespace rt {

class Typeface;

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct Font {
    double size = 40;  ///< Pixels to the em.
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
};

struct TextLook {
    double scale = 1;  ///< Multiplies both of the next two.
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Colour colour = white;
    double alpha = 1;
    double wrap = 0;         ///< Lines break between words at this width, before scaling. 0: only at '\n'.
    double line_height = 0;  ///< 0: the font's own.
};

/// An off-screen picture. It has the logical size that it was made with and is backed by as many pixels as fit the
/// window. Its colour and its opacity are separate channels: when it is drawn, the one is weighted by the other.
struct SurfaceId {
    int index = -1;

    explicit operator bool() const { return index >= 0; }
    bool operator==(const SurfaceId&) const = default;
};

/// What draw handlers draw on. It only fills a `DrawList`; a renderer may show that list, or nobody may.
class Canvas {
public:
    Canvas(const Atlas& atlas, const Typeface& typeface);

    // A frame is the world, drawn on the screen surface through `view`, and then the GUI layer over it.
    void begin_world(Rect view);
    void begin_gui(Vec2 size);
    const DrawList& list() const { return list_; }
    const Atlas& atlas() const { return atlas_; }
    /// What can be seen of the current target, in the coordinates being drawn in.
    Rect visible() const { return visible_; }

    void sprite(SpriteId id, Vec2 at, const Look& look = {});
    void sprite(SpriteId id, int frame, const Transform& transform, Colour colour, double alpha);
    /// `part` is measured from the top-left corner of the sprite's box, and its own top-left corner lands on `at`.
    void sprite_part(SpriteId id, Rect part, Vec2 at, const Look& look = {});
    /// Fits the sprite's box to `area`. Here and in `nine_slice`, `look` scales and turns the result about its centre.
    void stretched(SpriteId id, Rect area, const Look& look = {});
    void nine_slice(SpriteId id, Rect area, const Look& look = {});
    /// Fills `area` with copies, one of which has its origin on `anchor`, cut off at the edges. Never turned.
    void tiled(SpriteId id, Rect area, Vec2 anchor, const Look& look = {});

    void rectangle(Rect area, Colour colour, double alpha = 1);
    void gradient(Rect area, Colour top, double top_alpha, Colour bottom, double bottom_alpha);
    void line(Vec2 from, Vec2 to, double width, Colour colour, double alpha = 1);

    void set_font(Font font) { font_ = font; }
    /// UTF-8.
    void text(Vec2 at, std::string_view text, const TextLook& look = {});
    /// The same text at each of `places`, one whole copy after another. It is laid out only once.
    void text(std::span<const Vec2> places, std::string_view text, const TextLook& look = {});
    Vec2 measure(std::string_view text, const TextLook& look = {}) const;

    void set_blend(Blend blend) { blend_ = blend; }
    Blend blend() const { return blend_; }
    /// Whether the slots of a skeleton draw with blend modes of their own. Until it is switched on, they draw with the
    /// canvas's blend like everything else.
    void set_slot_blending(bool on) { slot_blending_ = on; }
    bool slot_blending() const { return slot_blending_; }
    /// The empty id is the plain shader.
    void set_shader(ShaderId shader);
    /// One to four numbers, for the shader that is set.
    void set_uniform(UniformId uniform, std::initializer_list<double> values);
    void set_clip(Rect area);
    void reset_clip();

    /// `sharpness` below 1 backs the surface with fewer pixels, which suits soft content such as light.
    SurfaceId create_surface(Vec2 size, double sharpness = 1);
    void free_surface(SurfaceId surface);
    /// The world as last drawn, without the GUI layer. To be drawn during the GUI pass.
    SurfaceId screen_surface() const { return {DrawList::screen}; }
    /// A new surface that keeps the picture now on the screen surface. May be called outside a draw handler.
    SurfaceId snapshot_screen();
    /// Until `reset_target`, draws on `surface`, whose top-left corner stands for the point `corner`.
    void set_target(SurfaceId surface, Vec2 corner = {});
    void reset_target();
    /// Starts the target afresh. A surface remembers all that was drawn on it since it was last cleared.
    void clear(Colour colour, double alpha);
    void surface(SurfaceId surface, Rect area, Colour colour = white, double alpha = 1);

private:
    /// The colour of a quad's upper and lower edge, and for text where its ink ends.
    struct Paint {
        Tint top;
        Tint bottom;
        float edge = 0;
    };
    static constexpr int gui_layer = -1;

    Paint paint(Colour colour, double alpha) const;
    bool adds_by_tint() const;
    void add_quad(Source source, const Transform& transform, const Rect& shape, const Rect& uv, const Paint& paint);
    void add_part(const SpriteFrame& frame, const Rect& part, const Transform& transform, const Paint& paint);
    void lay_out(std::string_view text, const TextLook& look);

    void begin_layer(int layer, Rect area);
    void aim_at(int target, Rect area);
    Picture& picture();
    Surface* find(SurfaceId surface);
    SurfaceId copy_surface(int original);

    const Atlas& atlas_;
    const Typeface& typeface_;
    DrawList list_;
    std::uint64_t revisions_ = 0;

    int layer_ = DrawList::screen;
    Rect layer_area_ = whole_picture;
    int target_ = DrawList::screen;
    Rect target_area_ = whole_picture;
    Transform to_picture_;
    Rect visible_ = whole_picture;
    Rect clip_ = whole_picture;

    /// A letter's ink, in ems from the text's first baseline, and where it lies on the font's page.
    struct SetLetter {
        Rect shape;
        Rect uv;
    };
    /// The text being drawn, laid out. Kept from text to text only so that laying out does not allocate.
    std::vector<SetLetter> set_letters_;

    Font font_;
    Blend blend_ = Blend::normal;
    bool slot_blending_ = false;
    ShaderId shader_;
    Uniforms uniforms_{};
};

}  // namespace rt
