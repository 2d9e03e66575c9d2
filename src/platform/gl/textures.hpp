#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gl/object.hpp"
#include "runtime/graphics/draw_list.hpp"
#include "runtime/graphics/page_reader.hpp"

namespace rt {
class Typeface;
}  // namespace rt

namespace platform::gl {

/// Smoothly filtered, and left bound. `format` is `GL_RGBA` or `GL_RED`; `pixels` may be null.
Texture make_texture(GLenum format, int width, int height, const void* pixels);

/// The atlas's pages, each held by a texture of the pictures on it that were drawn of late. A room draws a fraction
/// of each page that it uses, and a whole page costs a driver that draws in software as much memory as it holds.
/// A picture is brought in with all the frames of its sprite the first time that it is drawn, so an animation reads
/// the page once; those that have gone unseen for a while are let go, a page at a time. Whatever a frame draws is
/// on its texture when it is drawn, and no texture is taller than its page: pictures that shelves cannot fit in
/// that lie where the page has them.
class Pages {
public:
    Pages(const rt::Atlas& atlas, const rt::Typeface& typeface);

    /// The picture's quads, with the texture places of those from atlas pages. Brings in what they show.
    std::span<const rt::Quad> place(const rt::Picture& picture);
    /// Holds what the last `place` asked of the page.
    GLuint page(int index) const { return pages_.at(index).texture.name(); }
    GLuint font();

    /// Once a frame, after it is drawn.
    void end_frame();
    /// What the page's texture takes up, in rows of the page's width.
    int rows_held(int index) const { return pages_.at(index).texture ? pages_.at(index).texture_height : 0; }

private:
    /// A picture on the baked page, with a texel around it that smooth filtering reads.
    struct Spot {
        rt::RectI texels;
        int sprite = -1;  ///< Whose frames are brought in together; below 0 for a part that no sprite names.
        int x = -1;       ///< On the texture; below 0 while it is not there.
        int y = -1;
        std::int64_t last_seen = -1;

        bool there() const { return x >= 0; }
    };

    /// A row of pictures on the texture, as tall as the tallest.
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    struct Page {
        int width = 0;
        int height = 0;
        std::vector<Spot> spots;
        std::vector<std::vector<int>> cells;  ///< The spots that overlap each square of the page.
        int columns = 0;

        Texture texture;
        int texture_height = 0;
        bool as_baked = false;  ///< Every picture lies where the page has it, rather than on a shelf.
        std::vector<Shelf> shelves;
        int packed_height = 0;
        std::vector<int> wanted;                   ///< Spots to bring in before this frame draws.
        std::optional<rt::PageExcerpts> excerpts;  ///< Kept once made: it holds where the rows begin, not the page.
    };

    struct SpotOf {
        int page = 0;
        int spot = 0;
    };

    int add_spot(Page& page, const rt::RectI& texels, int sprite);
    int spot_for(Page& page, const rt::Quad& quad);
    void want(int page, int spot);
    void bring_in(int index);
    bool shelve(Page& page, Spot& spot);
    void repack(int index, std::span<const int> keep);
    void lay_as_baked(Page& page, std::span<const int> spots);
    void upload(int index, std::span<const int> spots);
    bool fresh(const Spot& spot) const;
    void let_go_of_unseen();

    const rt::Atlas& atlas_;
    const rt::Typeface& typeface_;
    std::vector<Page> pages_;
    std::vector<std::vector<SpotOf>> spots_of_sprite_;
    std::vector<SpotOf> quad_spots_;
    std::vector<rt::Quad> placed_;
    std::vector<std::uint32_t> staging_;
    std::int64_t frame_ = 0;
    Texture font_;
};

}  // namespace platform::gl
